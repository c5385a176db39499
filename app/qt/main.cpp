// Program entry: the application, the game's window, the message loop. An error
// that escapes start-up is shown in the standard error box and ends the program.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "ui/qt/game_window.h"
#include "ui/qt/qt_platform.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  try {
    magicshop::qt::QtPlatform platform;  // starts loading the bell's SoundFont
    magicshop::qt::GameWindow window(platform);
    platform.SetWindow(&window);
    window.show();
    return QApplication::exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QString(), QString::fromUtf8(error.what()));
    return 1;
  }
}
