// The heartbeat: one tick of the game's only loop.
#include <string>

#include "game/core/word_math.h"
#include "game/shop/heartbeat_tables.h"
#include "game/shop/quest_table.h"
#include "game/shop/visit.h"
#include "game/form/form1.h"

namespace magicshop {

namespace {

constexpr std::int32_t kTaxPeriod = 3000;
constexpr std::int32_t kPatience = 150;
constexpr std::int32_t kWinsPerLevel = 5;
constexpr std::int32_t kHpPerLevel = 100;
constexpr std::int32_t kRadioCycle = 11;
constexpr int kCoverWidth = 695;

std::int32_t IncomeTax(std::int32_t sales, std::int32_t costs) {
  const std::int32_t profit = WrapSub(sales, costs);
  return profit > 0 ? ScaleTruncate(profit, 0.3) : 0;
}

bool InShop(std::int32_t scene) { return scene == kShopScene || scene == kCustomerScene; }

// A customer comes in: picture, special customer, quest customer, then the
// request at the counter.
void AdmitCustomer(TForm1& form) {
  GameState& s = form.State;
  form.ShowPicture(form.Image1, std::string(kCustomerPictures[static_cast<std::size_t>(form.RandomDraw() % 4)]));

  const std::int32_t special = form.RandomDraw() % kSpecialCustomerDraw;
  for (const SpecialCustomer& customer : kSpecialCustomers) {
    if (special < customer.firstDraw || special > customer.lastDraw) continue;
    form.ShowPicture(form.Image1, std::string(customer.picture));
    s.*customer.flag = 1;
  }

  if (const QuestStage* stage = QuestStageAt(s.QuestStage)) {
    // Every matching line repeats this, so the last one is the line handed over.
    for (std::size_t i = 0; i < form.ListBox1.Items.size(); ++i) {
      if (form.ListBox1.Items[i] != stage->item) continue;
      s.QuestShelfIndex = static_cast<std::int32_t>(i);
      form.ShowPicture(form.Image1, std::string(kQuestPicture));
      s.QuestCustomer = 1;
      s.StudentFlag = 0;
      s.BigEaterFlag = 0;
      s.PassFlag = 0;
    }
  }

  s.Scene = kCustomerScene;
  form.CustomerArrival();
}

}  // namespace

// Hot, with the rest of what runs at every tick: kept together on a few pages.
[[gnu::hot]] void TForm1::Timer1Timer() {
  GameState& s = State;

  // Status and tax day.
  Label25.Caption = std::to_string(s.Sales);
  Label26.Caption = std::to_string(s.Costs);
  Label28.Caption = std::to_string(s.TaxCountdown);
  const std::int32_t tax = IncomeTax(s.Sales, s.Costs);
  Label27.Caption = std::to_string(tax);
  if (s.TaxCountdown <= 0) {
    s.Money = WrapSub(s.Money, tax);
    s.TaxCountdown = kTaxPeriod;
    s.Sales = 0;
    s.Costs = 0;
  }
  s.TaxCountdown = WrapSub(s.TaxCountdown, 1);
  Label2.Caption = std::to_string(s.Money);
  Label20.Caption = std::to_string(WrapAdd(s.GuardAttack, s.WeaponBonus));
  Label21.Caption = std::to_string(WrapAdd(s.GuardMaxHp / kHpPerLevel, s.ArmorBonus));

  // Ruins, game over, ending, grade.
  if (s.QuestStage == 6) Button9.Width = kRuinsButtonWidth;
  if (s.Money <= 8 && ListBox1.Items.empty() && InShop(s.Scene)) Panel5.Width = kCoverWidth;
  if (s.Scene == kEndingScene) Panel4.Width = kCoverWidth;
  if (s.Scene == kFinaleScene) s.Scene = kEndingScene;
  Label7.Caption = GradeLetter(s.Reputation);

  SetExpeditionButtons(*this, s.Scene == kShopScene);

  // End of the pause after a message at the counter.
  if (Timer1.Interval == kCounterPause && InShop(s.Scene)) {
    Timer1.Interval = kNormalBeat;
    ShowPicture(Image1, std::string(kShopPicture));
    Label3.Caption.clear();
    s.Scene = kShopScene;
  } else if (Timer1.Interval == kCounterPause && s.Scene >= kForestScene) {
    Timer1.Interval = kNormalBeat;
  }

  // Arrival. Reputation divides the draw; at 0 nobody can come in.
  Reseed();
  const std::int32_t draw = RandomDraw();
  if (s.Reputation != 0 && s.Scene == kShopScene) {
    const std::int32_t r = draw % s.Reputation;
    if (r == 3 || r == 5) AdmitCustomer(*this);
  }

  if (s.Scene == kCustomerScene) {
    s.WaitTicks = WrapAdd(s.WaitTicks, 1);
    if (s.WaitTicks >= kPatience) CustomerWalksOut();
  }

  if (s.Reputation <= 9) {
    Button5.Enabled = false;
  } else if (InShop(s.Scene)) {
    Button5.Enabled = true;
  }

  if (Timer1.Interval == kBattleBeat) {
    if (s.GuardWins == kWinsPerLevel) {
      s.GuardWins = 0;
      s.GuardMaxHp = WrapAdd(s.GuardMaxHp, kHpPerLevel);
    }
    Label9.Caption = std::string(kLevelCaption) + std::to_string(s.GuardMaxHp / kHpPerLevel);
    BattleTick();
  }

  // The radio speaks on one tick in eleven while the shop is open.
  if (s.RadioTick == kRadioCycle) s.RadioTick = 0;
  if (s.RadioTick >= 1 && s.RadioTick <= kRadioCycle - 1) ++s.RadioTick;
  if (s.RadioTick == 0 && InShop(s.Scene)) {
    s.RadioTick = 1;
    RadioBroadcast();
  }
  if (s.Scene >= kForestScene) Label14.Caption.clear();
}

}  // namespace magicshop
