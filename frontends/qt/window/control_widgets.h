#pragma once
// The few widgets Qt lacks in the shape the game's controls need.
#include <QListWidget>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <memory>

#include "game/form/platform.h"

namespace magicshop::qt {

// An image: its picture at its own size times the game's scale from the
// top-left corner, clipped to the widget (scaled smoothly by the game's scale
// and the screen's density).
class ImageWidget : public QWidget {
 public:
  using QWidget::QWidget;
  void SetPicture(std::shared_ptr<const Picture> picture);
  void SetScale(double scale);
  // The drawing painted last: the picture's own, or its larger one on a dense
  // screen or a scaled game, with its device pixel ratio.
  const QImage& Shown() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::shared_ptr<const Picture> picture_;  // owns the pixels image_ points at
  QImage image_;
  double scale_ = 1;
};

// A panel: its background, a raised one-pixel bevel and its caption centred.
class PanelWidget : public QWidget {
 public:
  using QWidget::QWidget;
  void SetCaption(const QString& caption);
  // The lit (top, left) and shaded (bottom, right) edges' colours.
  void SetBevel(const QColor& lit, const QColor& shade);
  // The bevel as thick as the game's scale makes a pixel.
  void SetScale(double scale);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QColor lit_;
  QColor shade_;
  int edge_ = 1;
};

// A radio button that leaves its checked state to the game: a click only
// reports itself, and the game decides which button of the group is on.
class GameRadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void nextCheckState() override {}
};

// A list box whose highlight follows only the game: a press or a
// double-click reports the row under the pointer (-1 when there is none) and
// changes nothing by itself; dragging selects nothing.
class GameListBox : public QListWidget {
 public:
  explicit GameListBox(int item_height, QWidget* parent = nullptr);
  // Lines as high as the game's scale makes the defined height.
  void SetScale(double scale);
  std::function<void(int row)> onClick;
  std::function<void(int row)> onDoubleClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // The keys go to the game; taking the focus, or a typed letter, moves no line.
  void focusInEvent(QFocusEvent* event) override;
  void keyboardSearch(const QString&) override {}

 private:
  int RowAt(const QMouseEvent& event) const;
  int item_height_;
};

}  // namespace magicshop::qt
