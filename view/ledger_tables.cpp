/*
 * Lays the worked-out figures out as three tables of text, so a front end only has to place cells.
 * Headings come from the figures' translated words, and sums become plain decimal digits. The
 * order of the tables is fixed, and each row's cells follow the order of its headings.
 */
#include "view/ledger_tables.h"

namespace magicshop::view {

std::vector<LedgerTable> TablesOf(const LedgerFigures& f) {
  const auto word = [&f](LedgerWord w) { return f.Word(w); };
  const auto number = [](std::int64_t n) { return std::to_string(n); };
  // All three are made at once because the references below point into this vector; growing it
  // later could leave them dangling.
  std::vector<LedgerTable> tables(3);

  LedgerTable& periods = tables[0];
  periods.name = word(LedgerWord::PeriodsChart);
  periods.headings = {word(LedgerWord::Period), word(LedgerWord::Takings)};
  // One column per outgoing, in enum order, which is also the order of `p.outgoings` in the rows;
  // a row has 2 + kOutgoingCount + 3 cells.
  for (std::size_t k = 0; k < kOutgoingCount; ++k) periods.headings.push_back(word(WordOf(static_cast<Outgoing>(k))));
  for (LedgerWord w : {LedgerWord::Tax, LedgerWord::Other, LedgerWord::Profit}) periods.headings.push_back(word(w));
  for (const LedgerFigures::PeriodRow& p : f.periods) {
    std::vector<std::string> row{p.name, number(p.takings)};
    for (std::int64_t v : p.outgoings) row.push_back(number(v));
    for (std::int64_t v : {p.tax, p.other, p.profit}) row.push_back(number(v));
    periods.rows.push_back(std::move(row));
  }

  LedgerTable& items = tables[1];
  items.name = word(LedgerWord::BestSellers);
  items.headings = {word(LedgerWord::Item),   word(LedgerWord::Sold),  word(LedgerWord::Takings),
                    word(LedgerWord::Bought), word(LedgerWord::Spent), word(LedgerWord::Earned)};
  for (const LedgerFigures::ItemRow& i : f.items) {
    items.rows.push_back({i.item, number(i.sold), number(i.takings), number(i.bought), number(i.spent), number(i.earned)});
  }

  LedgerTable& latest = tables[2];
  latest.name = word(LedgerWord::Latest);
  latest.headings = {word(LedgerWord::Period), word(LedgerWord::Heartbeat), word(LedgerWord::What),
                     word(LedgerWord::Detail), word(LedgerWord::Amount),    word(LedgerWord::Balance)};
  for (const LedgerFigures::EntryRow& e : f.latest) {
    latest.rows.push_back({number(e.period), number(e.tick), e.what, e.detail, number(e.amount), number(e.balance)});
  }
  return tables;
}

// Looks at the characters alone: "-120" passes, while an empty cell or "1,200" does not.
bool IsFigure(const std::string& cell) {
  return !cell.empty() && cell.find_first_not_of("-0123456789") == std::string::npos;
}

}  // namespace magicshop::view
