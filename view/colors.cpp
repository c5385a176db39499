/*
 * Turns the window definition's colours into plain 0xRRGGBB numbers, with one fixed scheme
 * standing in for the system's. ResolveColor does the lookup and answers nothing for an inherited
 * colour, so the functions that build on it each bring their own fallback. The bevel is the only
 * colour computed rather than looked up. Nothing here changes after it is built, so calls may come
 * in any order.
 */
#include "view/colors.h"

#include <algorithm>
#include <cmath>

#include "game/form/window_definition.h"

namespace magicshop::view {

const SystemScheme& ClassicScheme() {
  // Static, so the returned reference stays valid for the whole run.
  static constexpr SystemScheme kScheme = {
      .windowBackground = 0xFFFFFF,
      .windowText = 0x000000,
      .tooltipBackground = 0xFFFFE1,
      .menuBackground = 0xC0C0C0,
      .desktopBackground = 0x008080,
      .windowFrame = 0x000000,
      .buttonFace = 0xC0C0C0,
      .buttonText = 0x000000,
      .buttonHighlight = 0xFFFFFF,
      .buttonShadow = 0x808080,
      .darkShadow = 0x000000,
      .grayText = 0x808080,
      .highlight = 0x000080,
      .highlightText = 0xFFFFFF,
      .buttonLight = 0xDFDFDF,
      .activeCaption = 0x000080,
      .captionText = 0xFFFFFF,
  };
  return kScheme;
}

std::vector<NamedColor> SchemeColors() {
  const SystemScheme& s = ClassicScheme();
  // The last entry comes from the window's definition, not the scheme, and falls back to the
  // button face when the window names no background.
  return {
      {"window-background", s.windowBackground}, {"window-text", s.windowText},
      {"tooltip-background", s.tooltipBackground}, {"menu-background", s.menuBackground},
      {"desktop-background", s.desktopBackground}, {"window-frame", s.windowFrame},
      {"button-face", s.buttonFace}, {"button-text", s.buttonText},
      {"button-highlight", s.buttonHighlight}, {"button-shadow", s.buttonShadow},
      {"dark-shadow", s.darkShadow}, {"gray-text", s.grayText},
      {"highlight", s.highlight}, {"highlight-text", s.highlightText},
      {"button-light", s.buttonLight}, {"active-caption", s.activeCaption},
      {"caption-text", s.captionText},
      {"form-background", ResolveColor(WindowForm().look.background).value_or(s.buttonFace)},
  };
}

namespace {

// Scales the HSV value of `rgb` by `factor`; a value pushed past full takes
// the excess out of the saturation, so a bright colour turns towards white.
std::uint32_t ScaleValue(std::uint32_t rgb, double factor) {
  const double r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  const double max = std::max({r, g, b}), min = std::min({r, g, b});
  double value = max / 255.0;
  // Black has no saturation; the test avoids dividing by zero.
  double saturation = max > 0 ? (max - min) / max : 0;
  double hue = 0;  // in sixths of the circle
  // A grey has no hue, and max - min would be a zero divisor.
  if (max > min) {
    if (max == r) {
      hue = (g - b) / (max - min);
    } else if (max == g) {
      hue = 2 + (b - r) / (max - min);
    } else {
      hue = 4 + (r - g) / (max - min);
    }
    // Negative when red leads and blue exceeds green; a full turn brings it back to the range the
    // switch expects.
    if (hue < 0) hue += 6;
  }
  value *= factor;
  if (value > 1) {
    // Pure red times 1.5 has value 1.5: the excess 0.5 halves the saturation, giving 0xFF8080.
    saturation = std::max(0.0, saturation - (value - 1));
    value = 1;
  }
  const double chroma = value * saturation;
  const double x = chroma * (1 - std::fabs(std::fmod(hue, 2) - 1));
  double rgb_out[3] = {0, 0, 0};
  switch (static_cast<int>(hue) % 6) {
    case 0: rgb_out[0] = chroma, rgb_out[1] = x; break;
    case 1: rgb_out[0] = x, rgb_out[1] = chroma; break;
    case 2: rgb_out[1] = chroma, rgb_out[2] = x; break;
    case 3: rgb_out[1] = x, rgb_out[2] = chroma; break;
    case 4: rgb_out[0] = x, rgb_out[2] = chroma; break;
    default: rgb_out[0] = chroma, rgb_out[2] = x; break;
  }
  // The part common to all three channels; adding it back restores the value.
  const double base = value - chroma;
  std::uint32_t out = 0;
  for (double channel : rgb_out) {
    // Red goes in first and is shifted up twice, ending in the top byte.
    out = (out << 8) | static_cast<std::uint32_t>(std::lround(std::clamp((channel + base) * 255.0, 0.0, 255.0)));
  }
  return out;
}

}  // namespace

Bevel PanelBevel(const Look& look) {
  // An inherited background is not looked up in the parent. For the face 0xC0C0C0 the edges are
  // 0xFFFFFF and 0x787878 (192 / 1.6 = 120).
  const std::uint32_t face = ResolveColor(look.background).value_or(ClassicScheme().buttonFace);
  return Bevel{ScaleValue(face, 1.5), ScaleValue(face, 1 / 1.6)};
}

std::optional<std::uint32_t> ResolveColor(const Color& color) {
  const SystemScheme& scheme = ClassicScheme();
  switch (color.role) {
    case ColorRole::Inherit: return std::nullopt;
    // Drops anything above the 24 colour bits.
    case ColorRole::Fixed: return color.rgb & 0xFFFFFFu;
    case ColorRole::WindowBackground: return scheme.windowBackground;
    case ColorRole::WindowText: return scheme.windowText;
    case ColorRole::TooltipBackground: return scheme.tooltipBackground;
    case ColorRole::MenuBackground: return scheme.menuBackground;
    case ColorRole::DesktopBackground: return scheme.desktopBackground;
    case ColorRole::WindowFrame: return scheme.windowFrame;
  }
  return std::nullopt;
}

std::uint32_t TextColorOf(const Look& look) {
  // Inheritance goes straight to the window, past any panel between; if the window inherits too,
  // the scheme's text colour is used.
  const Color& own = look.fontColor.role != ColorRole::Inherit ? look.fontColor : WindowForm().look.fontColor;
  return ResolveColor(own).value_or(ClassicScheme().windowText);
}

}  // namespace magicshop::view
