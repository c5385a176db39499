#include "frontends/qt/window/control_widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

#include "view/picture_drawing.h"

namespace magicshop::qt {

namespace {

// The drawing's pixels as an image of the picture's size in points.
QImage ImageOf(const Picture& drawing, const Picture& picture) {
  QImage image(drawing.Rgb.data(), drawing.Width, drawing.Height, drawing.Width * 3, QImage::Format_RGB888);
  image.setDevicePixelRatio(static_cast<qreal>(drawing.Width) / picture.Width);
  return image;
}

}  // namespace

void ImageWidget::SetPicture(std::shared_ptr<const Picture> picture) {
  if (picture == picture_) return;
  picture_ = std::move(picture);
  if (picture_ && picture_->Width > 0 && picture_->Height > 0) {
    image_ = ImageOf(view::DrawingFor(*picture_, scale_ * devicePixelRatioF()), *picture_);
  } else {
    image_ = QImage();
  }
  update();
}

void ImageWidget::SetScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  // The game's scale times the screen's pixel ratio (and any transform above).
  const double ratio = scale_ * painter.deviceTransform().m11();
  const Picture& drawing = view::DrawingFor(*picture_, ratio);
  if (image_.constBits() != drawing.Rgb.data()) image_ = ImageOf(drawing, *picture_);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // A larger drawing, or the game's scale, covers the same place as the
  // picture at its own size times the scale.
  painter.drawImage(QRectF(0, 0, picture_->Width * scale_, picture_->Height * scale_), image_);
}

void PanelWidget::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
}

void PanelWidget::SetBevel(const QColor& lit, const QColor& shade) {
  lit_ = lit;
  shade_ = shade;
  update();
}

void PanelWidget::SetScale(double scale) {
  edge_ = std::max(1, static_cast<int>(std::lround(scale)));
  update();
}

void PanelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect();
  // The shade is drawn last: it takes the corners the two edges share.
  painter.fillRect(0, 0, r.width(), edge_, lit_);
  painter.fillRect(0, 0, edge_, r.height(), lit_);
  painter.fillRect(0, r.height() - edge_, r.width(), edge_, shade_);
  painter.fillRect(r.width() - edge_, 0, edge_, r.height(), shade_);
  if (!caption_.isEmpty()) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(r, Qt::AlignCenter, caption_);
  }
}

namespace {

// Lines as high as the list box defines them, whatever the style would add.
class FixedHeightDelegate : public QStyledItemDelegate {
 public:
  FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
  void SetHeight(int height) { height_ = height; }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};

}  // namespace

GameListBox::GameListBox(int item_height, QWidget* parent) : QListWidget(parent), item_height_(item_height) {
  setItemDelegate(new FixedHeightDelegate(item_height, this));
  setUniformItemSizes(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void GameListBox::SetScale(double scale) {
  static_cast<FixedHeightDelegate*>(itemDelegate())->SetHeight(static_cast<int>(std::lround(item_height_ * scale)));
  doItemsLayout();
}

int GameListBox::RowAt(const QMouseEvent& event) const {
  const QModelIndex index = indexAt(event.position().toPoint());
  return index.isValid() ? index.row() : -1;
}

void GameListBox::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() == Qt::LeftButton && onClick) onClick(RowAt(*event));
}

void GameListBox::focusInEvent(QFocusEvent* event) {
  // Not QAbstractItemView's, which makes the first line current.
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void GameListBox::mouseMoveEvent(QMouseEvent*) {}

void GameListBox::mouseReleaseEvent(QMouseEvent*) {}

void GameListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onDoubleClick) onDoubleClick(RowAt(*event));
}

}  // namespace magicshop::qt
