#pragma once
// The window's fonts, resolved once for every front end: the defined family,
// then fonts with its metrics, then any Japanese font the machine has.
#include <span>
#include <string_view>

#include "game/form/controls.h"

namespace magicshop::view {

struct FontSpec {
  std::span<const std::string_view> families;  // to try in order
  int pixelHeight;
  bool bold;
};

FontSpec ResolveFont(const Look& look);

// The family shipped with the game where it may be missing (the web page
// carries it as a web font): same metrics as the defined one.
inline constexpr std::string_view kShippedFamily = "IPAPGothic";

}  // namespace magicshop::view
