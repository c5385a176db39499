#include "frontends/qt/window/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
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
  const auto shown = [&translate](std::string_view text) { return translate ? translate(text) : std::string(text); };
  setWindowFlag(Qt::Window);
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("help"));
  setWindowTitle(FromView(shown(view::kHelpTitle)));
  setOpenExternalLinks(false);
  resize(kWidth, kHeight);
  setSource(QUrl(QStringLiteral("qrc:/help/") + FromView(view::HelpPage(language))));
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
  if (type == QTextDocument::ImageResource && name.path().startsWith(QStringLiteral("/img/"))) {
    const QImage picture(QDir::current().filePath(QStringLiteral("img/") + QFileInfo(name.path()).fileName()));
    if (!picture.isNull()) return picture;
  }
  return QTextBrowser::loadResource(type, name);
}

void InstallHelpKey(QWidget& window, HelpWindow::Translate translate, std::string language) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, &window, [&window, translate = std::move(translate), language = std::move(language)] {
    static QPointer<HelpWindow> help;
    if (help == nullptr) help = new HelpWindow(&window, translate, language);
    help->show();
    help->raise();
    help->activateWindow();
  });
}

}  // namespace magicshop::qt
