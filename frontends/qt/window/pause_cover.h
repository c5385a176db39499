#pragma once
// The cover over a paused game: the game dimmed beneath, and the paused
// words large and centred in the game's language. A click on it goes to the
// window (`clicked`), which lets the session resume on it.
#include <QString>
#include <QWidget>
#include <functional>

namespace magicshop::qt {

class PauseCover : public QWidget {
 public:
  explicit PauseCover(QWidget* parent);
  // `paused` in large letters, `resume` under it, both in `font`'s families,
  // sized for a game shown at `scale`.
  void SetWords(const QString& paused, const QString& resume, const QFont& font, double scale);
  std::function<void()> clicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QString paused_;
  QString resume_;
  QFont font_;
  double scale_ = 1;
};

}  // namespace magicshop::qt
