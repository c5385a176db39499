#pragma once
// The window's two kinds of message box: the question with "はい" and "いいえ"
// (or their translations), and the error box that leaves the game running
// beneath it.
#include <QMessageBox>
#include <QString>
#include <functional>

#include "view/box_words.h"

namespace magicshop::qt {

// The captions of the question's buttons and of the error box's one button.
inline const QString kYesText = QString::fromUtf8(view::kYesWord);
inline const QString kNoText = QString::fromUtf8(view::kNoWord);
inline const QString kCloseText = QString::fromUtf8(view::kOkWord);

// Modal question without icons; Enter answers "はい", Esc (or closing the box)
// "いいえ". True for "はい". Timers keep firing while it waits.
bool AskYesNoBox(QWidget* parent, const QString& caption, const QString& text, const QString& yes_text = kYesText,
                 const QString& no_text = kNoText);

// Opens the error box over `parent` and returns at once: the box blocks the
// window's input, not its timers. `closed` runs once the player has closed it;
// the box deletes itself then.
QMessageBox* OpenErrorBox(QWidget* parent, const QString& caption, const QString& text,
                          std::function<void()> closed, const QString& close_text = kCloseText);

}  // namespace magicshop::qt
