// The heartbeat's cost in the idle shop, and a whole visit at the counter.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/quiet_platform.h"
#include "game/core/random.h"
#include "game/form/form1.h"

namespace magicshop {
namespace {

// The first second from 1700000000 whose draws after a reseed pass `wanted`.
template <typename Wanted>
std::int64_t SecondWhere(Wanted wanted) {
  // Has no upper bound, so `wanted` must be a condition some second can meet. A new generator each
  // time keeps draws from carrying over.
  for (std::int64_t second = 1700000000;; ++second) {
    RandomGenerator generator;
    generator.Reseed(second);
    const std::int32_t first = generator.Draw();
    const std::int32_t second_draw = generator.Draw();
    const std::int32_t third = generator.Draw();
    if (wanted(first, second_draw, third)) return second;
  }
}

void FillShelf(TForm1& form) {
  const char* goods[] = {"傷回復草", "銅剣", "ライトアーマー", "水晶のネックレス", "香木", "鉄鎧"};
  form.ListBox1.Items.clear();
  for (int i = 0; i < 240; ++i) form.ListBox1.Items.emplace_back(goods[i % 6]);
}

void BM_IdleTick(benchmark::State& bench) {
  QuietPlatform platform;
  TForm1 form(platform);
  form.Button12Click();
  FillShelf(form);
  // The platform's step stays 0, so every tick reads this same second; one that brought a customer
  // would end the idling.
  platform.now = SecondWhere([](std::int32_t r, std::int32_t, std::int32_t) { return r % 40 != 3 && r % 40 != 5; });
  for (auto _ : bench) {
    form.Timer1Timer();
    benchmark::DoNotOptimize(form.Label2.Caption.data());
  }
  if (form.State.Scene != 0) bench.SkipWithError("a customer came in");
}
BENCHMARK(BM_IdleTick);

// A customer comes in, haggles once and buys.
void BM_Visit(benchmark::State& bench) {
  QuietPlatform platform;
  TForm1 form(platform);
  form.Button12Click();
  FillShelf(form);
  // Both draws must fit: a first draw of 43 leaves 3 and a third of 54 leaves 4, so that second
  // passes.
  const std::int64_t arrives = SecondWhere([](std::int32_t r, std::int32_t, std::int32_t s) {
    return (r % 40 == 3 || r % 40 == 5) && s % 50 >= 4 && s % 50 <= 44;
  });
  const std::int64_t haggles = SecondWhere([](std::int32_t h, std::int32_t, std::int32_t) { return h % 6 == 1; });
  const std::int64_t buys = SecondWhere([](std::int32_t h, std::int32_t, std::int32_t) { return h % 6 == 0; });
  for (auto _ : bench) {
    platform.now = arrives;
    form.Timer1Timer();
    // Copied before the sale, while WantedIndex still points at the piece in the list.
    const std::string sold = form.ListBox1.Items[static_cast<std::size_t>(form.State.WantedIndex)];
    platform.now = haggles;
    form.Button2Click();
    platform.now = buys;
    form.Button2Click();

    bench.PauseTiming();
    // Restocks at the end of the list, so the order shifts but the count holds. Scene, reputation
    // and interval go back too: an Interval left at 3000 would make the next tick end a visit
    // instead of letting a customer in.
    form.ListBox1.Items.push_back(sold);
    form.State.Scene = 0;
    form.State.Reputation = 40;
    form.Timer1.Interval = 500;
    bench.ResumeTiming();
  }
  // Each round adds one piece, so 240 remains only if sales took out as many; a single round
  // without a sale would leave 241.
  if (form.ListBox1.Items.size() != 240) bench.SkipWithError("the visit did not sell one piece");
}
BENCHMARK(BM_Visit);

}  // namespace
}  // namespace magicshop
