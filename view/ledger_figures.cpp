/*
 * Turns the books into rows, points and translated words that a front end can draw without knowing
 * the rules. FiguresOf translates the fixed words first, because the rows built afterwards take
 * their names from them. The money line and tax days are pieced together from two sources: kept
 * entries where they exist, and the starts of periods for the time before them. The ledger is only
 * read.
 */
#include "view/ledger_figures.h"

#include <algorithm>

namespace magicshop::view {

// FiguresOf puts row i into words[i], so moving a row changes which word an index gives.
const std::array<LedgerText, kLedgerWordCount> kLedgerTexts = {{
    {"title", "帳簿", "The title of the shop's books."},
    {"moneyChart", "所持金の推移", "The chart of money over time."},
    {"periodsChart", "期ごとの収支", "The chart and table of each tax period's takings, outgoings, tax and profit."},
    {"bestSellers", "売れ筋", "The table of what sells and what its stock earned."},
    {"latest", "最近の記録", "The list of the latest entries in the books."},
    {"money", "所持金", "Money on hand."},
    {"taxDay", "納税日", "The day income tax is taken, marked on the money chart."},
    {"period", "期", "A tax period (3000 heartbeats), as a column heading."},
    {"earlier", "以前", "The oldest tax periods, added up into one row."},
    {"now", "今期", "The current tax period, still open."},
    {"heartbeat", "時刻", "The heartbeats counted since the books began, as a column heading."},
    {"takings", "売上", "Takings."},
    {"stock", "仕入", "Outgoings for stock."},
    {"contracts", "契約料", "Outgoings for suppliers' contracts."},
    {"advertising", "宣伝費", "Outgoings for advertising."},
    {"expeditions", "遠征費", "Outgoings for the bodyguard's fees."},
    {"treatment", "治療費", "Outgoings for the bodyguard's treatment after a lost battle."},
    {"tax", "税金", "Income tax taken."},
    {"other", "その他", "Any other change of money."},
    {"profit", "利益", "What the period changed the money by."},
    {"item", "品物", "An item, as a column heading."},
    {"sold", "売った数", "Pieces sold."},
    {"bought", "仕入れた数", "Pieces bought."},
    {"spent", "仕入れ額", "What the pieces bought cost."},
    {"earned", "儲け", "Takings less what the stock cost."},
    {"what", "内容", "What an entry was, as a column heading."},
    {"detail", "詳細", "The item, place or supplier of an entry, as a column heading."},
    {"amount", "金額", "An entry's amount."},
    {"balance", "残高", "Money after an entry."},
    {"sale", "販売", "An entry: a sale."},
    {"questSale", "勇者に渡した", "An entry: an item handed to the hero, who pays nothing."},
    {"refusal", "勇者のお詫び", "An entry: the hero, refused, pays the shop for its trouble."},
    {"purchase", "仕入れ", "An entry: a piece bought."},
    {"contract", "取引契約", "An entry: a supplier's contract fee."},
    {"close", "閉じる", "The button that closes the books."},
}};

// Names a single entry, where the other overload names a column of totals: a purchase is Purchase
// here but Stock there, while advertising, expeditions and treatment use one word for both.
LedgerWord WordOf(Cause cause) {
  switch (cause) {
    case Cause::Sale: return LedgerWord::Sale;
    case Cause::QuestSale: return LedgerWord::QuestSale;
    case Cause::Refusal: return LedgerWord::Refusal;
    case Cause::Purchase: return LedgerWord::Purchase;
    case Cause::Contract: return LedgerWord::Contract;
    case Cause::Advertising: return LedgerWord::Advertising;
    case Cause::Expedition: return LedgerWord::Expeditions;
    case Cause::Treatment: return LedgerWord::Treatment;
    case Cause::Tax: return LedgerWord::Tax;
    case Cause::Other: break;
  }
  return LedgerWord::Other;
}

LedgerWord WordOf(Outgoing outgoing) {
  // Indexed by the enum's value, so the order must follow Outgoing.
  static constexpr LedgerWord kWords[kOutgoingCount] = {LedgerWord::Stock, LedgerWord::Contracts,
                                                        LedgerWord::Advertising, LedgerWord::Expeditions,
                                                        LedgerWord::Treatment};
  return kWords[static_cast<std::size_t>(outgoing)];
}

namespace {

LedgerFigures::PeriodRow RowOf(const PeriodTotals& p, std::string name) {
  LedgerFigures::PeriodRow row;
  row.name = std::move(name);
  row.takings = p.takings;
  row.outgoings = p.outgoings;
  row.tax = p.tax;
  row.other = p.other;
  row.profit = p.Net();
  return row;
}

// Three pieces of an item with a supplier read "item x3 / supplier". A count of one is left out,
// and so is the slash when there is no item, as for a contract that names only its supplier.
std::string DetailOf(const Entry& entry, const Translator& translate) {
  std::string detail = entry.what.empty() ? std::string() : translate(entry.what);
  if (entry.count > 1) detail += " x" + std::to_string(entry.count);
  if (!entry.from.empty()) detail += (detail.empty() ? "" : " / ") + translate(entry.from);
  // Replaces whatever was built above: takings 500 and outgoings 300 read "500 - 300".
  if (entry.cause == Cause::Tax) detail = std::to_string(entry.takings) + " - " + std::to_string(entry.outgoings);
  return detail;
}

}  // namespace

LedgerFigures FiguresOf(const Ledger& ledger, const Translator& translate, std::size_t latest) {
  LedgerFigures figures;
  for (std::size_t i = 0; i < kLedgerWordCount; ++i) figures.words[i] = translate(kLedgerTexts[i].text);

  // Money: where each kept period began, then every entry kept after that.
  const std::deque<Entry>& entries = ledger.Entries();
  // Periods that start before this tick stand in for entries no longer kept. With no entries it
  // lies one past the present, so a period starting right now still counts.
  const std::int64_t kept_from = entries.empty() ? ledger.Tick() + 1 : entries.front().tick;
  figures.money.push_back({0, ledger.StartMoney()});
  for (const PeriodTotals& p : ledger.Periods()) {
    // Tick 0 is left out because the starting money has already given that point.
    if (p.startTick > 0 && p.startTick < kept_from) figures.money.push_back({p.startTick, p.moneyAtStart});
  }
  for (const Entry& e : entries) {
    // Money moves in steps: flat until the entry, then at once.
    figures.money.push_back({e.tick, e.balance - e.amount});
    // An entry of -20 at tick 50 that leaves 80 gives the points (50, 100) and (50, 80), a
    // vertical step.
    figures.money.push_back({e.tick, e.balance});
    if (e.cause == Cause::Tax) figures.taxDays.push_back(e.tick);
  }
  // Carries the line on to the present when nothing has happened since the last entry.
  figures.money.push_back({ledger.Tick(), ledger.Money()});
  for (const PeriodTotals& p : ledger.Periods()) {
    // A later period starts at the tick of the tax entry that closed the one before, so its start
    // recovers a tax day whose entry is gone. The strict bound keeps days already taken from the
    // entries from appearing twice.
    if (p.startTick > 0 && p.startTick < kept_from) figures.taxDays.push_back(p.startTick);
  }
  // The recovered days are older but were added last.
  std::sort(figures.taxDays.begin(), figures.taxDays.end());

  if (ledger.Earlier().period >= 0) figures.periods.push_back(RowOf(ledger.Earlier(), figures.Word(LedgerWord::Earlier)));
  for (const PeriodTotals& p : ledger.Periods()) {
    const bool current = &p == &ledger.Periods().back();
    // Periods count from 0 in the books and from 1 on show.
    figures.periods.push_back(RowOf(p, current ? figures.Word(LedgerWord::Now) : std::to_string(p.period + 1)));
  }

  for (const auto& [name, item] : ledger.Items()) {
    // The last figure charges all stock bought, sold or not: three pieces bought for 300 and one
    // sold for 150 show -150.
    figures.items.push_back({translate(name), item.sold, item.takings, item.bought, item.spent, item.takings - item.spent});
  }
  // Highest takings first, then most pieces sold; full ties keep the map's order of untranslated
  // names.
  std::stable_sort(figures.items.begin(), figures.items.end(), [](const auto& a, const auto& b) {
    return a.takings != b.takings ? a.takings > b.takings : a.sold > b.sold;
  });

  // Walks back from the newest entry and stops at `latest` rows, so 0 gives none.
  for (auto e = entries.rbegin(); e != entries.rend() && figures.latest.size() < latest; ++e) {
    figures.latest.push_back(
        {e->period + 1, e->tick, figures.Word(WordOf(e->cause)), DetailOf(*e, translate), e->amount, e->balance});
  }
  return figures;
}

}  // namespace magicshop::view
