/*
 * Draws a control's hint as a tooltip window and decides its size, its place and how long it
 * stays. ShowFor measures the text, wraps it if it is too wide, has view::PlaceHint choose the
 * spot in global coordinates, and starts the timer that hides the box and forgets the control.
 * SetScale changes the font at once, but the width limit counts from the next ShowFor.
 */
#include "frontends/qt/window/hint_box.h"

#include <QScreen>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "frontends/qt/window/classic_look.h"
#include "view/hint_place.h"

namespace magicshop::qt {

namespace {

// Long enough to read a long hint, as Qt's own tooltips stay.
constexpr int kShownMsPerCharacter = 40;
// The longer of the two times wins: 100 characters give 4000 ms and so stay 10000, while 300
// characters stay 12000.
constexpr int kShownMsAtLeast = 10000;
constexpr int kWidest = 420;  // pixels at the game's own size; a hint no wider reads in one glance

view::Area GlobalArea(const QWidget& widget) {
  const QPoint top_left = widget.mapToGlobal(QPoint(0, 0));
  return {static_cast<double>(top_left.x()), static_cast<double>(top_left.y()),
          static_cast<double>(top_left.x() + widget.width()), static_cast<double>(top_left.y() + widget.height())};
}

// QRect's right() and bottom() lie one pixel inside the far edge, so the edges are computed
// instead: left 0 and width 1920 give 1920, not 1919.
view::Area AreaOf(const QRect& rect) {
  return {static_cast<double>(rect.left()), static_cast<double>(rect.top()),
          static_cast<double>(rect.left() + rect.width()), static_cast<double>(rect.top() + rect.height())};
}

}  // namespace

// As Qt makes its tooltip label: the style's tip panel, palette, font and margin.
HintBox::HintBox() : QLabel(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget) {
  setObjectName("hint");
  setTextFormat(Qt::PlainText);
  setForegroundRole(QPalette::ToolTipText);
  setBackgroundRole(QPalette::ToolTipBase);
  setPalette(QToolTip::palette());
  setFont(QToolTip::font());
  setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
  setFrameStyle(QFrame::NoFrame);
  setAlignment(Qt::AlignLeft);
  setIndent(1);
  // The style gives opacity as 0 to 255, the window takes 0 to 1.
  setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
  expiry_.setSingleShot(true);
  QObject::connect(&expiry_, &QTimer::timeout, this, [this] {
    hide();
    control_ = nullptr;
  });
}

void HintBox::ShowFor(const QWidget& control, const QString& text, const QWidget* kept) {
  control_ = &control;
  setText(text);
  // Wrapping left on by the hint before would make adjustSize measure a wrapped box instead of the
  // one-line width tested below.
  setWordWrap(false);
  adjustSize();
  // A long hint wraps rather than run past the window.
  const int widest = static_cast<int>(std::lround(kWidest * scale_));
  if (width() > widest) {
    setWordWrap(true);
    resize(widest, heightForWidth(widest));
  }
  QScreen* screen = control.screen();
  const view::Area free = screen != nullptr ? AreaOf(screen->availableGeometry()) : GlobalArea(*control.window());
  std::optional<view::Area> kept_area;
  if (kept != nullptr) kept_area = GlobalArea(*kept);
  const view::HintSpot spot = view::PlaceHint(
      GlobalArea(control), {static_cast<double>(width()), static_cast<double>(height())}, free, kept_area);
  move(static_cast<int>(spot.left), static_cast<int>(spot.top));
  show();
  // Starting a running timer begins its count anew, so a hint that replaces another gets its full
  // time.
  expiry_.start(std::max(kShownMsAtLeast, kShownMsPerCharacter * static_cast<int>(text.size())));
}

void HintBox::SetScale(double scale) {
  scale_ = scale;
  // Scaled from the tooltip font, not from the label's current one, so repeated calls do not add
  // up.
  setFont(ScaledFont(QToolTip::font(), scale));
}

void HintBox::paintEvent(QPaintEvent* event) {
  QStylePainter painter(this);
  QStyleOptionFrame option;
  option.initFrom(this);
  painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
  // QLabel paints with a painter of its own, and a widget takes only one at a time.
  painter.end();
  QLabel::paintEvent(event);
}

}  // namespace magicshop::qt
