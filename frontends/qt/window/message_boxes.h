#pragma once
// The window's two kinds of message box, in Japanese whatever the locale: the
// question with "はい" and "いいえ", and the error box that leaves the game
// running beneath it.
#include <QMessageBox>
#include <QString>
#include <functional>

namespace magicshop::qt {

// The captions of the question's buttons and of the error box's one button.
inline const QString kYesText = QStringLiteral("はい");
inline const QString kNoText = QStringLiteral("いいえ");
inline const QString kCloseText = QStringLiteral("OK");

// Modal question without icons; Enter answers "はい", Esc (or closing the box)
// "いいえ". True for "はい". Timers keep firing while it waits.
bool AskYesNoBox(QWidget* parent, const QString& caption, const QString& text);

// Opens the error box over `parent` and returns at once: the box blocks the
// window's input, not its timers. `closed` runs once the player has closed it;
// the box deletes itself then.
QMessageBox* OpenErrorBox(QWidget* parent, const QString& caption, const QString& text,
                          std::function<void()> closed);

}  // namespace magicshop::qt
