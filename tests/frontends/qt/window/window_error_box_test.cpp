// The error box: opened after the failed handler has returned, one at a time,
// with the heartbeat going on beneath it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <string>

#include "game/shop/heartbeat_tables.h"
#include "tests/frontends/qt/window/game_window_fixture.h"
#include "frontends/qt/window/message_boxes.h"
#include "frontends/qt/window/qt_platform.h"

namespace magicshop {
namespace {

// The game's own lines on standard error (Qt may add its own there).
std::ptrdiff_t GameLines(const std::string& log) {
  std::ptrdiff_t lines = 0;
  for (std::size_t at = 0; (at = log.find("magicshop: ", at)) != std::string::npos; ++at) {
    if (at == 0 || log[at - 1] == '\n') ++lines;
  }
  return lines;
}

int OpenBoxes(const QWidget& window) { return static_cast<int>(window.findChildren<QMessageBox*>().size()); }

class ErrorBoxTest : public GameWindowTest {
 protected:
  // A shop in scene 0 whose every customer picture is missing, with stock on
  // the shelf so the game is not over, and customers coming often.
  void OpenShopWithoutCustomerPictures() {
    Click("Button12");
    form.ListBox1.Items = {"薬草", "薬草", "薬草"};
    form.State.Reputation = 6;
    for (std::string_view picture : kCustomerPictures) {
      platform.missing_files.insert(form.State.BaseDir + std::string(picture));
    }
    window.Sync();
  }

  // Heartbeat ticks, the clock moving a second every two of them, until the
  // first failed arrival.
  int TicksToFirstFailure(int limit) {
    for (int tick = 1; tick <= limit; ++tick) {
      if (tick % 2 == 0) ++platform.now;
      window.Dispatch(&TForm1::Timer1Timer);
      if (window.ErrorBox() != nullptr) return tick;
    }
    return -1;
  }
};

TEST_F(ErrorBoxTest, TheBoxIsWindowModalUnderTheWindowsCaptionWithOneButton) {
  OpenShopWithoutCustomerPictures();
  ASSERT_GT(TicksToFirstFailure(200), 0);
  QMessageBox* box = window.ErrorBox();
  EXPECT_EQ(box->windowTitle(), window.windowTitle());
  EXPECT_TRUE(box->text().contains("kyaku"));
  EXPECT_EQ(box->windowModality(), Qt::WindowModal);
  EXPECT_TRUE(box->isVisible());
  const QList<QAbstractButton*> buttons = box->buttons();
  ASSERT_EQ(buttons.size(), 1);
  EXPECT_EQ(buttons.front()->text(), QString("OK"));
  EXPECT_TRUE(buttons.front()->icon().isNull());
  // The failed arrival stopped at the picture: nobody came in.
  EXPECT_EQ(form.State.Scene, 0);
}

// The real timer, not driven by hand: the tax countdown moves while the box is open.
TEST_F(ErrorBoxTest, TheHeartbeatGoesOnWhileTheBoxIsOpen) {
  OpenShopWithoutCustomerPictures();
  ASSERT_GT(TicksToFirstFailure(200), 0);
  ASSERT_TRUE(window.HeartbeatTimer().isActive());
  auto* countdown = Widget<QLabel>("Label28");
  const QString before = countdown->text();
  EXPECT_TRUE(QTest::qWaitFor([&] { return countdown->text() != before; }, 3000));
  EXPECT_NE(window.ErrorBox(), nullptr);
}

// A minute of arrivals that all fail leaves one box; the others are one line
// each on standard error. Once it is closed, the next failure opens a box again.
TEST_F(ErrorBoxTest, AMinuteOfFailuresLeavesOneBox) {
  OpenShopWithoutCustomerPictures();
  ::testing::internal::CaptureStderr();
  ASSERT_GT(TicksToFirstFailure(200), 0);
  for (int tick = 0; tick < 120; ++tick) {  // a minute of 500 ms ticks
    if (tick % 2 == 0) ++platform.now;
    window.Dispatch(&TForm1::Timer1Timer);
  }
  const std::string log = ::testing::internal::GetCapturedStderr();
  const auto failures = static_cast<std::ptrdiff_t>(platform.failed_loads.size());
  EXPECT_GE(failures, 3);
  EXPECT_EQ(form.State.Scene, 0);  // nobody came in on a failed arrival
  EXPECT_EQ(OpenBoxes(window), 1);
  EXPECT_EQ(GameLines(log), failures - 1);
  EXPECT_NE(log.find("kyaku"), std::string::npos);

  window.ErrorBox()->accept();
  EXPECT_TRUE(QTest::qWaitFor([&] { return OpenBoxes(window) == 0; }, 1000));
  ASSERT_GT(TicksToFirstFailure(200), 0);
  EXPECT_EQ(OpenBoxes(window), 1);
}

// The save rules' own messages go through the same one box.
TEST(ErrorBoxPlatform, ShowErrorTakesTheWindowsOneBox) {
  qt::QtPlatform platform;
  qt::GameWindow window(platform);
  platform.SetWindow(&window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  ::testing::internal::CaptureStderr();
  platform.ShowError("セーブできませんでした。");
  platform.ShowError("second\nmessage");
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.ErrorBox() != nullptr; }, 1000));
  QTest::qWait(50);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(OpenBoxes(window), 1);
  EXPECT_EQ(window.ErrorBox()->text(), QString::fromUtf8("セーブできませんでした。"));
  EXPECT_NE(log.find("second message"), std::string::npos);
  EXPECT_EQ(GameLines(log), 1);
}

}  // namespace
}  // namespace magicshop
