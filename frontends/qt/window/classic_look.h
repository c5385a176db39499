#pragma once
// The view layer's fonts and classic colours as Qt fonts and palettes. Every
// widget of the window gets its colours from here, never from the desktop's
// theme, so a dark or accented desktop changes nothing.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <cstdint>
#include <string_view>

#include "game/form/controls.h"

namespace magicshop::qt {

QColor ToQColor(std::uint32_t rgb);

// The control's font in the game's `language`: the resolved families, then
// the toolkit's sans-serif.
QFont FontOf(const Look& look, std::string_view language);

// `font` as large as the game's `scale` makes it (1: as it is), by pixels or
// by points, whichever it is given in.
QFont ScaledFont(QFont font, double scale);

// A language with fonts of its own (view::OwnFamilies) draws the boxes, the
// hints and the help page in them too, at the system's sizes; the others
// keep the system's font there.
void UseLanguageFonts(std::string_view language);

// The classic scheme for every role the toolkit's own controls paint with
// (button faces, list boxes, bars, the radio buttons' indicators), the same in
// every colour group but for disabled captions, which are grey.
QPalette ClassicPalette();

// A caption colour for the enabled states only: a disabled control keeps the
// scheme's grey caption, whatever colour it has when enabled.
void SetCaptionColor(QPalette& palette, QPalette::ColorRole role, std::uint32_t rgb);

}  // namespace magicshop::qt
