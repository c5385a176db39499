// The window's menu and what it sets: the game's size, full screen, sound,
// pause and language, kept between runs in the settings file.
#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <array>
#include <map>

#include "frontends/qt/window/comfort_settings.h"
#include "frontends/qt/window/game_window.h"
#include "frontends/qt/window/help_window.h"
#include "frontends/qt/window/window_menu.h"
#include "tests/frontends/qt/window/game_window_fixture.h"

namespace magicshop {
namespace {

using view::ComfortWord;

class WindowComfortTest : public GameWindowTest {
 protected:
  void StartGame() {
    window.Sync();
    Click("Button12");
  }

  QMenu& OpenMenu() {
    window.OpenMenu(window.mapToGlobal(QPoint(10, 10)));
    EXPECT_NE(window.Menu(), nullptr);
    return *window.Menu();
  }

  QString Word(ComfortWord word) { return window.Translate(view::ComfortTextOf(word)); }

  // The open menu's action by its text, in the menu or one of its submenus.
  QAction* Action(const QString& text) {
    for (QAction* action : window.Menu()->findChildren<QAction*>()) {
      if (action->text() == text) return action;
    }
    ADD_FAILURE() << "no action " << text.toStdString();
    return nullptr;
  }
  QAction* Action(ComfortWord word) { return Action(Word(word)); }
  void Trigger(const QString& text) {
    OpenMenu();
    Action(text)->trigger();
  }
};

TEST_F(WindowComfortTest, SizeKeysStepAndEveryBoxAndFontFollows) {
  QWidget* sell = window.WidgetOf("Button2");
  const QRect box = sell->geometry();
  const int pixels = sell->font().pixelSize();
  const struct {
    QKeyCombination key;
    int scale;
  } steps[] = {
      {Qt::CTRL | Qt::Key_Equal, 150}, {Qt::CTRL | Qt::Key_Plus, 200}, {Qt::CTRL | Qt::Key_Plus, 200},
      {Qt::CTRL | Qt::Key_Minus, 150}, {Qt::CTRL | Qt::Key_0, 100},    {Qt::CTRL | Qt::Key_Minus, 100},
      {Qt::CTRL | Qt::Key_Equal, 150}, {Qt::CTRL | Qt::Key_0, 100},
  };
  for (const auto& step : steps) {
    QTest::keyClick(&window, step.key.key(), step.key.keyboardModifiers());
    const double scale = step.scale / 100.0;
    EXPECT_EQ(window.ShownScale(), step.scale);
    EXPECT_EQ(window.Comfort().scale, step.scale);
    EXPECT_EQ(window.size(), QSize(std::lround(688 * scale), std::lround(453 * scale))) << step.scale;
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(sell->geometry(), QRect(std::lround(box.left() * scale), std::lround(box.top() * scale),
                                      std::lround(box.width() * scale), std::lround(box.height() * scale)))
        << step.scale;
    EXPECT_EQ(sell->font().pixelSize(), std::lround(pixels * scale)) << step.scale;
  }
}

// The boxes and hints a scaled game opens speak as large as the game.
TEST_F(WindowComfortTest, BoxesAndHintsTakeTheGamesScale) {
  const QFont normal = QApplication::font();
  const auto size = [](const QFont& font) { return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF(); };
  QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
  QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
  window.ReportError("x");
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.ErrorBox() != nullptr; }));
  EXPECT_DOUBLE_EQ(size(window.ErrorBox()->font()), 2 * size(normal));
  window.ErrorBox()->accept();
  EXPECT_DOUBLE_EQ(size(window.Hint().font()), 2 * size(QToolTip::font()));
}

// Fit is as large as the screen's free area allows; a size from the menu
// leaves full screen.
TEST_F(WindowComfortTest, TheMenuSetsEachSize) {
  Trigger(Word(ComfortWord::kFitToScreen));
  const QSize room = window.screen()->availableGeometry().size();
  EXPECT_EQ(window.Comfort().scale, view::kFitScale);
  EXPECT_GT(window.ShownScale(), 100);
  // With the frame around it, the window just fits.
  const QSize frame = window.frameGeometry().size() - window.size();
  EXPECT_EQ(window.ShownScale(), view::FitScale(room.width() - frame.width(), room.height() - frame.height()));
  EXPECT_LE(window.frameGeometry().width(), room.width());
  EXPECT_LE(window.frameGeometry().height(), room.height());
  OpenMenu();
  EXPECT_TRUE(Action(Word(ComfortWord::kFitToScreen))->isChecked());
  for (const int step : view::kScaleSteps) {
    Trigger(QStringLiteral("%1 %").arg(step));
    EXPECT_EQ(window.ShownScale(), step);
    OpenMenu();
    EXPECT_TRUE(Action(QStringLiteral("%1 %").arg(step))->isChecked());
    EXPECT_FALSE(Action(Word(ComfortWord::kFitToScreen))->isChecked());
  }
}

// A right click on the background, on a caption or a picture opens the menu;
// on a button or a list it is the control's and opens nothing.
TEST_F(WindowComfortTest, TheMenuOpensOnTheBackgroundAndFromTheKeyboard) {
  StartGame();
  const auto right_click = [&](QWidget* on) {
    if (window.Menu() != nullptr) window.Menu()->close();
    QContextMenuEvent event(QContextMenuEvent::Mouse, on->rect().center(), on->mapToGlobal(on->rect().center()));
    QApplication::sendEvent(on, &event);
    return window.Menu() != nullptr && window.Menu()->isVisible();
  };
  EXPECT_TRUE(right_click(&window));
  EXPECT_TRUE(right_click(window.WidgetOf("Label3")));
  EXPECT_FALSE(right_click(window.WidgetOf("Button2")));
  EXPECT_FALSE(right_click(window.WidgetOf("ListBox1")));
  window.Menu()->close();

  QTest::keyClick(window.WidgetOf("Button2"), Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_NE(window.Menu(), nullptr);
  EXPECT_TRUE(window.Menu()->isVisible());
  // Its words are the game's, in the game's language.
  EXPECT_NE(Action(ComfortWord::kSound), nullptr);
  EXPECT_EQ(window.Menu()->accessibleName(), window.windowTitle());
}

TEST_F(WindowComfortTest, PauseStopsTheHeartbeatAndAnyKeyOrClickResumes) {
  StartGame();
  ASSERT_TRUE(window.HeartbeatTimer().isActive());
  const auto pause = [&] {
    Trigger(Word(ComfortWord::kPause));
    EXPECT_TRUE(window.Session().Paused());
    EXPECT_FALSE(window.HeartbeatTimer().isActive());
    EXPECT_TRUE(window.Cover().isVisible());
    EXPECT_EQ(window.Cover().geometry(), window.rect());
  };
  const int money = form.State.Money;
  pause();
  // A letter the game has no use for resumes too, and a click on the cover
  // presses nothing beneath it.
  QTest::keyClick(window.WidgetOf("Button2"), Qt::Key_A);
  EXPECT_FALSE(window.Session().Paused());
  EXPECT_TRUE(window.HeartbeatTimer().isActive());
  EXPECT_FALSE(window.Cover().isVisible());
  pause();
  QTest::mouseClick(const_cast<qt::PauseCover*>(&window.Cover()), Qt::LeftButton, {},
                    window.WidgetOf("Button5")->mapTo(&window, window.WidgetOf("Button5")->rect().center()));
  EXPECT_FALSE(window.Session().Paused());
  EXPECT_EQ(form.State.Money, money);
  // The menu shows it and lifts it as well.
  pause();
  OpenMenu();
  EXPECT_TRUE(Action(ComfortWord::kPause)->isChecked());
  Action(ComfortWord::kPause)->trigger();
  EXPECT_FALSE(window.Session().Paused());
}

TEST_F(WindowComfortTest, SoundOffSilencesTheBellWhileCustomersStillCome) {
  StartGame();
  Trigger(Word(ComfortWord::kSound));
  EXPECT_FALSE(window.Comfort().sound);
  EXPECT_FALSE(window.Session().Sound());
  platform.sounds_played.clear();
  form.Label3.Caption.clear();
  window.Dispatch(&TForm1::CustomerArrival);
  EXPECT_FALSE(form.Label3.Caption.empty());
  EXPECT_TRUE(platform.sounds_played.empty());
  Trigger(Word(ComfortWord::kSound));
  EXPECT_TRUE(window.Session().Sound());
  window.Dispatch(&TForm1::CustomerArrival);
  EXPECT_EQ(platform.sounds_played.size(), 1u);
}

// A language picked in the menu shows at once, in the window, its menu and
// the open help window.
TEST_F(WindowComfortTest, ALanguageFromTheMenuShowsAtOnce) {
  QTest::keyClick(&window, qt::kHelpKey);
  auto* help = window.findChild<qt::HelpWindow*>(QStringLiteral("help"));
  ASSERT_NE(help, nullptr);
  const QString japanese_help = help->windowTitle();
  Trigger(QStringLiteral("English"));
  EXPECT_EQ(window.Session().Language(), "en");
  EXPECT_EQ(window.Comfort().language, "en");
  EXPECT_EQ(static_cast<QPushButton*>(window.WidgetOf("Button12"))->text(),
            QString::fromStdString(window.Session().Translate(form.Button12.Caption)));
  EXPECT_NE(window.windowTitle(), QString::fromUtf8("ルピナート(フリー版)"));
  EXPECT_NE(help->windowTitle(), japanese_help);
  EXPECT_TRUE(help->source().toString().contains(QStringLiteral("en")));
  OpenMenu();
  EXPECT_EQ(Action(ComfortWord::kSound)->text(), QStringLiteral("Sound"));
  EXPECT_TRUE(Action(QStringLiteral("English"))->isChecked());
  Action(QString::fromUtf8("日本語"))->trigger();
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("ルピナート(フリー版)"));
  EXPECT_EQ(help->windowTitle(), japanese_help);
}

// F11 shows the game at the screen's fitting size, centred on black; F11 or
// Esc brings the window back at the size it had.
TEST_F(WindowComfortTest, FullScreenCentresTheGameOnBlack) {
  QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
  QTest::keyClick(&window, qt::kFullScreenKey);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.isFullScreen() && window.size() == window.screen()->size(); }));
  const QSize screen = window.screen()->size();
  EXPECT_EQ(window.ShownScale(), view::FitScale(screen.width(), screen.height()));
  EXPECT_EQ(window.GameArea().center(), window.rect().center());
  const QImage shot = window.grab().toImage();
  ASSERT_TRUE(window.GameArea().left() > 0 || window.GameArea().top() > 0);
  if (window.GameArea().left() > 0) {
    EXPECT_EQ(shot.pixelColor(0, window.height() / 2), QColor(Qt::black));
  }
  if (window.GameArea().top() > 0) {
    EXPECT_EQ(shot.pixelColor(window.width() / 2, 0), QColor(Qt::black));
  }
  QTest::keyClick(&window, Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isFullScreen(); }));
  EXPECT_EQ(window.ShownScale(), 150);
  EXPECT_EQ(window.GameArea(), window.rect());
  QTest::keyClick(&window, qt::kFullScreenKey);
  EXPECT_TRUE(window.Comfort().full_screen);
  QTest::keyClick(&window, qt::kFullScreenKey);
  EXPECT_FALSE(window.Comfort().full_screen);
}

// What the player sets is written as it changes, and a window made later
// (the next run's) comes up with it.
TEST(WindowComfortKept, SettingsSurviveARestart) {
  // The test program's settings folder is a scratch one (qt_test_main.cpp).
  const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
  ASSERT_FALSE(folder.isEmpty());
  QFile::remove(folder + QStringLiteral("/magicshop/magicshop.conf"));
  {
    testing::FakePlatform platform;
    qt::GameWindow window(platform);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.OnComfortChanged(qt::KeepComfort);
    EXPECT_EQ(qt::ReadComfort(), view::Comfort{});
    QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
    window.OpenMenu(QPoint());
    for (QAction* action : window.Menu()->findChildren<QAction*>()) {
      if (action->text() == window.Translate(view::ComfortTextOf(ComfortWord::kSound))) action->trigger();
    }
  }
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/magicshop/magicshop.conf")));
  const view::Comfort kept = qt::ReadComfort();
  EXPECT_EQ(kept.scale, 150);
  EXPECT_FALSE(kept.sound);
  testing::FakePlatform platform;
  qt::GameWindow window(platform);
  window.SetComfort(kept);
  EXPECT_EQ(window.size(), QSize(1032, 680));
  EXPECT_FALSE(window.Session().Sound());
}

// The share of a caption's pixels that are neither the face nor the text:
// the soft edges of its letters.
double SoftShare(const QImage& shot, const QRect& caption) {
  int soft = 0;
  for (int y = caption.top(); y <= caption.bottom(); ++y) {
    for (int x = caption.left(); x <= caption.right(); ++x) {
      const int grey = qGray(shot.pixel(x, y));
      if (grey > 40 && grey < 160) ++soft;
    }
  }
  return static_cast<double>(soft) / (caption.width() * caption.height());
}

// At 200 % the window is the 100 % picture at twice the size, its text drawn
// at that size: as sharp as at 100 %, where the picture blown up is soft.
TEST_F(WindowComfortTest, TwiceTheSizeIsTheSamePictureWithCrispText) {
  const QImage small = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect start = window.WidgetOf("Button12")->geometry();
  QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
  QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
  ASSERT_EQ(window.ShownScale(), 200);
  const QImage large = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(large.size(), small.size() * 2);
  const QImage blown_up = small.scaled(large.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

  // The same layout: the two agree but for the letters' and edges' detail.
  const QImage back = large.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  double difference = 0;
  for (int y = 0; y < small.height(); ++y) {
    for (int x = 0; x < small.width(); ++x) difference += std::abs(qGray(back.pixel(x, y)) - qGray(small.pixel(x, y)));
  }
  EXPECT_LT(difference / (small.width() * small.height()), 6.0);

  // The start button's caption, inside its bevel and focus outline.
  const QRect caption(start.left() * 2 + 12, start.top() * 2 + 10, start.width() * 2 - 24, start.height() * 2 - 20);
  const double crisp = SoftShare(large, caption);
  const double soft = SoftShare(blown_up, caption);
  EXPECT_GT(crisp, 0.0);
  EXPECT_LT(crisp, soft * 0.8) << crisp << " " << soft;
}

}  // namespace
}  // namespace magicshop
