#pragma once
// Without a font that has the game's characters every text is an empty box and
// nothing says why; this finds that out at start and says which package helps.
#include <QString>

namespace magicshop::qt {

// Whether one installed font has every character of `text` (fontconfig, the
// same configuration Qt reads).
bool SomeFontCovers(const QString& text);

// Checks the title's text; when no font covers it, writes the package that
// provides one to standard error and shows it once in a box in English, which
// the fonts any system has can show.
void WarnIfNoJapaneseFont();

}  // namespace magicshop::qt
