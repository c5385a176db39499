#pragma once
// The window's colours as plain 0xRRGGBB values, the same on every desktop: the
// fixed colours as defined, and the system colour roles from one classic scheme
// rather than the desktop's theme, so a dark or accented theme changes nothing.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/form/controls.h"

namespace magicshop::view {

// The classic standard scheme's values for the roles the window and the
// toolkit's own controls (buttons, list boxes, bars) use.
struct SystemScheme {
  std::uint32_t windowBackground;  // list boxes' background
  std::uint32_t windowText;
  std::uint32_t tooltipBackground;
  std::uint32_t menuBackground;
  std::uint32_t desktopBackground;
  std::uint32_t windowFrame;
  std::uint32_t buttonFace;
  std::uint32_t buttonText;
  std::uint32_t buttonHighlight;  // the lit edge of a raised face
  std::uint32_t buttonShadow;     // its shaded edge
  std::uint32_t darkShadow;
  std::uint32_t grayText;  // captions of disabled controls
  std::uint32_t highlight;  // a selected list line
  std::uint32_t highlightText;
  std::uint32_t buttonLight;    // the inner lit edge of a raised button
  std::uint32_t activeCaption;  // a box's title bar
  std::uint32_t captionText;
};

const SystemScheme& ClassicScheme();

// Every colour of the scheme by a short name, for a front end that styles by
// name (the web page's CSS variables): one list, so none is written again.
struct NamedColor {
  const char* name;
  std::uint32_t rgb;
};
std::vector<NamedColor> SchemeColors();

// The one-pixel raised bevel of a panel: the face made 1.5 times lighter for
// the lit edges (top, left) and 1.6 times darker for the shaded ones, in HSV
// value as the classic toolkits compute it. The face is the panel's own
// background, or the scheme's button face.
struct Bevel {
  std::uint32_t lit;
  std::uint32_t shade;
};
Bevel PanelBevel(const Look& look);

// A colour of the window's definition; nothing for "take the parent's".
std::optional<std::uint32_t> ResolveColor(const Color& color);

// The colour a control's text has: its own, or the window's font colour.
std::uint32_t TextColorOf(const Look& look);

}  // namespace magicshop::view
