#pragma once
// The keyboard on the Qt window: which keys go to the session, and the focus
// rectangle drawn on the control that has the focus.
#include <QFocusFrame>
#include <optional>

#include "view/focus.h"

class QKeyEvent;

namespace magicshop::qt {

// The window's key for a key press; nothing for keys the game does not take
// (and for any key held with Ctrl or Alt).
std::optional<view::Key> KeyOf(const QKeyEvent& event);

// The dotted outline on the focused control. A QFocusFrame only so that Qt
// keeps it out of what screen readers are told; it follows the control the
// window names, not Qt's own focus.
class FocusRing : public QFocusFrame {
 public:
  explicit FocusRing(QWidget* parent) : QFocusFrame(parent) {}
  // Around (or inside) `target` as its kind wants it; null hides it.
  void Follow(QWidget* target, const view::FocusRing& ring);
  // The target moved, was resized or was shown.
  void Refresh();
  // Its outline and room as thick as the game's scale makes a pixel.
  void SetScale(double scale);
  QWidget* Target() const { return target_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  static constexpr int kMargin = 2;  // room outside the control for an outline drawn around it
  int Scaled(int pixels) const;
  double scale_ = 1;
  QWidget* target_ = nullptr;
  view::FocusRing ring_;
};

}  // namespace magicshop::qt
