#include "frontends/qt/window/message_boxes.h"

#include <QApplication>
#include <QIcon>
#include <QPushButton>
#include <vector>

#include "frontends/qt/window/classic_look.h"
#include "view/box_keys.h"

namespace magicshop::qt {

QString Untranslated(std::string_view word) {
  return QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
}

namespace {

// The box's buttons as the view lists them, the focus and Esc on the ones it
// names; Enter presses the button that has the focus, as Qt's boxes do. Some
// styles decorate dialog buttons with icons; these carry words only.
std::vector<QPushButton*> AddButtons(QMessageBox& box, view::BoxKind kind, const BoxWords& words) {
  const view::BoxButtons& buttons = view::ButtonsOf(kind);
  std::vector<QPushButton*> added;
  for (std::size_t i = 0; i < buttons.words.size(); ++i) {
    // The roles only keep the style from reordering the buttons.
    const QMessageBox::ButtonRole role = buttons.words.size() == 1 ? QMessageBox::AcceptRole
                                         : i == buttons.escape     ? QMessageBox::NoRole
                                                                   : QMessageBox::YesRole;
    QPushButton* button = box.addButton(words(buttons.words[i]), role);
    button->setIcon(QIcon());
    added.push_back(button);
  }
  box.setDefaultButton(added[buttons.focused]);
  box.setEscapeButton(added[buttons.escape]);
  return added;
}

}  // namespace

bool AskYesNoBox(QWidget* parent, const QString& caption, const QString& text, const BoxWords& words,
                 double scale) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, parent);
  box.setPalette(ClassicPalette());  // a box is a window of its own: nothing passes on to it
  if (scale != 1) box.setFont(ScaledFont(QApplication::font(&box), scale));
  const std::vector<QPushButton*> buttons = AddButtons(box, view::BoxKind::Question, words);
  box.exec();
  return box.clickedButton() == buttons[view::kYesButton];
}

QMessageBox* OpenErrorBox(QWidget* parent, const QString& caption, const QString& text,
                          std::function<void()> closed, const BoxWords& words, double scale) {
  auto* box = new QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::NoButton, parent);
  box->setPalette(ClassicPalette());
  if (scale != 1) box->setFont(ScaledFont(QApplication::font(box), scale));
  AddButtons(*box, view::BoxKind::Error, words);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  QObject::connect(box, &QMessageBox::finished, box, [closed = std::move(closed)] {
    if (closed) closed();
  });
  box->open();
  return box;
}

}  // namespace magicshop::qt
