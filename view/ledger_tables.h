#pragma once
// The books' figures as the tables every front end shows (and a screen
// reader reads): each period's sums, what sells, and the latest entries, every
// cell already a text in the player's language.
#include <string>
#include <vector>

#include "view/ledger_figures.h"

namespace magicshop::view {

struct LedgerTable {
  std::string name;  // what the table is, for its tab and for screen readers
  std::vector<std::string> headings;
  std::vector<std::vector<std::string>> rows;  // as many cells as headings
};

// The periods' table, the best sellers' and the latest entries', in that order.
std::vector<LedgerTable> TablesOf(const LedgerFigures& figures);

// Whether a cell holds a figure, which lines up on the right.
bool IsFigure(const std::string& cell);

}  // namespace magicshop::view
