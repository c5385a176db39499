#include "tests/game/expedition/shopkeeper.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace magicshop::testing {

namespace {

constexpr int kCoverWidth = 695;
// The quest items, stage by stage.
constexpr const char* kQuestItems[] = {"白キノコ", "ユニコーンの角", "守りの札", "武者鎧", "小人の笛", "竜神の剣"};
// Money kept back when setting out, for herbs and tax day.
constexpr std::int32_t kReserve = 300;

}  // namespace

Shopkeeper::Shopkeeper(std::int64_t start_second, const WindowMaker& make_window)
    : own_form_(make_window ? nullptr : std::make_unique<TForm1>(platform)),
      form(make_window ? make_window(platform) : *own_form_),
      start_second_(start_second) {
  platform.now = start_second;
  for (std::size_t slot = 0; slot < form.ListBox3.Items.size(); ++slot) slots_[form.State.ItemName[slot]] = slot;
}

Shopkeeper::Outcome Shopkeeper::PlayToTheEnd(long max_ticks) {
  form.Button12Click();
  while (ticks_ < max_ticks) {
    Tick();
    if (Cover() != Outcome::None) return Cover();
    Act();
    if (after_step) after_step();
  }
  return Outcome::None;
}

Shopkeeper::Outcome Shopkeeper::Cover() const {
  if (form.Panel4.Width == kCoverWidth) return Outcome::Ending;
  if (form.Panel5.Width == kCoverWidth) return Outcome::GameOver;
  return Outcome::None;
}

void Shopkeeper::Tick() {
  milliseconds_ += form.Timer1.Interval;
  platform.now = start_second_ + milliseconds_ / 1000;
  form.Timer1Timer();
  ++ticks_;
  // The fake platform logs every picture; a long game needs no such record.
  platform.pictures_loaded.clear();
  platform.sounds_played.clear();
  if (after_step) after_step();
}

bool Shopkeeper::Click(TButton& button, void (TForm1::*handler)()) {
  if (!button.Enabled || button.Width == 0) return false;
  (form.*handler)();
  return true;
}

std::size_t Shopkeeper::Slot(const std::string& name) const {
  const auto found = slots_.find(name);
  if (found != slots_.end()) return found->second;
  ADD_FAILURE() << "not a catalogue item: " << name;
  return 0;
}

bool Shopkeeper::Kept(const std::string& name) const {
  for (std::int32_t stage = std::max(form.State.QuestStage, 0); stage < 6; ++stage) {
    if (name == kQuestItems[stage]) return true;
  }
  return false;
}

std::int64_t Shopkeeper::ExpectedDamage(std::int32_t explorations, std::int32_t monster_hp,
                                        std::int32_t monster_attack) const {
  const GameState& s = form.State;
  const std::int64_t attack = std::max<std::int64_t>(1, std::int64_t{s.GuardAttack} + s.WeaponBonus);
  const std::int64_t hit = std::max<std::int64_t>(0, std::int64_t{monster_attack} - s.ArmorBonus);
  const std::int64_t strikes = (monster_hp + attack - 1) / attack;  // the monster strikes about as often
  const std::int64_t battles = (explorations - 1 + 3) / 4;
  return battles * strikes * hit;
}

void Shopkeeper::Act() {
  const std::int32_t scene = form.State.Scene;
  if (form.Panel3.Width > 0) return;  // the battle covers the shop
  if (scene == 1) {
    AnswerCustomer();
  } else if (scene >= 2 && scene <= 5) {
    Equip();
    Click(form.Button6, &TForm1::Button6Click);
  } else if (scene == 0) {
    Equip();
    Restock();
    Advertise();
    SetOut();
  }
}

// Sells except the quest items, which wait for the quest customer; while the
// purse is thin, only at the catalogue price or better. A bulk buyer is
// refused when the shelf holds too few pieces.
void Shopkeeper::AnswerCustomer() {
  const GameState& s = form.State;
  const auto& shelf = form.ListBox1.Items;
  if (form.Timer1.Interval == 3000 || shelf.empty()) return;
  if (s.QuestCustomer == 1) {
    Click(form.Button2, &TForm1::Button2Click);
    return;
  }
  if (s.WantedIndex < 0 || static_cast<std::size_t>(s.WantedIndex) >= shelf.size()) return;
  const std::string wanted = shelf[static_cast<std::size_t>(s.WantedIndex)];
  const std::int32_t pieces = s.BulkFlag == 1 ? s.WantedCount : 1;
  const bool enough = std::count(shelf.begin(), shelf.end(), wanted) >= pieces;
  const bool paid = s.Money >= 150 || s.BidPrice >= s.ItemPrice[Slot(wanted)] * pieces;
  if (!Kept(wanted) && ((enough && paid) || !form.Button3.Enabled)) {
    Click(form.Button2, &TForm1::Button2Click);
  } else {
    Click(form.Button3, &TForm1::Button3Click);
  }
}

// The strongest weapon and armour on the shelf, unless a quest customer wants them.
void Shopkeeper::Equip() {
  // Only a changed shelf can offer something better.
  if (form.Panel3.Width > 0 || form.ListBox1.Items == shelf_seen_) return;
  for (const bool weapon : {true, false}) {
    const GameState& s = form.State;
    int best = -1;
    std::int32_t best_value = weapon ? s.WeaponBonus : s.ArmorBonus;
    for (std::size_t i = 0; i < form.ListBox1.Items.size(); ++i) {
      const std::string& name = form.ListBox1.Items[i];
      const std::size_t slot = Slot(name);
      const std::int32_t value = weapon ? s.ItemAttack[slot] : s.ItemDefense[slot];
      if (value > best_value && !Kept(name)) {
        best = static_cast<int>(i);
        best_value = value;
      }
    }
    if (best < 0) continue;
    form.ListBox1.ItemIndex = best;
    form.ListBox1DblClick();
  }
  shelf_seen_ = form.ListBox1.Items;
}

// Herbs from the farm while there is little to sell and little money.
void Shopkeeper::Restock() {
  GameState& s = form.State;
  if (!form.RadioButton1.Checked) {
    form.RadioButton1.Checked = true;
    form.RadioButton1Click();
  }
  while (form.ListBox1.Items.size() < 4 && s.Money < 150) {
    const std::int32_t row = std::min<std::int32_t>(s.Money / 9, 5) - 1;  // herbs cost 9, 18, 27, 36, 45
    if (row < 0) return;
    form.ListBox2.ItemIndex = row;
    form.Button1Click();
  }
}

// The radio's news and the refusals push the reputation up; advertising
// brings it back down, and with it the customers.
void Shopkeeper::Advertise() {
  while (form.State.Reputation > 12 && form.State.Money >= 60 && Click(form.Button5, &TForm1::Button5Click)) {
  }
}

// The richest place the purse and the bodyguard can take; the ruins once the
// bodyguard can survive them.
void Shopkeeper::SetOut() {
  const GameState& s = form.State;
  struct Choice {
    TButton* button;
    void (TForm1::*travel)();
    std::int32_t fee, explorations, monster_hp, monster_attack;
    double safety;
  };
  const Choice kChoices[] = {
      {&form.Button9, &TForm1::Button9Click, 5000, 100, 2500, 90, 1.5},
      {&form.Button8, &TForm1::Button8Click, 1000, 30, 900, 50, 2.0},
      {&form.Button7, &TForm1::Button7Click, 500, 20, 400, 30, 2.0},
      {&form.Button4, &TForm1::Button4Click, 100, 10, 100, 10, 0.0},  // the only way to begin
  };
  for (const Choice& c : kChoices) {
    if (s.Money < c.fee + (c.fee == 100 ? 30 : kReserve)) continue;
    if (s.GuardMaxHp < c.safety * static_cast<double>(ExpectedDamage(c.explorations, c.monster_hp, c.monster_attack))) {
      continue;
    }
    platform.answers.push_back(true);
    if (Click(*c.button, c.travel)) {
      ++expeditions_[form.State.Scene - 2];
      return;
    }
    platform.answers.clear();
  }
}

}  // namespace magicshop::testing
