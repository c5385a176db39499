// The yardstick: a bare Qt Widgets window of the game's size with a 500 ms
// timer that does nothing, or with MAGICSHOP_MINIMAL_LABEL=1 changes one
// label's text (the shop's heartbeat does at least that), measured like the game.
// MAGICSHOP_MINIMAL_HOLD_MB=n makes it hold n MB more resident memory, written
// once and never touched again: where a wake-up costs more in a process that
// holds more (as on some virtual machines), the bare window holding
// what the game holds shows how much of the game's idle figure is that alone.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "bench/gui/frame_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(688, 453);
  window.setWindowTitle("minimal");
  QLabel label(&window);
  label.setGeometry(10, 10, 200, 20);
  const bool change_label = std::getenv("MAGICSHOP_MINIMAL_LABEL") != nullptr;
  const char* hold_mb = std::getenv("MAGICSHOP_MINIMAL_HOLD_MB");
  const std::vector<char> held(static_cast<std::size_t>(std::max(0, hold_mb ? std::atoi(hold_mb) : 0)) << 20, 1);
  asm volatile("" : : "r"(held.data()) : "memory");  // kept, though never read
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
