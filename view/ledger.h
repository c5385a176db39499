#pragma once
// The shop's books: every change of Money with what caused it, timed by the
// game's own clock (heartbeats since the books began, and the tax period).
// The latest entries are kept one by one; every period keeps its totals, and
// the oldest periods are folded into one, so the books stay small however
// long the game runs. The sum of everything recorded is always Money now minus
// Money when the books began.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace magicshop::view {

enum class Cause : std::uint8_t {
  Sale,         // an item sold: `what` the item, `count` the pieces
  QuestSale,    // an item handed to the hero, who pays nothing
  Refusal,      // the hero refused, paying the shop for its trouble
  Purchase,     // a piece bought: `what` the item, `from` the supplier
  Contract,     // a supplier's contract fee: `from` the supplier
  Advertising,
  Expedition,   // the bodyguard's fee: `what` the place
  Treatment,    // the bodyguard's treatment after a lost battle: `what` the place
  Tax,          // tax day: `takings` and `outgoings` of the period it closed
  Other,        // any change of Money none of the above explains
};
inline constexpr std::size_t kCauseCount = static_cast<std::size_t>(Cause::Other) + 1;

// The kinds of outgoings a period adds up (of the causes that take money).
enum class Outgoing : std::uint8_t { Stock, Contracts, Advertising, Expeditions, Treatment };
inline constexpr std::size_t kOutgoingCount = 5;
// Which outgoing a cause is, or nothing for those that are not one.
std::optional<Outgoing> OutgoingOf(Cause cause);

struct Entry {
  std::int64_t tick = 0;    // heartbeats since the books began
  std::int32_t period = 0;  // tax periods since the books began
  Cause cause = Cause::Other;
  std::int64_t amount = 0;   // what Money changed by
  std::int64_t balance = 0;  // Money after it
  std::string what{};        // item or place, as the rules name it
  std::string from{};        // supplier, as its button is captioned
  std::int32_t count = 0;    // pieces sold or bought
  std::int64_t takings = 0;  // tax day: the period's Sales ...
  std::int64_t outgoings = 0;  // ... and Costs
};

struct PeriodTotals {
  std::int32_t period = 0;
  std::int64_t startTick = 0;
  std::int64_t moneyAtStart = 0;
  std::int64_t takings = 0;  // sales and refusal payments
  std::array<std::int64_t, kOutgoingCount> outgoings{};  // as positive amounts
  std::int64_t tax = 0;    // as a positive amount
  std::int64_t other = 0;  // as it came, either sign
  std::int32_t sales = 0;  // pieces sold
  // What the period changed Money by.
  std::int64_t Net() const;
};

struct ItemTotals {
  std::int64_t sold = 0;
  std::int64_t takings = 0;
  std::int64_t bought = 0;
  std::int64_t spent = 0;
};

class Ledger {
 public:
  // Entries kept one by one, and periods kept apart; older ones are folded.
  static constexpr std::size_t kKeptEntries = 1000;
  static constexpr std::size_t kKeptPeriods = 120;

  // Books that begin now, with `money` in the till.
  explicit Ledger(std::int64_t money = 0);

  // A heartbeat has passed.
  void Heartbeat() { ++tick_; }
  // Records `entry` at the current time; a tax day's entry closes the period.
  void Record(Entry entry);

  std::int64_t StartMoney() const { return start_money_; }
  std::int64_t Money() const { return money_; }
  std::int64_t Tick() const { return tick_; }
  std::int32_t Period() const { return periods_.back().period; }
  // Everything recorded, added up: Money() - StartMoney().
  std::int64_t Total() const;
  // Grows with every entry, so a view knows when to draw again.
  std::uint64_t Revision() const { return revision_; }

  const std::deque<Entry>& Entries() const { return entries_; }
  // Periods folded away, added up (period -1 when there are none).
  const PeriodTotals& Earlier() const { return earlier_; }
  // The periods kept, oldest first; the last one is the current period.
  const std::deque<PeriodTotals>& Periods() const { return periods_; }
  const std::map<std::string, ItemTotals>& Items() const { return items_; }

  // The books as bytes, tied to the save whose bytes hash to `save_hash`, and
  // back: nothing when the bytes are damaged or belong to another save.
  std::vector<std::uint8_t> Encode(std::uint64_t save_hash) const;
  static std::optional<Ledger> Decode(std::span<const std::uint8_t> bytes, std::uint64_t save_hash);

 private:
  void Fold();

  std::int64_t start_money_ = 0;
  std::int64_t money_ = 0;
  std::int64_t tick_ = 0;
  std::uint64_t revision_ = 0;
  std::deque<Entry> entries_;
  PeriodTotals earlier_;
  std::deque<PeriodTotals> periods_;
  std::map<std::string, ItemTotals> items_;
};

// The hash that ties books to a save's bytes (FNV-1a, 64 bits).
std::uint64_t SaveHash(std::span<const std::uint8_t> bytes);

}  // namespace magicshop::view
