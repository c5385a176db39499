// The yardstick: a bare Qt Widgets window of the game's size with a 500 ms
// timer that does nothing, measured like the game.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "bench/gui/frame_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(688, 453);
  window.setWindowTitle("minimal");
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [] {});
  timer.start(500);
  const char* idle = std::getenv("MAGICSHOP_IDLE_SECONDS");
  magicshop::bench::InstallFrameProbe(window, "minimal", idle ? std::atoi(idle) : 30);
  window.show();
  return QApplication::exec();
}
