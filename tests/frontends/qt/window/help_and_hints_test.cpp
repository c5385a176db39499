// What the window tells a player: each control's hint on its widget in the
// window's language, also on widgets made after the first frame, and where it
// shows; and F1's help window, with the game's pictures from the play folder.
#include <QHelpEvent>
#include <QPointer>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <filesystem>

#include "frontends/qt/window/help_window.h"
#include "tests/frontends/qt/window/game_window_fixture.h"
#include "view/languages.h"
#include "view/tooltips.h"

namespace magicshop {
namespace {

using HelpAndHints = GameWindowTest;

// In every language, also on the title's widgets, which are made before the
// rest and before the window has its language.
TEST(HelpAndHintsInEveryLanguage, EveryHintIsOnItsWidgetInTheWindowsLanguage) {
  for (const std::string& language : view::Languages()) {
    SCOPED_TRACE(language);
    testing::FakePlatform platform;
    qt::GameWindow window(platform, nullptr, language);
    const view::Translator translate = view::TranslatorFor(language);
    for (const view::Hint& hint : view::Hints()) {
      const std::string name(hint.control);
      SCOPED_TRACE(name);
      QWidget* widget = window.WidgetOf(name);
      ASSERT_NE(widget, nullptr);
      EXPECT_EQ(widget->toolTip().toStdString(), view::FillIn(translate(hint.text), hint.values));
    }
    EXPECT_TRUE(window.WidgetOf("Button5")->toolTip().contains(QRegularExpression("5 ?G")));
    EXPECT_TRUE(window.WidgetOf("Label1")->toolTip().isEmpty()) << "a heading with nothing to explain";
  }
}

QRect GlobalRect(const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()); }

// Hovering over any control of the shop while a customer's long request
// stands: its hint shows beside it, over neither it nor the request, and goes
// when the mouse leaves.
TEST_F(HelpAndHints, AHintShowsBesideItsControlAndNeverOverTheRequest) {
  Click("Button12");
  form.Label3.Caption = std::string(12, 'W') + "の薬草を15Gで売って下さい。お急ぎでお願いしますね。";
  window.Sync();
  const QRect request = GlobalRect(*window.WidgetOf("Label3"));
  ASSERT_GT(request.width(), 300);
  int shown = 0;
  for (const view::Hint& hint : view::Hints()) {
    const std::string name(hint.control);
    SCOPED_TRACE(name);
    QWidget* control = window.WidgetOf(name);
    if (!control->isVisible()) continue;
    QHelpEvent hover(QEvent::ToolTip, QPoint(3, 3), control->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(control, &hover);
    const qt::HintBox& box = window.Hint();
    ASSERT_TRUE(box.isVisible());
    EXPECT_EQ(box.text(), control->toolTip());
    EXPECT_FALSE(box.geometry().intersects(request)) << "over the request";
    EXPECT_FALSE(box.geometry().intersects(GlobalRect(*control))) << "over its control";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(control, &leave);
    EXPECT_FALSE(box.isVisible());
    ++shown;
  }
  EXPECT_GT(shown, 10);
}

// The play folder, with the game's pictures, as the program enters it.
class InPlayFolder {
 public:
  InPlayFolder() : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(MAGICSHOP_ASSET_DIR);
  }
  ~InPlayFolder() { std::filesystem::current_path(before_); }

 private:
  std::filesystem::path before_;
};

TEST_F(HelpAndHints, F1OpensTheHelpPageWithTheGamesPictures) {
  const InPlayFolder folder;
  QTest::keyClick(&window, Qt::Key_F1);
  QTextBrowser* help = window.findChild<QTextBrowser*>("help");
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->toPlainText().contains(QString::fromUtf8("お客さんと値切り")));
  // The page names it ../img/mise.jpg, beside the page built in under qrc:/help/.
  const QVariant shop = help->loadResource(QTextDocument::ImageResource, QUrl("qrc:/img/mise.jpg"));
  EXPECT_EQ(shop.value<QImage>().size(), QSize(200, 200)) << "the shop's picture from img/";

  // A second F1 brings the same window back.
  QTest::keyClick(&window, Qt::Key_F1);
  EXPECT_EQ(window.findChildren<QTextBrowser*>("help").size(), 1);
}

TEST_F(HelpAndHints, EscAndCtrlWCloseTheHelpWindow) {
  const InPlayFolder folder;
  for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
    QTest::keyClick(&window, Qt::Key_F1);
    QPointer<QTextBrowser> help = window.findChild<QTextBrowser*>("help");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isVisible());
    QTest::keyClick(help, keys.key(), keys.keyboardModifiers());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull() || !help->isVisible()) << QKeySequence(keys).toString().toStdString();
  }
}

}  // namespace
}  // namespace magicshop
