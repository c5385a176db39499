/*
 * Shows the help page for one language in a text browser with a window frame of its own. The
 * functions that open it keep no pointer: they search the game window's direct children by object
 * name, so closing it, which also deletes it, leaves nothing to reset. The shortcut asks for the
 * language at the moment it is pressed, and a later change of language reaches a window that is
 * already open.
 */
#include "frontends/qt/window/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QShortcut>

#include "view/help_page.h"

namespace magicshop::qt {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 560;

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

HelpWindow::HelpWindow(QWidget* parent, const Translate& translate, std::string_view language)
    : QTextBrowser(parent) {
  // Without this flag a widget with a parent is drawn inside it; the parent still owns and deletes
  // the window.
  setWindowFlag(Qt::Window);
  setAttribute(Qt::WA_DeleteOnClose);
  // HelpOf searches for this very name; if the two differ, F1 opens another window at each press.
  setObjectName(QStringLiteral("help"));
  setOpenExternalLinks(false);
  resize(kWidth, kHeight);
  ShowLanguage(translate, language);
}

void HelpWindow::ShowLanguage(const Translate& translate, std::string_view language) {
  setWindowTitle(FromView(translate ? translate(view::kHelpTitle) : std::string(view::kHelpTitle)));
  const QUrl page(QStringLiteral("qrc:/help/") + FromView(view::HelpPage(language)));
  // Setting a source scrolls to the top, so a page already shown is left alone and the reader
  // keeps their place.
  if (source() != page) setSource(page);
}

// A window of its own closes as others do, from the keys alone.
void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Close)) {
    close();
    return;
  }
  QTextBrowser::keyPressEvent(event);
}

// The pages name their pictures ../img/<name>; the play folder holds them.
QVariant HelpWindow::loadResource(int type, const QUrl& name) {
  // From a page at qrc:/help/, ../img/a.png resolves to the path /img/a.png. Only the file name is
  // kept and looked up under the current directory; a picture that can't be read falls through to
  // the browser's own lookup.
  if (type == QTextDocument::ImageResource && name.path().startsWith(QStringLiteral("/img/"))) {
    const QImage picture(QDir::current().filePath(QStringLiteral("img/") + QFileInfo(name.path()).fileName()));
    if (!picture.isNull()) return picture;
  }
  return QTextBrowser::loadResource(type, name);
}

// The window's own help window, found among its children: one per game window.
static HelpWindow* HelpOf(QWidget& window) {
  return window.findChild<HelpWindow*>(QStringLiteral("help"), Qt::FindDirectChildrenOnly);
}

void OpenHelp(QWidget& window, const HelpWindow::Translate& translate, std::string_view language) {
  HelpWindow* help = HelpOf(window);
  if (help == nullptr) help = new HelpWindow(&window, translate, language);
  help->show();
  help->raise();
  help->activateWindow();
}

void FollowLanguage(QWidget& window, const HelpWindow::Translate& translate, std::string_view language) {
  // With no help window open there is nothing to do: a change of language does not open one.
  if (HelpWindow* help = HelpOf(window)) help->ShowLanguage(translate, language);
}

void InstallHelpKey(QWidget& window, HelpWindow::Translate translate, std::function<std::string()> language) {
  auto* key = new QShortcut(QKeySequence(kHelpKey), &window);
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, &window,
                   [&window, translate = std::move(translate), language = std::move(language)] {
                     OpenHelp(window, translate, language());
                   });
}

}  // namespace magicshop::qt
