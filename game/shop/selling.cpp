// Answering the customer: selling, refusing, waiting too long; and advertising.
#include <string>

#include "game/core/word_math.h"
#include "game/shop/advertising.h"
#include "game/shop/counter_lines.h"
#include "game/shop/quest_table.h"
#include "game/shop/shelf.h"
#include "game/shop/visit.h"
#include "game/form/form1.h"

namespace magicshop {

namespace {

// A good sale improves the shop's name, but not past the A grade.
void ReputationAfterSale(GameState& s) {
  if (s.Reputation > 9) s.Reputation = WrapSub(s.Reputation, 2);
}

void TakePayment(GameState& s) {
  s.Money = WrapAdd(s.Money, s.BidPrice);
  s.Sales = WrapAdd(s.Sales, s.BidPrice);
}

void HandOverQuestItem(TForm1& form) {
  GameState& s = form.State;
  if (const QuestStage* stage = QuestStageAt(s.QuestStage)) {
    DeleteLine(form.ListBox1, s.QuestShelfIndex);
    form.Label3.Caption = stage->thanks;
    if (stage->guardAttack > 0) s.GuardAttack = stage->guardAttack;
    if (stage->reputation > 0) s.Reputation = stage->reputation;
    s.GuardMaxHp = WrapAdd(s.GuardMaxHp, stage->guardMaxHpGain);
    if (stage->opensRuins) form.Button9.Width = kRuinsButtonWidth;
    s.QuestStage = WrapAdd(s.QuestStage, 1);
  }
  s.QuestCustomer = 0;
  EndVisit(form);
}

// Returns false when the customer waits for more pieces.
bool SellInBulk(TForm1& form) {
  GameState& s = form.State;
  const std::string wanted = form.ListBox1.Items[static_cast<std::size_t>(s.WantedIndex)];
  std::int32_t onShelf = 0;
  for (const std::string& line : form.ListBox1.Items) onShelf += line == wanted ? 1 : 0;
  if (onShelf < s.WantedCount) {
    form.Label3.Caption = kTooFew;
    return false;
  }
  form.Label3.Caption = kThanks;
  EndVisit(form);
  TakePayment(s);
  // The first pieces found from the top of the shelf go.
  std::int32_t left = s.WantedCount;
  for (std::size_t i = 0; i < form.ListBox1.Items.size() && left > 0;) {
    if (form.ListBox1.Items[i] == wanted) {
      DeleteLine(form.ListBox1, static_cast<int>(i));
      --left;
    } else {
      ++i;
    }
  }
  s.WaitTicks = 0;
  ReputationAfterSale(s);
  s.BulkFlag = 0;
  return true;
}

void SellOne(TForm1& form) {
  GameState& s = form.State;
  form.Label3.Caption = kThanks;
  EndVisit(form);
  TakePayment(s);
  DeleteLine(form.ListBox1, s.WantedIndex);
  s.WaitTicks = 0;
  ReputationAfterSale(s);
  s.BigEaterFlag = 0;
  s.StudentFlag = 0;
  s.JokeFlag = 0;
}

}  // namespace

// "売る". Nothing is sold to a customer who asked for nothing or whose goods
// are not on the shelf.
void TForm1::Button2Click() {
  GameState& s = State;
  if (CustomerCanBeSoldTo(*this)) {
    Reseed();
    std::int32_t haggle = RandomDraw() % 6;
    if (s.BigEaterFlag == 1 || s.StudentFlag == 1 || s.BulkFlag == 1 || s.QuestCustomer == 1) haggle = 0;

    if (s.QuestCustomer == 1) {
      HandOverQuestItem(*this);
    } else if (haggle == 1) {
      s.BidPrice = ScaleTruncate(s.BidPrice, 0.7);
      Label3.Caption = std::string(kHaggleFirst) + std::to_string(s.BidPrice) + std::string(kHaggleAsk);
    } else if (s.BulkFlag == 1) {
      if (!SellInBulk(*this)) return;  // the customer waits; Button3 stays as it is
    } else {
      SellOne(*this);
    }
  }
  Button3.Enabled = true;
}

// "売らない".
void TForm1::Button3Click() {
  GameState& s = State;
  if (!CustomerAwaitsAnswer(*this)) return;
  Reseed();
  const std::int32_t answer = RandomDraw() % 6;
  if (answer == 1 || answer == 3) {
    Label3.Caption = kPlea;
    if (answer == 1) {
      s.BidPrice = ScaleTruncate(s.BidPrice, 1.3);
      Label3.Caption = std::string(kRaiseFirst) + std::to_string(s.BidPrice) + std::string(kRaiseAsk);
    }
  } else {
    Label3.Caption = kRefusalLines[static_cast<std::size_t>(RandomDraw() % static_cast<std::int32_t>(kRefusalLines.size()))];
    EndVisit(*this);
    s.Reputation = WrapAdd(s.Reputation, 2);
    s.BulkFlag = 0;
    s.WaitTicks = 0;
    s.BigEaterFlag = 0;
    s.JokeFlag = 0;
  }

  // The quest customer always leaves, and the quest moves on without the item.
  if (s.QuestCustomer == 1) {
    if (const QuestStage* stage = QuestStageAt(s.QuestStage)) {
      Label3.Caption = stage->regret;
      s.Reputation = WrapAdd(s.Reputation, stage->reputationPenalty);
      s.Money = WrapAdd(s.Money, stage->compensation);
      s.Sales = WrapAdd(s.Sales, stage->compensation);
      s.QuestStage = stage->stageAfterRefusal;
    }
    s.QuestCustomer = 0;
    EndVisit(*this);
  }
}

void TForm1::CustomerWalksOut() {
  GameState& s = State;
  Reseed();
  Label3.Caption = kWalkOutLines[static_cast<std::size_t>(RandomDraw() % static_cast<std::int32_t>(kWalkOutLines.size()))];
  EndVisit(*this);
  s.WaitTicks = 0;
  s.Reputation = WrapAdd(s.Reputation, 10);
  ClearSpecialCustomerFlags(s);
  s.QuestCustomer = 0;
}

// "宣伝". The heartbeat turns the button off at grade A; clicks that come
// before the next tick must not take Reputation down to the arrival draw's
// divisor of 0, so advertising stops there too.
void TForm1::Button5Click() {
  GameState& s = State;
  if (s.Reputation <= 9 || s.Money < kAdvertisingFee) return;
  s.Money = WrapSub(s.Money, kAdvertisingFee);
  s.Costs = WrapAdd(s.Costs, kAdvertisingFee);
  s.Reputation = WrapSub(s.Reputation, 1);
}

}  // namespace magicshop
