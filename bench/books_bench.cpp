// What keeping the books costs: a tax period of a played shop with the books
// watching every input against the same period without them, and the memory
// the books hold (and the size of their file) after many periods.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "tests/support/scripted_shop.h"
#include "view/books.h"

namespace magicshop {
namespace {

constexpr long kPeriod = 3000;  // heartbeats from one tax day to the next

// A new game with a full purse, on a platform whose slot is never written.
struct Shop {
  Shop() {
    form.Button12Click();
    form.State.Money = 3000;
  }
  testing::FakePlatform platform;
  TForm1 form{platform};
  view::Books books{platform.slot};

  // Each input as the session runs it: watched by the books, or not. The
  // platform's log of pictures and sounds is emptied as it goes, as a long
  // game would otherwise fill memory with it.
  testing::Input Inputs(bool booked) {
    return [this, booked](void (TForm1::*handler)()) {
      const bool tick = handler == &TForm1::Timer1Timer;
      if (booked) books.Begin(form, handler, tick);
      (form.*handler)();
      if (booked) books.End(form);
      if (tick) {
        platform.pictures_loaded.clear();
        platform.sounds_played.clear();
      }
    };
  }
};

void BM_PlayedPeriod(benchmark::State& bench) {
  const bool booked = bench.range(0) != 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    auto shop = std::make_unique<Shop>();
    const testing::Input input = shop->Inputs(booked);
    bench.ResumeTiming();
    testing::PlayScriptedShop(shop->form, shop->platform, kPeriod, input);
    benchmark::DoNotOptimize(shop->books.Current().Revision());
    bench.PauseTiming();
    if (booked && shop->books.Current().Money() != shop->form.State.Money) bench.SkipWithError("a coin was missed");
    shop.reset();
    bench.ResumeTiming();
  }
  bench.SetItemsProcessed(bench.iterations() * kPeriod);
}
BENCHMARK(BM_PlayedPeriod)->ArgName("books")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The heap a copy of `ledger` takes: what the books hold.
std::int64_t HeapOf(const view::Ledger& ledger) {
#if defined(__GLIBC__)
  const std::size_t before = mallinfo2().uordblks;
  const auto copy = std::make_unique<view::Ledger>(ledger);
  const std::size_t after = mallinfo2().uordblks;
  benchmark::DoNotOptimize(copy.get());
  return static_cast<std::int64_t>(after - before);
#else
  return static_cast<std::int64_t>(sizeof ledger);
#endif
}

// Many periods of play; the books fold the oldest away, so what they hold
// stops growing once they keep as many entries and periods as they may.
void BM_BooksAfterPeriods(benchmark::State& bench) {
  const long periods = bench.range(0);
  for (auto _ : bench) {
    Shop shop;
    testing::PlayScriptedShop(shop.form, shop.platform, periods * kPeriod, shop.Inputs(true));
    const view::Ledger& ledger = shop.books.Current();
    bench.counters["entries"] = static_cast<double>(ledger.Entries().size());
    bench.counters["heap_bytes"] = static_cast<double>(HeapOf(ledger));
    bench.counters["file_bytes"] = static_cast<double>(ledger.Encode(0).size());
  }
}
BENCHMARK(BM_BooksAfterPeriods)->Arg(1)->Arg(10)->Arg(100)->Arg(300)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace magicshop
