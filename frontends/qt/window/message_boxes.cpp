#include "frontends/qt/window/message_boxes.h"

#include <QIcon>
#include <QPushButton>

#include "frontends/qt/window/classic_look.h"

namespace magicshop::qt {

namespace {
// Some styles decorate dialog buttons with icons; these carry words only.
QPushButton* AddButton(QMessageBox& box, const QString& text, QMessageBox::ButtonRole role) {
  QPushButton* button = box.addButton(text, role);
  button->setIcon(QIcon());
  return button;
}
}  // namespace

bool AskYesNoBox(QWidget* parent, const QString& caption, const QString& text, const QString& yes_text,
                 const QString& no_text) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, parent);
  box.setPalette(ClassicPalette());  // a box is a window of its own: nothing passes on to it
  QPushButton* yes = AddButton(box, yes_text, QMessageBox::YesRole);
  QPushButton* no = AddButton(box, no_text, QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

QMessageBox* OpenErrorBox(QWidget* parent, const QString& caption, const QString& text,
                          std::function<void()> closed, const QString& close_text) {
  auto* box = new QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::NoButton, parent);
  box->setPalette(ClassicPalette());
  QPushButton* ok = AddButton(*box, close_text, QMessageBox::AcceptRole);
  box->setDefaultButton(ok);
  box->setEscapeButton(ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  QObject::connect(box, &QMessageBox::finished, box, [closed = std::move(closed)] {
    if (closed) closed();
  });
  box->open();
  return box;
}

}  // namespace magicshop::qt
