#pragma once
// Messages of the program's start that end it or warn: one line on standard
// error for a terminal or a log, and the same in a box for the player.
#include <QString>

namespace magicshop::qt {

enum class StartBox { kError, kWarning };

// Shows the box (modal, no parent) after writing "magicshop: <text>" on one
// line to standard error.
void TellPlayer(StartBox kind, const QString& title, const QString& text);

}  // namespace magicshop::qt
