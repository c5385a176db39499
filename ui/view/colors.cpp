/*
 * Resolves the window definition's colours to 0xRRGGBB numbers from one fixed scheme, without
 * asking the desktop. A system role picks its entry in the scheme, while a fixed colour keeps its
 * own value. Inherit has no colour by itself, so callers must handle an empty result, as
 * TextColorOf does.
 */
#include "ui/view/colors.h"

#include "ui/window_definition.h"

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
  };
  return kScheme;
}

std::optional<std::uint32_t> ResolveColor(const Color& color) {
  const SystemScheme& scheme = ClassicScheme();
  switch (color.role) {
    case ColorRole::Inherit: return std::nullopt;
    // Bits above the low 24 are dropped: 0xFF123456 becomes 0x123456.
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
  const Color& own = look.fontColor.role != ColorRole::Inherit ? look.fontColor : WindowForm().look.fontColor;
  // Empty only when control and window both inherit; the scheme's window text, 0x000000, then
  // stands in.
  return ResolveColor(own).value_or(ClassicScheme().windowText);
}

}  // namespace magicshop::view
