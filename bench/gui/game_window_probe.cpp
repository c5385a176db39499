// The game as app/qt/main.cpp starts it, measured like the minimal window. Once
// the first frame is shown it leaves the title, so the idle figure is the shop
// with its heartbeat, customers and radio.
#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <cstdlib>

#include "bench/gui/frame_probe.h"
#include "ui/qt/font_config_preload.h"
#include "ui/qt/game_window.h"
#include "ui/qt/qt_platform.h"

int main(int argc, char* argv[]) {
  const magicshop::qt::FontConfigPreload fonts;  // as main.cpp does
  QApplication app(argc, argv);
  magicshop::qt::QtPlatform platform;
  magicshop::qt::GameWindow window(platform);
  platform.SetWindow(&window);
  const char* idle = std::getenv("MAGICSHOP_IDLE_SECONDS");
  magicshop::bench::InstallFrameProbe(window, "game", idle ? std::atoi(idle) : 30, [&window] {
    static_cast<QAbstractButton*>(window.WidgetOf("Button12"))->click();
  });
  window.show();
  QTimer::singleShot(250, &window, [&platform] { platform.PrepareSound(); });  // as main.cpp does
  return QApplication::exec();
}
