#pragma once
// The window's shipped fonts, each cut down to the characters the game can
// show in the languages it draws and built into the program
// (tools/texts/cut_font.py): the Japanese one, and one made for Simplified
// Chinese. Drawn from the program's own memory, a cut costs a fraction of what
// mapping the whole system font does; a character it lacks is drawn by the
// next family in line.
#include <QString>
#include <span>
#include <string_view>

namespace magicshop::qt {

struct BuiltInFont {
  std::string_view shipped;  // the family it stands in for (view/fonts.h)
  const char* resource;      // in the program's resources
  const char* family;        // the cut's own; empty when the program was built without it
};
std::span<const BuiltInFont> BuiltInFonts();

// The cut standing in for the shipped family `shipped`, registered with Qt at
// the first call; empty when the program was built without it, or when
// `shipped` is no shipped family.
QString GameFontFamily(std::string_view shipped);

}  // namespace magicshop::qt
