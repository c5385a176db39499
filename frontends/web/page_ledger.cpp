/*
 * Writes the ledger's figures as one JSON text, appended piece by piece to a single string. The
 * words form an object under their keys; the other parts are arrays whose rows give their values
 * by position, without names, so whoever reads the JSON must follow the same order. List sets the
 * brackets and commas and leaves each item to the function it is given.
 */
#include "frontends/web/page_ledger.h"

#include <array>
#include <cstdio>

namespace magicshop::web {

namespace {

void Text(std::string& out, const std::string& text) {
  out += '"';
  // Unsigned, because a UTF-8 byte from 0x80 up could be negative as a plain char, pass the test
  // for control characters and be escaped wrongly.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
}

void Number(std::string& out, std::int64_t n) { out += std::to_string(n); }

// [a,b,c] from `items`, each written by `put`.
template <typename Items, typename Put>
void List(std::string& out, const Items& items, Put put) {
  out += '[';
  bool first = true;
  for (const auto& item : items) {
    // The comma goes before each item but the first, so an empty list gives [].
    if (!first) out += ',';
    first = false;
    put(item);
  }
  out += ']';
}

}  // namespace

std::string LedgerJson(const view::LedgerFigures& f) {
  using F = view::LedgerFigures;
  std::string out = "{\"words\":{";
  for (std::size_t i = 0; i < view::kLedgerWordCount; ++i) {
    if (i > 0) out += ',';
    Text(out, view::kLedgerTexts[i].key);
    out += ':';
    Text(out, f.words[i]);
  }
  out += "},\"outgoings\":";
  List(out, std::array{view::Outgoing::Stock, view::Outgoing::Contracts, view::Outgoing::Advertising,
                       view::Outgoing::Expeditions, view::Outgoing::Treatment},
       [&](view::Outgoing o) { Text(out, f.Word(view::WordOf(o))); });
  out += ",\"money\":";
  List(out, f.money, [&](const F::MoneyPoint& p) {
    out += '[';
    Number(out, p.tick);
    out += ',';
    Number(out, p.money);
    out += ']';
  });
  out += ",\"taxDays\":";
  List(out, f.taxDays, [&](std::int64_t t) { Number(out, t); });
  out += ",\"periods\":";
  // The outgoings lie flat in the row, so their number decides where the tax stands: with five of
  // them it is at index 7, after the name, the takings and the outgoings at 2 to 6.
  List(out, f.periods, [&](const F::PeriodRow& p) {
    out += '[';
    Text(out, p.name);
    for (std::int64_t v : {p.takings}) { out += ','; Number(out, v); }
    for (std::int64_t v : p.outgoings) { out += ','; Number(out, v); }
    for (std::int64_t v : {p.tax, p.other, p.profit}) { out += ','; Number(out, v); }
    out += ']';
  });
  out += ",\"items\":";
  List(out, f.items, [&](const F::ItemRow& i) {
    out += '[';
    Text(out, i.item);
    for (std::int64_t v : {i.sold, i.takings, i.bought, i.spent, i.earned}) { out += ','; Number(out, v); }
    out += ']';
  });
  out += ",\"latest\":";
  List(out, f.latest, [&](const F::EntryRow& e) {
    out += '[';
    Number(out, e.period);
    out += ',';
    Number(out, e.tick);
    out += ',';
    Text(out, e.what);
    out += ',';
    Text(out, e.detail);
    out += ',';
    Number(out, e.amount);
    out += ',';
    Number(out, e.balance);
    out += ']';
  });
  out += '}';
  return out;
}

}  // namespace magicshop::web
