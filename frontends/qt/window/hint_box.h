#pragma once
// A control's hint on the desktop: drawn as Qt draws its tooltips, but placed
// where view/hint_place.h says (beside the control, never over the request
// line) rather than under the mouse.
#include <QLabel>
#include <QTimer>
#include <optional>

namespace magicshop::qt {

class HintBox : public QLabel {
 public:
  HintBox();

  // Shows `text` beside `control`, clear of `kept` (a widget whose text it
  // must not cover), inside the screen's free area; hides itself after a
  // while, as a tooltip does.
  void ShowFor(const QWidget& control, const QString& text, const QWidget* kept);
  const QWidget* Control() const { return control_; }
  // Its text (in the application's font for tooltips, which follows the
  // language) and width as large as the game's scale makes them.
  void SetScale(double scale);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QWidget* control_ = nullptr;
  double scale_ = 1;
  QTimer expiry_;
};

}  // namespace magicshop::qt
