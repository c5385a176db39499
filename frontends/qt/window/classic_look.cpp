/*
 * Turns the view's colors, font specs and system scheme into Qt's QColor, QFont and QPalette. Both
 * font paths go through FamiliesOf, so the application's default font and a single control's font
 * prefer the built-in cuts in the same way.
 */
#include "frontends/qt/window/classic_look.h"

#include <QApplication>
#include <QStringList>
#include <cmath>
#include <span>

#include "view/colors.h"
#include "frontends/qt/window/game_font.h"
#include "view/fonts.h"

namespace magicshop::qt {

// Red is in the high byte: 0x102030 gives 16, 32, 48. Bits above the lower 24 are ignored.
QColor ToQColor(std::uint32_t rgb) {
  return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
}

namespace {

// Order matters, since Qt takes the first family that fits and turns to later ones for missing
// characters.
QStringList FamiliesOf(std::span<const std::string_view> resolved) {
  QStringList families;
  for (std::string_view family : resolved) {
    // The built-in cut of a shipped family comes before the system's whole one.
    if (const QString cut = GameFontFamily(family); !cut.isEmpty()) families << cut;
    families << QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
  }
  return families;
}

}  // namespace

// The system font is captured on the first call, so that call must come before anything else
// changes the application's font.
void UseLanguageFonts(std::string_view language) {
  // Each language starts again from the system's font: one chosen before
  // leaves no families of its own behind.
  static const QFont system = QApplication::font();
  const std::span<const std::string_view> own = view::OwnFamilies(language);
  if (own.empty()) {
    // Skipped when nothing differs, since setting the font sends change events to widgets.
    if (QApplication::font() != system) QApplication::setFont(system);
    return;
  }
  QFont font = system;
  // The language's families go in front and the system's stay behind them as a fallback.
  font.setFamilies(FamiliesOf(own) << font.families() << font.family());
  QApplication::setFont(font);
}

QFont ScaledFont(QFont font, double scale) {
  if (scale == 1) return font;
  // A font has either a pixel or a point size; pixelSize() is -1 for one set in points. Pixels are
  // whole, so 13 at scale 1.5 is 19.5 and becomes 20, while points keep their fraction.
  if (font.pixelSize() > 0) {
    font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
  } else {
    font.setPointSizeF(font.pointSizeF() * scale);
  }
  return font;
}

QFont FontOf(const Look& look, std::string_view language) {
  const view::FontSpec spec = view::ResolveFont(look, language);
  QStringList families = FamiliesOf(spec.families);
  // A generic last resort when none of the resolved families is installed.
  families << QStringLiteral("Sans Serif");
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(spec.pixelHeight);
  font.setBold(spec.bold);
  return font;
}

// Leaves the Disabled group alone, so a disabled control keeps its gray caption.
void SetCaptionColor(QPalette& palette, QPalette::ColorRole role, std::uint32_t rgb) {
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) palette.setColor(group, role, ToQColor(rgb));
}

QPalette ClassicPalette() {
  const view::SystemScheme& scheme = view::ClassicScheme();
  const struct {
    QPalette::ColorRole role;
    std::uint32_t rgb;
  } roles[] = {
      {QPalette::Window, scheme.buttonFace},
      {QPalette::WindowText, scheme.windowText},
      {QPalette::Base, scheme.windowBackground},
      {QPalette::AlternateBase, scheme.windowBackground},
      {QPalette::Text, scheme.windowText},
      {QPalette::PlaceholderText, scheme.grayText},
      {QPalette::Button, scheme.buttonFace},
      {QPalette::ButtonText, scheme.buttonText},
      {QPalette::BrightText, scheme.buttonHighlight},
      {QPalette::Light, scheme.buttonHighlight},
      {QPalette::Midlight, scheme.buttonFace},
      {QPalette::Mid, scheme.buttonShadow},
      {QPalette::Dark, scheme.buttonShadow},
      {QPalette::Shadow, scheme.darkShadow},
      {QPalette::Highlight, scheme.highlight},
      {QPalette::HighlightedText, scheme.highlightText},
      {QPalette::ToolTipBase, scheme.tooltipBackground},
      {QPalette::ToolTipText, scheme.windowText},
      {QPalette::Link, scheme.highlight},
      {QPalette::LinkVisited, scheme.highlight},
  };
  QPalette palette;
  // Without a group, setColor fills Active, Inactive and Disabled alike. The gray captions below
  // must therefore come afterwards, or this loop would overwrite them.
  for (const auto& entry : roles) palette.setColor(entry.role, ToQColor(entry.rgb));
  for (QPalette::ColorRole caption : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
    palette.setColor(QPalette::Disabled, caption, ToQColor(scheme.grayText));
  }
  return palette;
}

}  // namespace magicshop::qt
