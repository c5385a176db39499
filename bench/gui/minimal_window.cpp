// The yardstick: a bare Qt Widgets window of the game's size with a 500 ms
// timer that does nothing, or with MAGICSHOP_MINIMAL_LABEL=1 changes one
// label's text (the shop's heartbeat does at least that), measured like the game.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "bench/gui/frame_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(688, 453);
  window.setWindowTitle("minimal");
  QLabel label(&window);
  label.setGeometry(10, 10, 200, 20);
  const bool change_label = std::getenv("MAGICSHOP_MINIMAL_LABEL") != nullptr;
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (change_label) label.setText(QString::number(++ticks));
  });
  timer.start(500);
  const char* idle = std::getenv("MAGICSHOP_IDLE_SECONDS");
  magicshop::bench::InstallFrameProbe(window, "minimal", idle ? std::atoi(idle) : 30);
  window.show();
  return QApplication::exec();
}
