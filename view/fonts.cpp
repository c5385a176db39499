#include "view/fonts.h"

#include <array>

#include "game/form/window_definition.h"

namespace magicshop::view {

namespace {

// The defined family under its Japanese and its English name; IPAPGothic has
// the same metrics, so text keeps its width where those are missing. Each
// front end ends the list with its toolkit's generic sans-serif.
constexpr std::array<std::string_view, 6> kFamilies = {
    "ＭＳ Ｐゴシック", "MS PGothic", kShippedFamily, "IPAGothic", "Noto Sans CJK JP", "Droid Sans Fallback",
};

}  // namespace

FontSpec ResolveFont(const Look& look) {
  return FontSpec{kFamilies, look.fontHeight != 0 ? look.fontHeight : WindowForm().look.fontHeight, look.bold};
}

}  // namespace magicshop::view
