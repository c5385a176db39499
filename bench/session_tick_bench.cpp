// The heartbeat as a front end runs it: the session's tick, with the mirror
// finding what changed and handing it to a screen that draws nothing. The
// page's timer runs exactly this, so this is its cost without the browser.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "bench/quiet_platform.h"
#include "view/session.h"

namespace magicshop {
namespace {

// Draws nothing; what it is handed is kept from being optimised away.
class BlankScreen : public view::Screen {
 public:
  void ShowTitle(const std::string& caption) override { benchmark::DoNotOptimize(caption.data()); }
  void ShowControl(std::size_t index, const view::ControlFace& face, const view::Box&, unsigned changes) override {
    benchmark::DoNotOptimize(index + changes);
    benchmark::DoNotOptimize(face.caption.data());
  }
  void SetHeartbeat(int interval) override { benchmark::DoNotOptimize(interval); }
  void OpenErrorBox(const std::string&, const std::string&) override {}
  view::TextSize MeasureText(std::size_t, const std::string& text) override {
    return {static_cast<int>(text.size()) * 7, 15};
  }
};

// Ticks on the title (`in_shop` 0) or in the open shop, where customers come
// and go: the clock moves by the timer's interval at each tick, from the same
// moment at every run, as the page's benchmark moves it.
void BM_SessionTick(benchmark::State& bench) {
  QuietPlatform platform;
  constexpr std::int64_t kStart = 1'800'000'000;
  platform.now = kStart;
  view::Session session(platform);
  BlankScreen screen;
  session.Attach(screen);
  if (bench.range(0) != 0) session.Click(*session.IndexOf("Button12"));
  std::int64_t elapsed_ms = 0;
  for (auto _ : bench) {
    platform.now = kStart + elapsed_ms / 1000;
    elapsed_ms += std::max(session.Form().Timer1.Interval.value(), 1);
    session.Tick();
  }
}
BENCHMARK(BM_SessionTick)->ArgName("in_shop")->Arg(0)->Arg(1);

}  // namespace
}  // namespace magicshop
