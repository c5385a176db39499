#pragma once
// The application's style with its measures (the radio buttons' dots, the
// scroll bars, frames and margins) as large as the game's scale makes them,
// for the game's own widgets when the game is shown larger than its size.
#include <QProxyStyle>

namespace magicshop::qt {

class ScaledStyle : public QProxyStyle {
 public:
  ScaledStyle();
  void SetScale(double scale) { scale_ = scale; }
  double Scale() const { return scale_; }
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;

 private:
  double scale_ = 1;
};

}  // namespace magicshop::qt
