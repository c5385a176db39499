#include "frontends/qt/window/keyboard.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPen>

#include "frontends/qt/window/classic_look.h"

namespace magicshop::qt {

std::optional<view::Key> KeyOf(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Tab: return event.modifiers() & Qt::ShiftModifier ? view::Key::BackTab : view::Key::Tab;
    case Qt::Key_Backtab: return view::Key::BackTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return view::Key::Enter;
    case Qt::Key_Space: return view::Key::Space;
    case Qt::Key_Up: return view::Key::Up;
    case Qt::Key_Down: return view::Key::Down;
    case Qt::Key_Left: return view::Key::Left;
    case Qt::Key_Right: return view::Key::Right;
    default: return std::nullopt;
  }
}

void FocusRing::Follow(QWidget* target, const view::FocusRing& ring) {
  target_ = target;
  ring_ = ring;
  Refresh();
}

void FocusRing::Refresh() {
  if (target_ == nullptr || !target_->isVisible()) {
    hide();
    return;
  }
  if (parentWidget() != target_->parentWidget()) setParent(target_->parentWidget());
  setGeometry(target_->geometry().adjusted(-kMargin, -kMargin, kMargin, kMargin));
  raise();
  show();
  update();
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int edge = kMargin + ring_.inset;
  const QRect outline = rect().adjusted(edge, edge, -edge - 1, -edge - 1);
  // Dark under light dots: one of the two shows on any background.
  painter.setPen(QPen(ToQColor(ring_.dark), 1));
  painter.drawRect(outline);
  QPen dots(ToQColor(ring_.light), 1, Qt::CustomDashLine);
  dots.setDashPattern({1, 1});
  painter.setPen(dots);
  painter.drawRect(outline);
}

}  // namespace magicshop::qt
