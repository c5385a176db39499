#pragma once
// The window's fonts and colours on Qt: the defined font family with its
// stand-ins, pixel heights, and the desktop's palette for the system colours.
#include <QColor>
#include <QFont>

#include "ui/controls.h"

namespace magicshop::qt {

// The defined family first, then fonts with the same metrics, then any CJK font.
QFont WindowFont(int pixel_height, bool bold);

// A fixed colour, or the desktop palette's colour for a system role. Invalid
// for ColorRole::Inherit.
QColor ResolveColor(const Color& color);

// The look a control actually has: a font height of 0 and an inherited font
// colour take the window's.
int FontHeightOf(const Look& look);
QColor FontColorOf(const Look& look);

}  // namespace magicshop::qt
