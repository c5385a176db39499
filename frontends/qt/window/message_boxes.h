#pragma once
// The window's two kinds of message box: the question with "はい" and "いいえ"
// (or their translations), and the error box that leaves the game running
// beneath it. Their buttons and keys are view/box_keys.h's.
#include <QMessageBox>
#include <QString>
#include <functional>
#include <string_view>

namespace magicshop::qt {

// A box's word in the window's language; as it is, by default.
using BoxWords = std::function<QString(std::string_view)>;
QString Untranslated(std::string_view word);

// Modal question without icons. True for "はい". Timers keep firing while it
// waits. Its text is as large as the game's `scale` makes it.
bool AskYesNoBox(QWidget* parent, const QString& caption, const QString& text, const BoxWords& words = Untranslated,
                 double scale = 1);

// Opens the error box over `parent` and returns at once: the box blocks the
// window's input, not its timers. `closed` runs once the player has closed it;
// the box deletes itself then.
QMessageBox* OpenErrorBox(QWidget* parent, const QString& caption, const QString& text,
                          std::function<void()> closed, const BoxWords& words = Untranslated, double scale = 1);

}  // namespace magicshop::qt
