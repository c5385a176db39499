// The game as frontends/qt/program/main.cpp starts it, measured like the minimal window.
// MAGICSHOP_PROBE_SCENE=title keeps it on the title; otherwise it leaves the
// title once the first frame is shown, so the idle figure is the shop with its
// heartbeat, customers (and their bells) and radio. MAGICSHOP_PROBE_BELL=1
// rings the bell once at the first frame, as an arrival does, so the peak
// memory holds a bell played. The line counts the bells (customers' arrivals)
// of the idle time.
#include <QAbstractButton>
#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/gui/frame_probe.h"
#include "frontends/qt/window/font_config_preload.h"
#include "frontends/qt/window/game_window.h"
#include "frontends/qt/window/qt_platform.h"

namespace {

class CountingPlatform : public magicshop::qt::QtPlatform {
 public:
  void PlaySound(const std::string& path) override {
    ++bells_;
    QtPlatform::PlaySound(path);
  }
  int Bells() const { return bells_; }

 private:
  int bells_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  const magicshop::qt::FontConfigPreload fonts;  // as main.cpp does
  QApplication app(argc, argv);
  CountingPlatform platform;
  magicshop::qt::GameWindow window(platform);
  platform.SetWindow(&window);
  const char* idle = std::getenv("MAGICSHOP_IDLE_SECONDS");
  const char* scene = std::getenv("MAGICSHOP_PROBE_SCENE");
  const bool shop = scene == nullptr || std::strcmp(scene, "title") != 0;
  const bool bell = std::getenv("MAGICSHOP_PROBE_BELL") != nullptr;
  magicshop::bench::InstallFrameProbe(window, "game", idle ? std::atoi(idle) : 30, [&window, &platform, shop, bell] {
    if (bell) platform.PlaySound((std::filesystem::current_path() / "midi" / "bell.mid").string());
    if (shop) static_cast<QAbstractButton*>(window.WidgetOf("Button12"))->click();
  }, [&platform] { return platform.Bells(); });
  window.show();
  window.OnTitleLeft([&platform] { platform.PrepareSound(); });  // as main.cpp does
  return QApplication::exec();
}
