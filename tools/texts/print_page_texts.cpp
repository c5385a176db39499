// Prints the web page's script of its own words (page_texts.js): the page's
// messages and buttons, the switches' and the pause cover's words (the
// desktop menu's too), the boxes' answers and the window's title, by key, in
// every language the program speaks, translated by the same translator as the
// window's texts. The page shows them before its program has loaded, and
// chooses among the same languages the program has. Beside them, the
// how-to-play page the page links to in each language.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontends/web/page_words.h"
#include "game/form/window_definition.h"
#include "tools/texts/js_string.h"
#include "view/box_words.h"
#include "view/comfort.h"
#include "view/help_page.h"
#include "view/languages.h"

namespace {

std::vector<std::pair<std::string_view, std::string_view>> Words() {
  std::vector<std::pair<std::string_view, std::string_view>> words;
  for (const magicshop::web::PageWord& word : magicshop::web::kPageWords) words.emplace_back(word.key, word.text);
  for (const magicshop::view::ComfortText& word : magicshop::view::kComfortTexts) words.emplace_back(word.key, word.text);
  words.emplace_back("yes", magicshop::view::kYesWord);
  words.emplace_back("no", magicshop::view::kNoWord);
  words.emplace_back("ok", magicshop::view::kOkWord);
  words.emplace_back("title", magicshop::WindowForm().caption);
  // One key, one word: a page word under a key the comfort words use too
  // would be shown in place of the other without a sign.
  for (std::size_t i = 0; i < words.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (words[i].first == words[j].first) {
        std::fprintf(stderr, "two words under the key \"%.*s\"\n", static_cast<int>(words[i].first.size()),
                     words[i].first.data());
        std::exit(1);
      }
    }
  }
  return words;
}

}  // namespace

int main() {
  using magicshop::tools::JsString;
  std::printf(
      "// The page's own words in every language the game speaks, by key. Printed\n"
      "// by the build from frontends/web/page_words.h, view/comfort.h and the\n"
      "// catalogues in po/ (tools/texts/print_page_texts.cpp); do not edit.\n"
      "'use strict';\n\n"
      "const PageTexts = {\n");
  const auto words = Words();
  for (const std::string& language : magicshop::view::Languages()) {
    const magicshop::view::Translator translate = magicshop::view::TranslatorFor(language);
    std::printf("  %s: {\n", JsString(language).c_str());
    for (const auto& [key, text] : words) {
      std::printf("    %s: %s,\n", JsString(key).c_str(), JsString(translate(text)).c_str());
    }
    std::printf("  },\n");
  }
  std::printf("};\n\n// The how-to-play page in each language: its own, or the Japanese one.\nconst HelpPages = {\n");
  for (const std::string& language : magicshop::view::Languages()) {
    std::printf("  %s: %s,\n", JsString(language).c_str(), JsString(magicshop::view::HelpPage(language)).c_str());
  }
  std::printf("};\n");
  return 0;
}
