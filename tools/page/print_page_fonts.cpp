// Prints the page's style sheet of the window's fonts (page_fonts.css): the
// families every control asks for, in the order the program resolves them,
// as the CSS variable --game-fonts that the page's own text uses too, and the
// shipped family the page's other words draw in (--page-font); a language
// with families of its own has them under its tag (zh_CN as :lang(zh-CN)),
// which the page gives its document.
#include <cstdio>
#include <string>
#include <string_view>

#include "view/fonts.h"

namespace {

void PrintVariables(std::span<const std::string_view> families) {
  std::printf(" --game-fonts:");
  for (const std::string_view family : families) {
    std::printf(" \"%.*s\",", static_cast<int>(family.size()), family.data());
  }
  const std::string_view page = magicshop::view::ShippedFamilyOf(families);
  std::printf(" sans-serif; --page-font: \"%.*s\", sans-serif; }\n", static_cast<int>(page.size()), page.data());
}

}  // namespace

int main() {
  std::printf(
      "/* The window's font families, printed by the build from the program's\n"
      "   list (tools/page/print_page_fonts.cpp); do not edit. */\n");
  for (const magicshop::view::LanguageFonts& fonts : magicshop::view::FontsByLanguage()) {
    std::string tag(fonts.language);
    for (char& c : tag) {
      if (c == '_') c = '-';
    }
    if (tag.empty()) {
      std::printf(":root {");
    } else {
      std::printf(":root:lang(%s) {", tag.c_str());
    }
    PrintVariables(fonts.families);
  }
  return 0;
}
