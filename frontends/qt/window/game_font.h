#pragma once
// The window's Japanese font, cut down to the characters the game can show
// and built into the program (tools/texts/cut_font.py). Drawn from the
// program's own memory, it costs a fraction of what mapping the whole system
// font does; a character it lacks is drawn by the next family in line.
#include <QString>

namespace magicshop::qt {

// The cut's family, registered with Qt at the first call; empty when the
// program was built without it.
QString GameFontFamily();

}  // namespace magicshop::qt
