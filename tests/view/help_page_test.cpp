#include "view/help_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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

}  // namespace
}  // namespace magicshop::view
