#pragma once
// A simple player for whole games on the model: it lets the heartbeat tick on
// a fake clock and, between ticks, buys herbs, answers customers, equips the
// bodyguard, sends it out and explores, as a player clicking would.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/fake_platform.h"
#include "game/form/form1.h"

namespace magicshop::testing {

class Shopkeeper {
 public:
  enum class Outcome { None, Ending, GameOver };

  // Makes the window the player plays on, over the player's platform (a view
  // session's, say); by default the player makes its own.
  using WindowMaker = std::function<TForm1&(Platform&)>;

  explicit Shopkeeper(std::int64_t start_second, const WindowMaker& make_window = {});

  // Starts a new game from the title and plays until a cover panel shows or
  // `max_ticks` have passed (None).
  Outcome PlayToTheEnd(long max_ticks);

  // One heartbeat tick, one Interval after the last on the fake clock.
  void Tick();
  // The panel covering the window: the ending, game over, or None.
  Outcome Cover() const;

  long ticks() const { return ticks_; }
  long expeditions(std::int32_t scene) const { return expeditions_[scene - 2]; }
  long ruinsAttempts() const { return expeditions_[3]; }

  FakePlatform platform;

 private:
  std::unique_ptr<TForm1> own_form_;

 public:
  TForm1& form;
  // Runs after every tick and every turn of play (a view showing the window).
  std::function<void()> after_step;

 private:
  void Act();
  void AnswerCustomer();
  void Equip();
  void Restock();
  void Advertise();
  void SetOut();
  bool Click(TButton& button, void (TForm1::*handler)());

  // The catalogue slot of a shelf line's item.
  std::size_t Slot(const std::string& name) const;
  // A quest item still to be handed over: it is kept for the quest customer.
  bool Kept(const std::string& name) const;
  // Hit points an expedition is expected to cost, from the place's numbers.
  std::int64_t ExpectedDamage(std::int32_t explorations, std::int32_t monster_hp, std::int32_t monster_attack) const;

  std::map<std::string, std::size_t> slots_;
  std::vector<std::string> shelf_seen_;
  std::int64_t milliseconds_ = 0;
  std::int64_t start_second_;
  long ticks_ = 0;
  long expeditions_[4] = {};
};

}  // namespace magicshop::testing
