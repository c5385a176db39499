#pragma once
// What the books show, worked out once for every front end: money over time
// with the tax days, each period's takings, outgoings by kind, tax and
// profit, what sells and what the stock earns, and the latest entries, with
// every word in the player's language.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "view/ledger.h"
#include "view/translation.h"

namespace magicshop::view {

// The books' own words, Japanese as the rules speak.
enum class LedgerWord : std::size_t {
  Title,
  MoneyChart,
  PeriodsChart,
  BestSellers,
  Latest,
  Money,
  TaxDay,
  Period,
  Earlier,
  Now,
  Heartbeat,
  Takings,
  Stock,
  Contracts,
  Advertising,
  Expeditions,
  Treatment,
  Tax,
  Other,
  Profit,
  Item,
  Sold,
  Bought,
  Spent,
  Earned,
  What,
  Detail,
  Amount,
  Balance,
  Sale,
  QuestSale,
  Refusal,
  Purchase,
  Contract,
  Close,
  Count
};
inline constexpr std::size_t kLedgerWordCount = static_cast<std::size_t>(LedgerWord::Count);

struct LedgerText {
  const char* key;   // the word's name where a front end asks for it by name
  const char* text;
  const char* note;  // for translators
};
// By LedgerWord.
extern const std::array<LedgerText, kLedgerWordCount> kLedgerTexts;

// The word that names a cause in the list of entries.
LedgerWord WordOf(Cause cause);
// The word that heads an outgoing's column.
LedgerWord WordOf(Outgoing outgoing);

struct LedgerFigures {
  struct MoneyPoint {
    std::int64_t tick = 0;
    std::int64_t money = 0;
  };
  struct PeriodRow {
    std::string name;  // the period's number, or the word for those folded together
    std::int64_t takings = 0;
    std::array<std::int64_t, kOutgoingCount> outgoings{};
    std::int64_t tax = 0;
    std::int64_t other = 0;
    std::int64_t profit = 0;
  };
  struct ItemRow {
    std::string item;
    std::int64_t sold = 0;
    std::int64_t takings = 0;
    std::int64_t bought = 0;
    std::int64_t spent = 0;
    std::int64_t earned = 0;  // takings less what its stock cost
  };
  struct EntryRow {
    std::int32_t period = 0;
    std::int64_t tick = 0;
    std::string what;    // the cause
    std::string detail;  // item (with the pieces), place or supplier
    std::int64_t amount = 0;
    std::int64_t balance = 0;
  };

  std::array<std::string, kLedgerWordCount> words;  // translated
  std::vector<MoneyPoint> money;                    // oldest first, from the books' start, in steps
  std::vector<std::int64_t> taxDays;                // the ticks of the tax days kept
  std::vector<PeriodRow> periods;                   // oldest first; the last is the current one
  std::vector<ItemRow> items;                       // best takings first
  std::vector<EntryRow> latest;                     // newest first

  const std::string& Word(LedgerWord word) const { return words[static_cast<std::size_t>(word)]; }
};

// The figures of `ledger`, in `translate`'s language, with the `latest`
// newest entries.
LedgerFigures FiguresOf(const Ledger& ledger, const Translator& translate, std::size_t latest = 30);

}  // namespace magicshop::view
