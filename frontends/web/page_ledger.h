#pragma once
// The books' figures for the page's ledger panel (site/ledger.js), as JSON:
// the view works them out, the page only draws them.
#include <string>

#include "view/ledger_figures.h"

namespace magicshop::web {

std::string LedgerJson(const view::LedgerFigures& figures);

}  // namespace magicshop::web
