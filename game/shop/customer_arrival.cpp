// A customer at the counter: the bell, the wanted line, the bid and the request.
#include <algorithm>
#include <string>

#include "game/core/word_math.h"
#include "game/shop/counter_lines.h"
#include "game/shop/quest_table.h"
#include "game/shop/visit.h"
#include "game/form/form1.h"

namespace magicshop {

namespace {

// The catalogue's price of the wanted line makes the bid: half the price plus
// a draw below the price. Each matching slot takes a draw.
void DrawBid(TForm1& form, const std::string& name) {
  GameState& s = form.State;
  const std::size_t slots = std::min(form.ListBox3.Items.size(), s.ItemName.size());
  for (std::size_t i = 0; i < slots; ++i) {
    if (s.ItemName[i] != name) continue;
    const std::int32_t price = s.ItemPrice[i];
    if (price <= 0) continue;  // no catalogue price is 0; a draw cannot divide by it
    s.BidPrice = WrapAdd(price / 2, form.RandomDraw() % price);
  }
}

}  // namespace

void TForm1::CustomerArrival() {
  GameState& s = State;
  CustomerHasAsked = false;  // until the request below is made; the bell may fail first
  MediaPlayer1.FileName = s.BaseDir + std::string(kBellSound);
  Host().PlaySound(MediaPlayer1.FileName);

  if (ListBox1.Items.empty()) {
    Label3.Caption = kOutOfStock;
    Timer1.Interval = kCounterPause;
    s.Scene = kCustomerScene;
    ClearSpecialCustomerFlags(s);
    SetExpeditionButtons(*this, false);
    return;
  }

  Reseed();
  const auto k = RandomDraw() % static_cast<std::int32_t>(ListBox1.Items.size());
  const std::string name = ListBox1.Items[static_cast<std::size_t>(k)];
  DrawBid(*this, name);
  Label3.Caption = name + std::string(kRequestWo) + std::to_string(s.BidPrice) + std::string(kRequestPlease);
  s.WantedIndex = k;

  if (s.StudentFlag == 1) {
    Label3.Caption = std::string(kStudentPrefix) + name + std::string(kRequestWo) + std::to_string(s.BidPrice) +
                     std::string(kStudentPlease);
    Button3.Enabled = false;
  }
  if (s.BigEaterFlag == 1) {
    s.BidPrice = ScaleTruncate(s.BidPrice, 1.5);
    Label3.Caption = name + std::string(kBigEaterServing) + std::to_string(s.BidPrice) + std::string(kBigEaterThanks);
  }
  if (s.PassFlag == 1) {
    Label3.Caption = name + std::string(kHiddenPrice);
    s.PassFlag = 0;
  }
  if (s.JokeFlag == 1) {
    Label3.Caption = kJokeLines[static_cast<std::size_t>(RandomDraw() % static_cast<std::int32_t>(kJokeLines.size()))];
    s.JokeFlag = 0;
  }
  if (s.BulkFlag == 1) {
    s.WantedCount = RandomDraw() % 8 + 2;
    s.BidPrice = WrapMul(s.BidPrice, s.WantedCount + 1);
    Label3.Caption = name + std::string(kRequestWo) + std::to_string(s.WantedCount) + std::string(kBulkPieces) +
                     std::to_string(s.BidPrice) + std::string(kBulkPrepared);
  }
  const QuestStage* stage = QuestStageAt(s.QuestStage);
  if (s.QuestCustomer == 1 && stage != nullptr) {
    s.BidPrice = 0;
    Label3.Caption = stage->request;
  }
  CustomerHasAsked = true;
}

}  // namespace magicshop
