#include "frontends/qt/window/control_widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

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
    image_ = ImageOf(view::DrawingFor(*picture_, devicePixelRatioF()), *picture_);
  } else {
    image_ = QImage();
  }
  update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  // The screen's pixel ratio and any scaling of the game's window above it.
  const double ratio = painter.deviceTransform().m11();
  const Picture& drawing = view::DrawingFor(*picture_, ratio);
  if (image_.constBits() != drawing.Rgb.data()) image_ = ImageOf(drawing, *picture_);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(0, 0, picture_->Width, picture_->Height), image_);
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

void PanelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect();
  painter.setPen(lit_);
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(shade_);
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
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
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};

}  // namespace

GameListBox::GameListBox(int item_height, QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new FixedHeightDelegate(item_height, this));
  setUniformItemSizes(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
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
