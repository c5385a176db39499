/*
 * Answers a style's pixel measures at the game's scale. Each query goes first to the application's
 * kind of style, and the measures listed in the switch are then multiplied by the scale last given
 * to SetScale.
 */
#include "frontends/qt/window/scaled_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <cmath>

namespace magicshop::qt {

// A style of the same kind as the application's, owned by this proxy.
ScaledStyle::ScaledStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  const int measure = QProxyStyle::pixelMetric(metric, option, widget);
  switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_RadioButtonLabelSpacing:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_DefaultFrameWidth:
    case PM_ButtonMargin:
    case PM_ButtonDefaultIndicator:
    case PM_FocusFrameHMargin:
    case PM_FocusFrameVMargin:
    case PM_ProgressBarChunkWidth:
      // Rounds to the nearest whole pixel, halves upward: a measure of 13 at scale 1.5 gives 19.5,
      // so 20.
      return static_cast<int>(std::lround(measure * scale_));
    default:
      return measure;
  }
}

}  // namespace magicshop::qt
