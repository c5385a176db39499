/*
 * Works out four spots round the control and takes the first that passes both tests, then the
 * first that is only clear of the kept area, so staying on the screen gives way first.
 */
#include "view/hint_place.h"

#include <algorithm>
#include <array>

namespace magicshop::view {

HintSpot PlaceHint(const Area& control, HintSize size, const Area& screen, const std::optional<Area>& kept) {
  const double g = kHintGap;
  const double w = size.width;
  const double h = size.height;
  // Level with the control, moved in from the screen's far edge, then from its near one.
  const double left = std::max(screen.left + g, std::min(control.left, screen.right - w - g));
  // On a screen 100 high, a 30 high hint for a control at top 90 starts at 66. The outer max wins
  // when the hint is too tall.
  const double top = std::max(screen.top + g, std::min(control.top, screen.bottom - h - g));
  const std::array<HintSpot, 4> spots = {{
      {left, control.bottom + g},
      {left, control.top - h - g},
      {control.right + g, top},
      {control.left - w - g, top},
  }};
  const auto fits = [&](const HintSpot& p) {
    return p.left >= screen.left && p.top >= screen.top && p.left + w <= screen.right && p.top + h <= screen.bottom;
  };
  const auto clear = [&](const HintSpot& p) {
    // Edges that merely touch count as clear.
    return !kept || p.left + w <= kept->left || p.left >= kept->right || p.top + h <= kept->top ||
           p.top >= kept->bottom;
  };
  for (const HintSpot& p : spots) {
    if (fits(p) && clear(p)) return p;
  }
  for (const HintSpot& p : spots) {
    if (clear(p)) return p;
  }
  return spots[0];
}

}  // namespace magicshop::view
