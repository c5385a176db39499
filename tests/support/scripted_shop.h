#pragma once
// A player's game on the replay's clock: every customer is sold to, herbs are
// bought, the shop advertises now and then and the bodyguard goes to the
// forest. `input` runs each of the player's inputs and each tick
// (Timer1Timer) on `form` (a session's, or one alone), so a caller can look
// at what each one did.
#include <cstdint>
#include <functional>

#include "tests/support/fake_platform.h"
#include "view/session.h"

namespace magicshop::testing {

using Input = std::function<void(void (TForm1::*)())>;

inline void PlayScriptedShop(TForm1& form, FakePlatform& platform, long ticks, const Input& input) {
  GameState& s = form.State;
  std::int64_t milliseconds = 0;
  for (long tick = 1; tick <= ticks; ++tick) {
    milliseconds += form.Timer1.Interval;
    platform.now = 1700000000 + milliseconds / 1000;
    input(&TForm1::Timer1Timer);
    if (form.Panel3.Width > 0) continue;
    if (s.Scene == kCustomerScene && form.Timer1.Interval != kCounterPause) {
      input(&TForm1::Button2Click);
    } else if (s.Scene >= 2 && s.Scene <= 5) {
      if (form.Button6.Width > 0) input(&TForm1::Button6Click);
    } else if (s.Scene == kShopScene) {
      if (tick % 7 == 0 && s.Money >= 20 && form.ListBox1.Items.size() < 4) {
        form.RadioButton1.Checked = true;
        input(&TForm1::RadioButton1Click);
        form.ListBox2.ItemIndex = static_cast<int>(tick % 3);
        input(&TForm1::Button1Click);
      }
      if (tick % 97 == 0 && s.Money > 100) input(&TForm1::Button5Click);
      if (tick % 211 == 0 && s.Money >= 200 && form.Button4.Enabled) input(&TForm1::Button4Click);
    }
  }
}

// Runs each input as the session's own: a tick as the front end's timer does.
inline Input SessionInput(view::Session& session) {
  return [&session](void (TForm1::*handler)()) {
    if (handler == &TForm1::Timer1Timer) {
      session.Tick();
    } else {
      session.Run(handler);
    }
  };
}

}  // namespace magicshop::testing
