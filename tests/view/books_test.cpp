/*
 * Checks that the ledger kept beside a game explains each change of Money. The first tests run
 * button and timer handlers through a Session and compare the entries they add with what happened
 * to the game's Money, for single inputs and then for a long scripted game. Others cover how the
 * books follow their save file, how they are encoded and refused, and how old periods are folded
 * together. The last one follows a small ledger into the figures and tables shown to the player.
 * Changing State directly bypasses the session, so tests do that to arrange a situation and use
 * Run or Tick for the input under test.
 */
#include "view/books.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "files/file_slot.h"
#include "game/expedition/places.h"
#include "game/shop/supplier_table.h"
#include "tests/support/fake_platform.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_shop.h"
#include "view/languages.h"
#include "view/ledger_figures.h"
#include "view/ledger_tables.h"
#include "view/session.h"

namespace magicshop::view {
namespace {

using testing::FakePlatform;

// A game in a session whose slot and books are files in a scratch folder.
struct Game {
  // Two games made on the same folder share its save and books, which is how a test can save with
  // one and load with another. The clock is set to a fixed time.
  explicit Game(const testing::ScratchFolder& folder, std::int32_t money = 100000) {
    platform.slot = FileSaveSlot(folder / "data.dat");
    platform.now = 1700000000;
    session = std::make_unique<Session>(platform);
    session->KeepBooksBeside(platform.slot);
    // Set before any input runs, so a new game started next opens its books with this sum and does
    // not book it as a change.
    form().State.Money = money;
  }
  TForm1& form() { return session->Form(); }
  const Ledger& books() { return session->Books(); }
  void Run(void (TForm1::*handler)()) { session->Run(handler); }
  // The entries the last inputs added since `revision`.
  std::vector<Entry> Since(std::uint64_t revision) {
    // Relies on Revision going up by one for each entry recorded. The ledger drops old entries, so
    // the count is capped at what is still held; without the cap the iterator could land before
    // the start. The result is a copy and stays valid when later inputs change the books.
    const std::deque<Entry>& entries = books().Entries();
    const std::size_t added = static_cast<std::size_t>(books().Revision() - revision);
    return {entries.end() - static_cast<std::ptrdiff_t>(std::min(added, entries.size())), entries.end()};
  }

  // Declared before the session, which is built on it, so it is destroyed after the session.
  FakePlatform platform;
  std::unique_ptr<Session> session;
};

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> Bytes(const std::string& path) {
  std::ifstream in(testing::FromUtf8(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(testing::FromUtf8(path), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Each input that moves Money is booked once, to its cause, with the amount
// the rule took or paid; a change made outside any input is booked as other.
TEST(BooksTest, EachCauseIsBookedOnceWithItsAmount) {
  // Expected prices, fees and names are read from the game's own tables, so changing a price there
  // does not break these cases.
  const Supplier& herbs = kSuppliers[0];
  const Supplier& swords = kSuppliers[1];
  const Place& forest = Places()[kForest];
  // Puts the form where a customer has already asked for the first item on the shelf, so the
  // answer buttons act at once. Cases change what they need after calling it.
  const auto customer = [](TForm1& f, std::vector<std::string> shelf) {
    f.State.Scene = kCustomerScene;
    f.Timer1.Interval = kNormalBeat;
    f.CustomerHasAsked = true;
    f.ListBox1.Items = std::move(shelf);
    f.State.WantedIndex = 0;
    f.State.StudentFlag = 1;  // no haggling
  };
  const struct {
    const char* what;
    std::function<void(Game&)> arrange;
    void (TForm1::*handler)();
    Cause cause;
    // Signed from the shop's side: money coming in is positive, money going out is negative.
    std::int64_t amount;
    std::string item;
    std::string from;
    std::int32_t count;
  } cases[] = {
      {"sale", [&](Game& g) { customer(g.form(), {"傷回復草"}); g.form().State.BidPrice = 40; },
       &TForm1::Button2Click, Cause::Sale, 40, "傷回復草", "", 1},
      {"bulk sale",
       [&](Game& g) {
         // Three of the four items are the wanted knife, with a herb in between. The sale must
         // come out as one entry of count 3 for the whole 130, not as three entries.
         customer(g.form(), {"ナイフ", "ナイフ", "傷回復草", "ナイフ"});
         g.form().State.BulkFlag = 1;
         g.form().State.WantedCount = 3;
         g.form().State.BidPrice = 130;
       },
       &TForm1::Button2Click, Cause::Sale, 130, "ナイフ", "", 3},
      {"quest sale",
       [&](Game& g) {
         customer(g.form(), {"傷回復草", "白キノコ"});
         g.form().State.QuestCustomer = 1;
         // Points at the second item while WantedIndex still points at the first, so the expected
         // name shows which index was used. The item goes for nothing and is booked all the same,
         // with amount 0.
         g.form().State.QuestShelfIndex = 1;
       },
       &TForm1::Button2Click, Cause::QuestSale, 0, "白キノコ", "", 1},
      {"refused hero pays",
       [&](Game& g) {
         customer(g.form(), {"守りの札"});
         g.form().State.QuestCustomer = 1;
         g.form().State.QuestStage = 2;
       },
       &TForm1::Button3Click, Cause::Refusal, 500, "", "", 0},
      {"purchase",
       [&](Game& g) {
         g.form().RadioButton1.Checked = true;
         // Choosing the supplier is an input of its own. It runs while arranging, before the
         // revision is noted, so anything it books is not counted as part of the purchase.
         g.Run(&TForm1::RadioButton1Click);
         g.form().ListBox2.ItemIndex = 2;
       },
       &TForm1::Button1Click, Cause::Purchase, -herbs.goods[2].price, std::string(herbs.goods[2].shelfName),
       "薬草農園", 1},
      {"contract", [](Game&) {}, &TForm1::RadioButton2Click, Cause::Contract, -swords.fee, "", "(有)ミナミ剣刀", 0},
      {"advertising", [](Game& g) { g.form().State.Reputation = 50; }, &TForm1::Button5Click, Cause::Advertising,
       -5, "", "", 0},
      {"expedition", [](Game&) {}, &TForm1::Button4Click, Cause::Expedition, -forest.fee,
       std::string(forest.caption), "", 0},
      {"treatment after a lost battle",
       [&](Game& g) {
         g.form().State.Scene = forest.scene;
         g.form().Timer1.Interval = kBattleBeat;
         g.form().State.BattlePhase = 1;
         // The guard is at 0 while the monster still has 30, so the next battle beat settles the
         // fight as lost and charges the place's fee once more, as treatment.
         g.form().State.GuardHp = 0;
         g.form().State.MonsterHp = 30;
       },
       &TForm1::Timer1Timer, Cause::Treatment, -forest.fee, std::string(forest.caption), "", 0},
      {"changed outside any input", [](Game& g) { g.form().State.Money += 7; }, &TForm1::Timer1Timer, Cause::Other,
       7, "", "", 0},
  };
  for (const auto& c : cases) {
    testing::ScratchFolder folder;
    // A new folder and game for each case, so neither entries nor files carry over to the next.
    Game game(folder);
    game.Run(&TForm1::Button12Click);  // a new game
    c.arrange(game);
    // Noted after arranging, so it already contains a change the case made by hand.
    const std::int64_t before = game.form().State.Money;
    const std::uint64_t revision = game.books().Revision();
    game.Run(c.handler);
    const std::vector<Entry> added = game.Since(revision);
    // An assertion and not an expectation, since the lines below read the first entry.
    ASSERT_EQ(added.size(), 1u) << c.what;
    EXPECT_EQ(added[0].cause, c.cause) << c.what;
    EXPECT_EQ(added[0].amount, c.amount) << c.what;
    EXPECT_EQ(added[0].what, c.item) << c.what;
    EXPECT_EQ(added[0].from, c.from) << c.what;
    EXPECT_EQ(added[0].count, c.count) << c.what;
    // In the last case the 7 coins were added before the handler ran. The handler itself moves
    // nothing, yet the books must notice the difference and enter it as other.
    EXPECT_EQ(game.form().State.Money - before, c.cause == Cause::Other ? 0 : c.amount) << c.what;
    EXPECT_EQ(game.books().Money(), game.form().State.Money) << c.what;
  }
}

// Tax day books the tax taken, with the period's takings and outgoings, and
// closes the period; a period with a loss is booked with no tax.
TEST(BooksTest, TaxDayBooksTheTaxTakenAndClosesThePeriod) {
  const struct {
    std::int32_t sales, costs;
    // With a profit p above zero the tax is (3 * p - 1) / 10, rounded down: a profit of 100 gives
    // 299 / 10 = 29 and a profit of 11 gives 32 / 10 = 3. The third case loses 500 and pays
    // nothing.
    std::int64_t tax;
  } cases[] = {{1000, 900, 29}, {11, 0, 3}, {0, 500, 0}};
  for (const auto& c : cases) {
    testing::ScratchFolder folder;
    Game game(folder);
    game.Run(&TForm1::Button12Click);
    game.form().State.Sales = c.sales;
    game.form().State.Costs = c.costs;
    // At zero the next tick is tax day.
    game.form().State.TaxCountdown = 0;
    const std::int64_t before = game.form().State.Money;
    const std::uint64_t revision = game.books().Revision();
    game.session->Tick();
    const std::vector<Entry> added = game.Since(revision);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].cause, Cause::Tax);
    EXPECT_EQ(added[0].amount, -c.tax);
    EXPECT_EQ(game.form().State.Money - before, -c.tax);
    EXPECT_EQ(added[0].takings, c.sales);
    EXPECT_EQ(added[0].outgoings, c.costs);
    // The tax entry belongs to the period it closes, number 0, although the books have already
    // moved on to period 1.
    EXPECT_EQ(added[0].period, 0);
    EXPECT_EQ(game.books().Period(), 1);
    EXPECT_EQ(game.books().Periods().front().tax, c.tax);
  }
}

// A player's game over several tax periods on the replay's clock: each input's
// entries add up to what it changed Money by, sales and purchases book what
// the customer bid and the supplier asked, and the books add up in the end.
TEST(BooksTest, AScriptedGameBooksEveryCoin) {
  testing::ScratchFolder folder;
  Game game(folder, 3000);
  GameState& s = game.form().State;
  game.Run(&TForm1::Button12Click);
  // Taken after the new game has begun, because this is the sum the books count from.
  const std::int64_t start = s.Money;
  std::size_t causes[kCauseCount] = {};
  const testing::Input booked = testing::SessionInput(*game.session);
  // Wraps the session's own input, so the script plays as usual while every handler it runs
  // through here is checked on the spot.
  const auto input = [&](void (TForm1::*handler)()) {
    // All of these must be read before the handler runs, since it may change the bid, the period's
    // sums and the countdown that the checks below depend on.
    const std::int64_t before = s.Money;
    const std::int32_t bid = s.BidPrice;
    const std::int32_t profit = s.Sales - s.Costs;
    const bool taxDay = handler == &TForm1::Timer1Timer && s.TaxCountdown <= 0;
    const std::uint64_t revision = game.books().Revision();
    booked(handler);
    const std::vector<Entry> added = game.Since(revision);
    std::int64_t sum = 0;
    for (const Entry& e : added) {
      sum += e.amount;
      ++causes[static_cast<std::size_t>(e.cause)];
      switch (e.cause) {
        case Cause::Sale: EXPECT_EQ(e.amount, bid); break;
        case Cause::QuestSale: EXPECT_EQ(e.amount, 0); break;
        case Cause::Tax: EXPECT_EQ(e.amount, profit > 0 ? -((3 * profit - 1) / 10) : 0); break;
        case Cause::Purchase: {
          const auto& goods = kSuppliers[0].goods;
          // Looked up among the first supplier's goods alone; a purchase from anyone else fails
          // the script's check.
          const auto herb = std::find_if(goods.begin(), goods.end(), [&](const auto& g) { return g.shelfName == e.what; });
          // Leaves this lambda, not the whole test, and keeps the end iterator from being read
          // below.
          ASSERT_NE(herb, goods.end()) << e.what;
          EXPECT_EQ(e.amount, -herb->price);
          break;
        }
        case Cause::Advertising: EXPECT_EQ(e.amount, -5); break;
        case Cause::Expedition:
        case Cause::Treatment: EXPECT_EQ(e.amount, -Places()[kForest].fee); break;
        // Contracts, refusals and other changes are not part of the script. An entry for other
        // would mean that Money moved without its cause being recognised.
        default: ADD_FAILURE() << "unexpected cause " << static_cast<int>(e.cause);
      }
    }
    EXPECT_EQ(sum, s.Money - before);
    // Works in both directions: a tax day must put its tax entry first, and an input on another
    // day must not start with one.
    EXPECT_EQ(taxDay, !added.empty() && added.front().cause == Cause::Tax);
  };
  constexpr long kTicks = 7000;
  testing::PlayScriptedShop(game.form(), game.platform, kTicks, input);
  // Without this the checks in the switch could pass simply because the script never got as far as
  // these causes.
  for (Cause cause : {Cause::Sale, Cause::Purchase, Cause::Advertising, Cause::Expedition, Cause::Tax}) {
    EXPECT_GT(causes[static_cast<std::size_t>(cause)], 0u) << static_cast<int>(cause);
  }
  EXPECT_EQ(game.books().Period(), 2);
  EXPECT_EQ(game.books().Tick(), kTicks);
  EXPECT_EQ(game.books().StartMoney(), start);
  EXPECT_EQ(game.books().Money(), s.Money);
  EXPECT_EQ(game.books().Total(), s.Money - start);
}

// Saving keeps the books beside data.dat; loading that save brings them
// back. With no books, damaged books or another save's books, the game loads
// with books that begin there. The save file is never touched by any of it.
TEST(BooksTest, BooksComeBackWithTheirSaveAndOnlyWithIt) {
  testing::ScratchFolder folder;
  const std::string save = folder / "data.dat";
  const std::string books = FileBeside(save, kLedgerFileName);
  std::vector<std::uint8_t> saved_books;
  std::vector<std::uint8_t> other_books;
  std::vector<std::uint8_t> saved;
  std::int64_t saved_money = 0;
  std::size_t saved_entries = 0;
  {
    Game game(folder, 1000);
    game.Run(&TForm1::Button12Click);
    game.form().State.Reputation = 50;
    game.Run(&TForm1::Button5Click);
    game.Run(&TForm1::Button10Click);  // saved; one more after it
    // These books belong to the first save and hold one entry. The second save below replaces both
    // files, so this copy later serves as intact books that belong to a different save.
    other_books = Bytes(books);
    game.Run(&TForm1::Button5Click);
    game.Run(&TForm1::Button5Click);
    game.Run(&TForm1::Button10Click);
    saved = Bytes(save);
    saved_books = Bytes(books);
    saved_money = game.form().State.Money;
    saved_entries = game.books().Entries().size();
    ASSERT_EQ(saved_entries, 3u);
  }
  const struct {
    const char* what;
    std::function<void()> arrange;
    // Whether the entries must come back. In the "cut short" case 9 bytes go, which is the 8-byte
    // checksum and one byte more.
    bool kept;
  } cases[] = {
      {"its own books", [&] { Put(books, saved_books); }, true},
      {"no books", [&] { std::filesystem::remove(testing::FromUtf8(books)); }, false},
      {"damaged books",
       [&] {
         std::vector<std::uint8_t> damaged = saved_books;
         // Flips a single bit and leaves the length alone, so the damage can be found by the
         // content but not by the size.
         damaged[damaged.size() / 2] ^= 0x20;
         Put(books, damaged);
       },
       false},
      {"cut short", [&] { Put(books, {saved_books.begin(), saved_books.end() - 9}); }, false},
      {"another save's books", [&] { Put(books, other_books); }, false},
  };
  for (const auto& c : cases) {
    c.arrange();
    // 30 differs from both the starting and the saved sum, so finding the saved sum below proves
    // that the load took place.
    Game game(folder, 30);
    game.Run(&TForm1::Button13Click);  // loaded from the title
    ASSERT_EQ(game.form().State.Money, saved_money) << c.what;
    // Unusable books are not reported to the player as an error; the game simply goes on without
    // them.
    EXPECT_TRUE(game.platform.errors.empty()) << c.what;
    EXPECT_EQ(game.books().Entries().size(), c.kept ? saved_entries : 0u) << c.what;
    EXPECT_EQ(game.books().Money(), saved_money) << c.what;
    // Books that came back still remember the 1000 the game began with. New ones start from the
    // money in the save.
    EXPECT_EQ(game.books().StartMoney(), c.kept ? 1000 : saved_money) << c.what;
    // The books go on from there.
    game.Run(&TForm1::Button5Click);
    EXPECT_EQ(game.books().Total(), game.form().State.Money - game.books().StartMoney()) << c.what;
    EXPECT_EQ(Bytes(save), saved) << c.what;
  }
}

// Encoded books decode to the same books, only for the save they were tied to.
TEST(BooksTest, EncodedBooksDecodeForTheirSaveOnly) {
  Ledger ledger(30);
  ledger.Heartbeat();
  ledger.Record({.cause = Cause::Sale, .amount = 40, .what = "傷回復草", .count = 1});
  ledger.Record({.cause = Cause::Purchase, .amount = -9, .what = "傷回復草", .from = "薬草農園", .count = 1});
  ledger.Record({.cause = Cause::Tax, .amount = -9, .takings = 40, .outgoings = 9});
  // 42 stands in for the hash of a save file; decoding must be given the same value.
  const std::vector<std::uint8_t> bytes = ledger.Encode(42);
  const std::optional<Ledger> back = Ledger::Decode(bytes, 42);
  ASSERT_TRUE(back);
  // Encoding again and comparing bytes covers the whole ledger at once, including parts the checks
  // below do not name.
  EXPECT_EQ(back->Encode(42), bytes);
  // 30 + 40 - 9 - 9 = 52. The tax entry has also closed period 0, hence period 1 on the next line.
  EXPECT_EQ(back->Money(), 52);
  EXPECT_EQ(back->Period(), 1);
  EXPECT_EQ(back->Items().at("傷回復草").sold, 1);
  EXPECT_FALSE(Ledger::Decode(bytes, 43));
  // Ten bytes end inside the header, before the starting money at offset 16.
  EXPECT_FALSE(Ledger::Decode(std::span(bytes).first(10), 42));

  // A file with a good checksum but amounts no game reaches is refused before
  // any sum is made of them (which would overflow: the sanitizer build says so).
  for (const std::int64_t forged : {INT64_MIN, INT64_MAX, std::int64_t{1} << 51}) {
    std::vector<std::uint8_t> bad = bytes;
    constexpr std::size_t kStartMoney = 16;  // after the magic and the save's hash
    const auto word = static_cast<std::uint64_t>(forged);
    // Numbers are stored lowest byte first. The third value, 1 << 51, is far from overflowing by
    // itself, so it has to be refused by a limit on amounts.
    for (std::size_t i = 0; i < 8; ++i) bad[kStartMoney + i] = static_cast<std::uint8_t>(word >> (8 * i));
    // The checksum covers everything except its own last 8 bytes. It is made anew so that the
    // refusal must come from the amount and not from a wrong sum.
    const std::uint64_t sum = SaveHash(std::span(bad).first(bad.size() - 8));
    for (std::size_t i = 0; i < 8; ++i) bad[bad.size() - 8 + i] = static_cast<std::uint8_t>(sum >> (8 * i));
    EXPECT_FALSE(Ledger::Decode(bad, 42)) << forged;
  }
}

// However long the game, the books keep a bounded number of entries and
// periods, and what they fold away still adds up.
TEST(BooksTest, OldPeriodsAreFoldedIntoTotals) {
  Ledger ledger(0);
  std::int64_t tax = 0;
  for (int period = 0; period < 300; ++period) {
    // A period has 7 entries, five sales, a purchase and the tax that closes it, so the loop
    // records 2100 entries and the game gains 50 - 3 - 1 = 46 a period.
    for (int sale = 0; sale < 5; ++sale) ledger.Record({.cause = Cause::Sale, .amount = 10, .what = "ナイフ", .count = 1});
    ledger.Record({.cause = Cause::Purchase, .amount = -3, .what = "ナイフ", .count = 1});
    ledger.Record({.cause = Cause::Tax, .amount = -1});
    tax += 1;
  }
  EXPECT_EQ(ledger.Entries().size(), Ledger::kKeptEntries);
  EXPECT_EQ(ledger.Periods().size(), Ledger::kKeptPeriods);
  // Here period is the number of periods folded away, which is also the number of the oldest one
  // still kept.
  EXPECT_EQ(ledger.Earlier().period, 300 - static_cast<int>(Ledger::kKeptPeriods));
  EXPECT_EQ(ledger.Total(), 300 * (50 - 3 - 1));
  EXPECT_EQ(ledger.Money(), ledger.Total());
  // Folded and kept periods together must account for all 300 coins of tax, so none is lost or
  // counted twice when a period is folded.
  std::int64_t booked_tax = ledger.Earlier().tax;
  for (const PeriodTotals& p : ledger.Periods()) booked_tax += p.tax;
  EXPECT_EQ(booked_tax, tax);
  // Five sales in each of 300 periods. Item totals must cover the whole game and not just the
  // entries still held.
  EXPECT_EQ(ledger.Items().at("ナイフ").sold, 1500);
  EXPECT_LT(ledger.Encode(0).size(), 128u * 1024u);
}

// What the front ends draw: money in steps with the tax days, each period's
// totals with its profit, best takings first, newest entries first, and the
// words in the player's language.
TEST(BooksTest, FiguresShowWhereTheMoneyWent) {
  // Money runs 100, 91 after tick 1, 131 and then 191 on tick 2, 164 after the tax on tick 3, and
  // 159 after the advertising on tick 4.
  Ledger ledger(100);
  ledger.Heartbeat();
  ledger.Record({.cause = Cause::Purchase, .amount = -9, .what = "傷回復草", .from = "薬草農園", .count = 1});
  ledger.Heartbeat();
  ledger.Record({.cause = Cause::Sale, .amount = 40, .what = "傷回復草", .count = 1});
  ledger.Record({.cause = Cause::Sale, .amount = 60, .what = "ナイフ", .count = 2});
  ledger.Heartbeat();
  ledger.Record({.cause = Cause::Tax, .amount = -27, .takings = 100, .outgoings = 9});
  ledger.Heartbeat();
  ledger.Record({.cause = Cause::Advertising, .amount = -5});

  // The last argument limits the list of latest entries to three of the five recorded.
  const LedgerFigures f = FiguresOf(ledger, TranslatorFor("en"), 3);
  EXPECT_EQ(f.Word(LedgerWord::Title), "Ledger");
  ASSERT_EQ(f.money.size(), 12u);
  EXPECT_EQ(f.money.front().money, 100);
  EXPECT_EQ(f.money[1].tick, 1);
  EXPECT_EQ(f.money[1].money, 100);  // flat until the purchase
  // The purchase gets one point at the old sum and another at the new one, so the line drops in a
  // step and not in a slope from the start.
  EXPECT_EQ(f.money[2].money, 91);
  EXPECT_EQ(f.money.back().tick, 4);
  EXPECT_EQ(f.money.back().money, 159);
  EXPECT_EQ(f.taxDays, std::vector<std::int64_t>{3});

  ASSERT_EQ(f.periods.size(), 2u);
  EXPECT_EQ(f.periods[0].name, "1");
  EXPECT_EQ(f.periods[0].takings, 100);
  EXPECT_EQ(f.periods[0].outgoings[static_cast<std::size_t>(Outgoing::Stock)], 9);
  EXPECT_EQ(f.periods[0].tax, 27);
  // 100 - 9 - 27 = 64, so the tax is taken off the profit as well as the outgoings.
  EXPECT_EQ(f.periods[0].profit, 64);
  EXPECT_EQ(f.periods[1].name, "Now");
  // The period still open contains nothing but the advertising.
  EXPECT_EQ(f.periods[1].profit, -5);

  ASSERT_EQ(f.items.size(), 2u);
  // The knife comes first with takings of 60 against 40, although the herb was traded earlier.
  EXPECT_EQ(f.items[0].item, "Knife");
  EXPECT_EQ(f.items[1].earned, 40 - 9);

  ASSERT_EQ(f.latest.size(), 3u);
  EXPECT_EQ(f.latest[0].what, "Advertising");
  // Periods are numbered from 1 for the player, so the ledger's period 1 is shown as 2.
  EXPECT_EQ(f.latest[0].period, 2);
  EXPECT_EQ(f.latest[1].what, "Tax");
  EXPECT_EQ(f.latest[2].detail, "Knife x2");

  // The same figures as the tables the windows show, a cell under each heading.
  const std::vector<LedgerTable> tables = TablesOf(f);
  ASSERT_EQ(tables.size(), 3u);
  for (const LedgerTable& table : tables) {
    // Two periods and two items give two rows each, while the entries follow the limit of three.
    ASSERT_EQ(table.rows.size(), table.name == "Latest entries" ? 3u : 2u) << table.name;
    for (const auto& row : table.rows) EXPECT_EQ(row.size(), table.headings.size()) << table.name;
  }
  EXPECT_EQ(tables[0].rows[0], (std::vector<std::string>{"1", "100", "9", "0", "0", "0", "0", "27", "0", "64"}));
  EXPECT_EQ(tables[0].headings[2], "Stock");
  EXPECT_EQ(tables[1].rows[1], (std::vector<std::string>{"Healing Herb", "1", "40", "1", "9", "31"}));
  // Period, tick, kind, detail, amount and the money right after the entry: 100 - 9 + 40 + 60 =
  // 191.
  EXPECT_EQ(tables[2].rows[2], (std::vector<std::string>{"1", "2", "Sale", "Knife x2", "60", "191"}));
  // A minus sign does not stop a cell from being a figure, but a digit inside words does not make
  // it one.
  EXPECT_TRUE(IsFigure("-27"));
  EXPECT_FALSE(IsFigure("Knife x2"));
}

}  // namespace
}  // namespace magicshop::view
