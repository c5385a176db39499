/*
 * Turns the window definition's fonts and colours into Qt values. A control's look first falls
 * back to the window's where it sets nothing, and then a colour role is looked up in the
 * application palette. That palette is read at each call, so colours handed out earlier do not
 * follow a later palette change.
 */
#include "ui/qt/look.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStringList>

#include "ui/window_definition.h"

namespace magicshop::qt {

QFont WindowFont(int pixel_height, bool bold) {
  QFont font;
  // IPAPGothic has the same metrics as the defined family, so text keeps its
  // width where that family is missing.
  font.setFamilies({QString::fromUtf8(WindowForm().fontFamily.data(), WindowForm().fontFamily.size()),
                    QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                    QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Droid Sans Fallback"),
                    QStringLiteral("Sans Serif")});
  // Qt takes only sizes above 0 here, so a look's height of 0 must go through FontHeightOf first.
  font.setPixelSize(pixel_height);
  font.setBold(bold);
  return font;
}

QColor ResolveColor(const Color& color) {
  const QPalette palette = QGuiApplication::palette();
  switch (color.role) {
    case ColorRole::Inherit: return {};
    case ColorRole::Fixed:
      // Red is the high byte of the low 24 bits: 0x008080 gives 0, 128, 128.
      return QColor(static_cast<int>((color.rgb >> 16) & 0xFF), static_cast<int>((color.rgb >> 8) & 0xFF),
                    static_cast<int>(color.rgb & 0xFF));
    case ColorRole::WindowBackground: return palette.color(QPalette::Base);
    case ColorRole::WindowText: return palette.color(QPalette::Text);
    case ColorRole::TooltipBackground: return palette.color(QPalette::ToolTipBase);
    case ColorRole::MenuBackground: return palette.color(QPalette::Window);
    // Qt has no desktop role; the classic desktop colour is the accent blue.
    case ColorRole::DesktopBackground: return palette.color(QPalette::Highlight);
    case ColorRole::WindowFrame: return palette.color(QPalette::Shadow);
  }
  return {};
}

int FontHeightOf(const Look& look) { return look.fontHeight != 0 ? look.fontHeight : WindowForm().look.fontHeight; }

QColor FontColorOf(const Look& look) {
  // If the window's font colour is Inherit too, the result is an invalid QColor.
  return ResolveColor(look.fontColor.role != ColorRole::Inherit ? look.fontColor : WindowForm().look.fontColor);
}

}  // namespace magicshop::qt
