#pragma once
// The how-to-play page in a window of its own, opened by F1 and closed by Esc
// or Ctrl+W. The page is built into the program; its pictures are the game's
// own, read from the folder the game plays in (img/), so nothing else has to
// be found.
#include <QTextBrowser>
#include <functional>
#include <string>
#include <string_view>

namespace magicshop::qt {

class HelpWindow : public QTextBrowser {
 public:
  // The game's texts in the player's language.
  using Translate = std::function<std::string(std::string_view)>;
  // The page in `language` (help.<language>.html), or the Japanese one.
  explicit HelpWindow(QWidget* parent = nullptr, const Translate& translate = {}, std::string_view language = "ja");
  // The page and title in another language, where the reader was.
  void ShowLanguage(const Translate& translate, std::string_view language);

  QVariant loadResource(int type, const QUrl& name) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

inline constexpr auto kHelpKey = Qt::Key_F1;

// Opens the one help window of `window`, or brings it to the front.
void OpenHelp(QWidget& window, const HelpWindow::Translate& translate, std::string_view language);
// The open help window of `window` follows the game into `language`.
void FollowLanguage(QWidget& window, const HelpWindow::Translate& translate, std::string_view language);

// F1 on `window` opens the help window in the game's language as `language`
// gives it at that moment.
void InstallHelpKey(QWidget& window, HelpWindow::Translate translate = {},
                    std::function<std::string()> language = [] { return std::string("ja"); });

}  // namespace magicshop::qt
