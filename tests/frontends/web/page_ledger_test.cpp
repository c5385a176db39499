#include "frontends/web/page_ledger.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "view/languages.h"
#include "view/ledger.h"

namespace magicshop::web {
namespace {

using view::Cause;
using view::Entry;

Entry Booked(Cause cause, std::int64_t amount, std::string what = {}, std::int32_t count = 0) {
  Entry entry;
  entry.cause = cause;
  entry.amount = amount;
  entry.what = std::move(what);
  entry.count = count;
  return entry;
}

// The part of `json` from the top level's `key` (quoted, with its colon) up
// to the key `next`, or the end. The words come first, in an object of
// their own whose keys may share these names.
std::string Field(const std::string& json, const std::string& key, const std::string& next) {
  const std::size_t words_end = json.find("},");
  const std::size_t from = json.find("\"" + key + "\":", words_end);
  const std::size_t to = next.empty() ? json.size() - 1 : json.find(",\"" + next + "\":", from);
  if (words_end == std::string::npos || from == std::string::npos || to == std::string::npos) return "missing " + key;
  return json.substr(from, to - from);
}

// A sale, a purchase and a tax day, with an item whose name needs escaping:
// the page gets exactly the figures the view works out, in the player's words.
TEST(PageLedger, JsonCarriesTheFiguresOfTheBooks) {
  view::Ledger books(100);
  books.Heartbeat();
  books.Record(Booked(Cause::Sale, 20, "傷回復草", 2));
  books.Heartbeat();
  books.Record(Booked(Cause::Purchase, -5, "傷回復草", 1));
  books.Record(Booked(Cause::Sale, 7, "a\"b\\c\nd", 1));
  books.Heartbeat();
  Entry tax = Booked(Cause::Tax, -3);
  tax.takings = 27;
  tax.outgoings = 5;
  books.Record(tax);
  const view::Translator english = view::TranslatorFor("en");
  const std::string json = LedgerJson(view::FiguresOf(books, english, 2));

  ASSERT_EQ(json.front(), '{');
  ASSERT_EQ(json.back(), '}');
  const std::string healing = english("傷回復草");
  ASSERT_NE(healing, "傷回復草");
  EXPECT_NE(json.find("\"title\":\"" + english("帳簿") + "\""), std::string::npos) << json;
  EXPECT_EQ(Field(json, "outgoings", "money"),
            "\"outgoings\":[\"" + english("仕入") + "\",\"" + english("契約料") + "\",\"" + english("宣伝費") +
                "\",\"" + english("遠征費") + "\",\"" + english("治療費") + "\"]");
  EXPECT_EQ(Field(json, "money", "taxDays"), "\"money\":[[0,100],[1,100],[1,120],[2,120],[2,115],[2,115],[2,122],"
                                             "[3,122],[3,119],[3,119]]");
  EXPECT_EQ(Field(json, "taxDays", "periods"), "\"taxDays\":[3]");
  // Takings, the five outgoings, tax, other, profit; the open period after.
  EXPECT_EQ(Field(json, "periods", "items"),
            "\"periods\":[[\"1\",27,5,0,0,0,0,3,0,19],[\"" + english("今期") + "\",0,0,0,0,0,0,0,0,0]]");
  // Sold, takings, bought, spent, earned; best takings first.
  EXPECT_EQ(Field(json, "items", "latest"),
            "\"items\":[[\"" + healing + "\",2,20,1,5,15],[\"a\\\"b\\\\c\\u000ad\",1,7,0,0,7]]");
  // The two newest: the tax day (with the period's takings and outgoings) first.
  EXPECT_EQ(Field(json, "latest", ""), "\"latest\":[[1,3,\"" + english("税金") + "\",\"27 - 5\",-3,119],[1,2,\"" +
                                           english("販売") + "\",\"a\\\"b\\\\c\\u000ad\",7,122]]");
}

}  // namespace
}  // namespace magicshop::web
