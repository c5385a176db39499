#pragma once
// The window's fonts, resolved once for every front end, by the game's
// language: the defined family, then fonts with its metrics, then any
// Japanese font the machine has; a language whose script needs other glyph
// forms (Simplified Chinese) puts a font made for it first.
#include <span>
#include <string_view>

#include "game/form/controls.h"

namespace magicshop::view {

struct FontSpec {
  std::span<const std::string_view> families;  // to try in order
  int pixelHeight;
  bool bold;
};

// `language` is one of Languages(); any other draws as Japanese does.
FontSpec ResolveFont(const Look& look, std::string_view language);

// The families shipped with the game where they may be missing (the web page
// carries them as web fonts, the desktop builds in a cut of each): the
// Japanese one has the defined family's metrics and draws every language but
// those with a font of their own.
inline constexpr std::string_view kShippedFamily = "IPAPGothic";
inline constexpr std::string_view kShippedChineseFamily = "Noto Sans CJK SC";

// The family lists by language: the first, with no language, is every
// language's without a list of its own.
struct LanguageFonts {
  std::string_view language;  // "zh_CN"; empty for the rest
  std::span<const std::string_view> families;
};
std::span<const LanguageFonts> FontsByLanguage();

// The families of a language with a list of its own (its glyph forms differ
// from Japanese), which its boxes and hints draw in too; none for the rest,
// which draw those in the system's own font.
std::span<const std::string_view> OwnFamilies(std::string_view language);

// The first shipped family of a language's list: the one its texts draw in
// wherever the system has none of the families before it.
std::string_view ShippedFamilyOf(std::span<const std::string_view> families);

}  // namespace magicshop::view
