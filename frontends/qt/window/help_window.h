#pragma once
// The how-to-play page in a window of its own, opened by F1. The page is built
// into the program; its pictures are the game's own, read from the folder the
// game plays in (img/), so nothing else has to be found.
#include <QTextBrowser>

namespace magicshop::qt {

class HelpWindow : public QTextBrowser {
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  QVariant loadResource(int type, const QUrl& name) override;
};

// F1 on `window` opens the one help window, or brings it to the front.
void InstallHelpKey(QWidget& window);

}  // namespace magicshop::qt
