// Program entry: the command line, a display to show the window on, the folder
// the game plays in, then the application, the game's window and the message
// loop. An error that escapes start-up is shown in the standard error box and
// ends the program. Exit status: 0 after play, --help and --version; 1 when
// the game cannot start (no display, no pictures, a game already playing in
// the folder, a bad option).
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "frontends/qt/desktop/display_check.h"
#include "frontends/qt/program/command_line.h"
#include "frontends/qt/program/enter_play_folder.h"
#include "frontends/qt/program/japanese_font_check.h"
#include "frontends/qt/window/classic_look.h"
#include "frontends/qt/window/comfort_settings.h"
#include "frontends/qt/window/font_config_preload.h"
#include "frontends/qt/window/game_window.h"
#include "frontends/qt/window/qt_platform.h"
#include "view/languages.h"
#include "frontends/qt/window/window_icon.h"

namespace {

constexpr int kAfterTitleDelayMs = 250;

const char* Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Qt aborts when its window system is out of reach; say so in a line instead.
bool CheckDisplay(const QString& platform_option) {
  using magicshop::desktop::DisplayNeed;
  const std::string platform = platform_option.isEmpty() ? Environment("QT_QPA_PLATFORM") : platform_option.toStdString();
  const char* display = Environment("DISPLAY");
  switch (magicshop::desktop::NeededDisplay(platform, display, Environment("WAYLAND_DISPLAY"))) {
    case DisplayNeed::kOther:
      return true;
    case DisplayNeed::kX11Only:
      if (magicshop::desktop::XServerAnswers(display)) return true;
      std::fprintf(stderr, "magicshop: the X display %s does not answer / 画面（%s）に接続できません。\n", display, display);
      return false;
    case DisplayNeed::kNone:
      break;
  }
  std::fprintf(stderr,
               "magicshop: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set) / "
               "ウィンドウを表示する画面がありません。\n");
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  const magicshop::qt::CommandLine options = magicshop::qt::ReadCommandLine(argc, argv);
  if (!CheckDisplay(options.platform)) return 1;

  const magicshop::qt::FontConfigPreload fonts;  // while the application starts
  QApplication app(argc, argv);
  // The desktop finds the menu entry and icon by this name (Wayland's app id).
  QGuiApplication::setDesktopFileName(QStringLiteral(MAGICSHOP_APP_ID));
  // Title bars and switchers show the shop's sign, also without an installed icon.
  QApplication::setWindowIcon(magicshop::qt::GameIcon());
  try {
    // --lang first, then the language the player picked last time, then the locale's.
    const magicshop::view::Comfort comfort = magicshop::qt::ReadComfort();
    const std::string language = options.language       ? *options.language
                                 : !comfort.language.empty() ? comfort.language
                                                             : magicshop::view::LanguageFromEnvironment(std::getenv);
    magicshop::qt::UseLanguageFonts(language);
    const auto lock = magicshop::qt::EnterPlayFolder(options.dir, magicshop::view::TranslatorFor(language));
    if (!lock) return 1;
    magicshop::qt::QtPlatform platform;
    magicshop::qt::GameWindow window(platform, nullptr, language);
    platform.SetWindow(&window);
    window.SetComfort(comfort);
    window.OnComfortChanged(magicshop::qt::KeepComfort);
    window.show();
    // The bell is made ready for the first customer as the game begins:
    // nothing rings on the title, and a title left open holds no connection
    // to the sound server nor its libraries.
    window.OnTitleLeft([&platform] { platform.PrepareSound(); });
    // The font check waits until the title is up, so it takes nothing from
    // the first frame and its warning shows over the title it explains.
    QTimer::singleShot(kAfterTitleDelayMs, &window, [&language] {
      // In another language no Japanese character is shown.
      if (language == magicshop::view::kSourceLanguage) magicshop::qt::WarnIfNoJapaneseFont();
    });
    return QApplication::exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QString(), QString::fromUtf8(error.what()));
    return 1;
  }
}
