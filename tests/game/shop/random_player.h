#pragma once
// A careless player with a wild clock: random clicks and ticks on the model,
// and the invariants every rule must keep after each.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/catalogue.h"
#include "game/form/form1.h"
#include "tests/game/shop/view_clicks.h"
#include "tests/support/fake_platform.h"

namespace magicshop::testing {

inline std::set<std::string> CatalogueNames() {
  std::set<std::string> names;
  for (std::string_view line : CatalogueLines()) names.insert(ParseCatalogueLine(line).name);
  return names;
}

inline bool SelectionValid(const TListBox& box) {
  return box.ItemIndex == -1 || (box.ItemIndex >= 0 && static_cast<std::size_t>(box.ItemIndex) < box.Items.size());
}

class RandomPlayer {
 public:
  // Makes the window played on, over the player's platform (a view session's,
  // say); by default the player makes its own.
  using WindowMaker = std::function<TForm1&(Platform&)>;

  RandomPlayer(std::uint32_t seed, std::int32_t money, const WindowMaker& make_window = {})
      : random_(seed),
        own_form_(make_window ? nullptr : std::make_unique<TForm1>(platform_)),
        form_(make_window ? make_window(platform_) : *own_form_) {
    form_.State.Money = money;
    platform_.now = 1700000000 + seed * 977;
  }

  // One step; returns a description for failure messages.
  std::string Step() {
    platform_.default_answer = Chance(2);
    if (Chance(10)) ToggleMissingFile();
    if (Chance(3)) platform_.now += Below(3);
    if (Chance(500)) platform_.now += Below(1'000'000);

    const int action = Below(20);
    switch (action) {
      case 0: case 1: case 2: case 3: case 4: form_.Timer1Timer(); return "tick";
      case 5: {
        const std::int32_t money = form_.State.Money;
        const std::size_t pieces = form_.ListBox1.Items.size();
        form_.Button2Click();
        // A sale pays only for pieces that leave the shelf.
        if (form_.State.Money != money) {
          EXPECT_LT(form_.ListBox1.Items.size(), pieces) << "a sale paid for nothing";
        }
        return "sell";
      }
      case 6: form_.Button3Click(); return "refuse";
      case 7: {
        // Quick clicks between two ticks, as many as a player manages.
        for (int clicks = 1 + Below(40); clicks > 0; --clicks) form_.Button5Click();
        return "advertise";
      }
      case 8: form_.ListBox2.ItemIndex = AnyLine(form_.ListBox2); form_.Button1Click(); return "buy";
      case 9: DoubleClickShelf(form_, AnyLine(form_.ListBox1)); return "equip";
      case 10: PickSupplier(form_, Below(4)); return "supplier";
      case 11: form_.Button12Click(); return "new game";
      case 12: form_.Button11Click(); return "quit";
      case 13: {
        void (TForm1::*setOut[])() = {&TForm1::Button4Click, &TForm1::Button7Click, &TForm1::Button8Click,
                                      &TForm1::Button9Click};
        (form_.*setOut[Below(4)])();
        return "set out";
      }
      case 14: case 15: form_.Button6Click(); return "explore";
      case 16: form_.BattleTick(); return "battle tick";
      case 17: form_.RadioBroadcast(); return "radio";
      case 18: form_.State.Money = WrapAdd(form_.State.Money, Below(2000)); return "windfall";
      default: form_.CustomerWalksOut(); return "walk out";
    }
  }

  FakePlatform& platform() { return platform_; }

  void CheckInvariants(const std::string& after, const std::set<std::string>& names) const {
    for (const std::string& line : form_.ListBox1.Items) {
      ASSERT_TRUE(names.count(line) == 1) << "shelf line '" << line << "' after " << after;
    }
    ASSERT_NE(form_.State.Reputation, 0) << "after " << after;
    for (const TListBox* box : {&form_.ListBox1, &form_.ListBox2, &form_.ListBox3}) {
      ASSERT_TRUE(SelectionValid(*box)) << box->Name << " " << box->ItemIndex << " after " << after;
    }
  }

 private:
  static std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
  }
  bool Chance(int oneIn) { return Below(oneIn) == 0; }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  // Any selection, also none and lines that are not there.
  int AnyLine(const TListBox& box) {
    return std::uniform_int_distribution<int>(-2, static_cast<int>(box.Items.size()) + 2)(random_);
  }

  void ToggleMissingFile() {
    static const char* const kFiles[] = {"/game/midi/bell.mid", "/game/img/mise.jpg", "/game/img/kyaku2.jpg",
                                         "/game/img/sara.jpg", "/game/img/yusya.jpg", "/game/img/mori3.jpg"};
    const std::string file = kFiles[Below(6)];
    if (platform_.missing_files.erase(file) == 0) platform_.missing_files.insert(file);
  }

  std::mt19937 random_;
  FakePlatform platform_;
  std::unique_ptr<TForm1> own_form_;
  TForm1& form_;
};

}  // namespace magicshop::testing
