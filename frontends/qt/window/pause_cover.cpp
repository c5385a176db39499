#include "frontends/qt/window/pause_cover.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace magicshop::qt {

namespace {

// At the game's own size: a title that reads from across the room, a line
// under it as large as the game's largest captions.
constexpr int kPausedPixels = 40;
constexpr int kResumePixels = 16;
constexpr int kGap = 12;
// The game stays visible beneath, dimmed enough for white words to read.
constexpr int kDimAlpha = 170;

}  // namespace

PauseCover::PauseCover(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("paused"));
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

void PauseCover::SetWords(const QString& paused, const QString& resume, const QFont& font, double scale) {
  paused_ = paused;
  resume_ = resume;
  font_ = font;
  scale_ = scale;
  setAccessibleName(paused);
  setAccessibleDescription(resume);
  update();
}

void PauseCover::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0, 0, 0, kDimAlpha));
  QFont large = font_;
  large.setBold(true);
  large.setPixelSize(static_cast<int>(std::lround(kPausedPixels * scale_)));
  QFont small = font_;
  small.setBold(false);
  small.setPixelSize(static_cast<int>(std::lround(kResumePixels * scale_)));
  const int large_height = QFontMetrics(large).height();
  const int small_height = QFontMetrics(small).height();
  const int gap = static_cast<int>(std::lround(kGap * scale_));
  int top = (height() - large_height - gap - small_height) / 2;
  painter.setPen(Qt::white);
  painter.setFont(large);
  painter.drawText(QRect(0, top, width(), large_height), Qt::AlignCenter, paused_);
  top += large_height + gap;
  painter.setFont(small);
  painter.drawText(QRect(0, top, width(), small_height), Qt::AlignCenter, resume_);
}

void PauseCover::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (clicked) clicked();
}

}  // namespace magicshop::qt
