// Program entry: the application, the game's window, the message loop. An error
// that escapes start-up is shown in the standard error box and ends the program.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <exception>

#include "ui/qt/font_config_preload.h"
#include "ui/qt/game_window.h"
#include "ui/qt/qt_platform.h"

namespace {
constexpr int kSoundLoadDelayMs = 250;
}  // namespace

int main(int argc, char* argv[]) {
  const magicshop::qt::FontConfigPreload fonts;  // while the application starts
  QApplication app(argc, argv);
  try {
    magicshop::qt::QtPlatform platform;
    magicshop::qt::GameWindow window(platform);
    platform.SetWindow(&window);
    window.show();
    // The SoundFont loads while the title is up, long before anyone can enter.
    QTimer::singleShot(kSoundLoadDelayMs, &window, [&platform] { platform.PrepareSound(); });
    return QApplication::exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QString(), QString::fromUtf8(error.what()));
    return 1;
  }
}
