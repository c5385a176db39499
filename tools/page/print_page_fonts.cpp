// Prints the page's style sheet of the window's fonts (page_fonts.css): the
// families every control asks for, in the order the program resolves them,
// as the CSS variable --game-fonts that the page's own text uses too.
#include <cstdio>
#include <string_view>

#include "game/form/window_definition.h"
#include "view/fonts.h"

int main() {
  std::printf(
      "/* The window's font families, printed by the build from the program's\n"
      "   list (tools/page/print_page_fonts.cpp); do not edit. */\n"
      ":root { --game-fonts:");
  for (const std::string_view family : magicshop::view::ResolveFont(magicshop::WindowForm().look).families) {
    std::printf(" \"%.*s\",", static_cast<int>(family.size()), family.data());
  }
  std::printf(" sans-serif; }\n");
  return 0;
}
