// One battle tick, one exploration step and one radio broadcast, on a
// platform that loads nothing and records nothing.
#include <benchmark/benchmark.h>

#include "bench/quiet_platform.h"
#include "game/form/form1.h"

namespace magicshop {
namespace {

void BM_BattleTick(benchmark::State& bench) {
  QuietPlatform platform;
  platform.step = 1;  // a new second at every reseed
  TForm1 form(platform);
  form.State.Scene = 2;
  form.State.MonsterMaxHp = 100;
  for (auto _ : bench) {
    // Neither side is ever beaten, so every tick is a full strike or settle.
    form.State.GuardHp = 200;
    form.State.MonsterHp = 100;
    form.BattleTick();
    benchmark::DoNotOptimize(form.ProgressBar1.Position);
  }
}
BENCHMARK(BM_BattleTick);

void BM_ExplorationStep(benchmark::State& bench) {
  QuietPlatform platform;
  platform.step = 1;  // a new second at every reseed
  TForm1 form(platform);
  for (auto _ : bench) {
    // A forest step in the middle of an expedition.
    form.State.Scene = 2;
    form.State.ExploreLeft = 5;
    form.Button6Click();
    benchmark::DoNotOptimize(form.Label3.Caption.data());
    if (form.ListBox1.Items.size() > 4096) form.ListBox1.Items.clear();
  }
}
BENCHMARK(BM_ExplorationStep);

void BM_RadioBroadcast(benchmark::State& bench) {
  QuietPlatform platform;
  platform.step = 1;  // a new second at every reseed
  TForm1 form(platform);
  for (auto _ : bench) {
    form.State.Reputation = 40;
    form.RadioBroadcast();
    benchmark::DoNotOptimize(form.Label14.Caption.data());
  }
}
BENCHMARK(BM_RadioBroadcast);

}  // namespace
}  // namespace magicshop
