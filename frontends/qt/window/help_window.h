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

  QVariant loadResource(int type, const QUrl& name) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// F1 on `window` opens the one help window, or brings it to the front, in the
// game's language.
void InstallHelpKey(QWidget& window, HelpWindow::Translate translate = {}, std::string language = "ja");

}  // namespace magicshop::qt
