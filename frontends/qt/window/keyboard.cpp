/*
 * Translates key presses into the view layer's keys and draws the dotted rectangle on the focused
 * control. The ring is a sibling of its target, not a child, so it can reach past the target's
 * edges. Follow and SetScale both end in Refresh, which takes the target's present geometry;
 * whoever moves, resizes or shows the target has to call it too.
 */
#include "frontends/qt/window/keyboard.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "frontends/qt/window/classic_look.h"

namespace magicshop::qt {

std::optional<view::Key> KeyOf(const QKeyEvent& event) {
  // Shift is let through, since Tab needs it below; Shift with another key gives the same result
  // as the key alone.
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
  // Geometry is relative to the parent, so both must share one. setParent also hides the ring,
  // which is why show() follows.
  if (parentWidget() != target_->parentWidget()) setParent(target_->parentWidget());
  const int margin = Scaled(kMargin);
  setGeometry(target_->geometry().adjusted(-margin, -margin, margin, margin));
  raise();
  show();
  update();
}

int FocusRing::Scaled(int pixels) const { return static_cast<int>(std::lround(pixels * scale_)); }

void FocusRing::SetScale(double scale) {
  scale_ = scale;
  Refresh();
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // At scale 1 with inset 0 the edge is 2, the margin itself, so the line falls on the target's
  // outermost pixels. A positive inset moves it inward.
  const int edge = Scaled(kMargin + ring_.inset);
  const int width = std::max(1, Scaled(1));
  // A pen's line lies on either side of where it is drawn: half of it inward.
  const double inward = (width - 1) / 2.0;
  const QRectF outline = width == 1 ? QRectF(rect().adjusted(edge, edge, -edge - 1, -edge - 1))
                                    : QRectF(rect()).adjusted(edge + inward, edge + inward, -edge - 1 - inward,
                                                              -edge - 1 - inward);
  // Dark under light dots: one of the two shows on any background.
  painter.setPen(QPen(ToQColor(ring_.dark), width));
  painter.drawRect(outline);
  QPen dots(ToQColor(ring_.light), width, Qt::CustomDashLine);
  // Dashes are counted in pen widths, so the dots grow with the scale.
  dots.setDashPattern({1, 1});
  painter.setPen(dots);
  painter.drawRect(outline);
}

}  // namespace magicshop::qt
