#include "view/help_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "view/languages.h"

namespace magicshop::view {
namespace {

TEST(HelpPage, ALanguageWithoutAPageOfItsOwnGetsTheJapaneseOne) {
  const std::string_view pages[] = {"help.ja.html", "help.en.html"};
  const struct {
    std::string_view language;
    std::string_view page;
  } cases[] = {{"ja", "help.ja.html"}, {"en", "help.en.html"}, {"fr", "help.ja.html"},
               {"pt_BR", "help.ja.html"}, {"en_GB", "help.ja.html"}, {"", "help.ja.html"}};
  for (const auto& c : cases) EXPECT_EQ(HelpPage(c.language, pages), c.page) << c.language;
}

// The pages built in are those docs/help holds, and every language of the game
// is shown one of them.
TEST(HelpPage, ThePagesAreTheFilesOfTheHelpFolder) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(MAGICSHOP_SOURCE_DIR) + "/docs/help")) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("help.") && name.ends_with(".html")) files.insert(name);
  }
  const std::set<std::string> built(HelpPages().begin(), HelpPages().end());
  EXPECT_EQ(built, files);
  EXPECT_TRUE(built.contains("help.ja.html"));
  for (const std::string& language : Languages()) EXPECT_TRUE(built.contains(HelpPage(language))) << language;
}

// A reader of one page can reach every other: each page links to the others
// by their language's own name, as the page's language switch shows it.
TEST(HelpPage, EachPageLinksToEveryOtherByItsLanguagesOwnName) {
  const std::string folder = std::string(MAGICSHOP_SOURCE_DIR) + "/docs/help/";
  for (const std::string& language : Languages()) {
    const std::string page = HelpPage(language);
    std::ifstream in(folder + page, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(text.empty()) << page;
    for (const std::string& other : Languages()) {
      const std::string other_page = HelpPage(other);
      if (other_page == page) continue;
      const std::string link = "<a href=\"" + other_page + "\">" + TranslatorFor(other)("日本語") + "</a>";
      EXPECT_NE(text.find(link), std::string::npos) << page << " lacks " << link;
    }
  }
}

}  // namespace
}  // namespace magicshop::view
