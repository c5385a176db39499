#pragma once
// The game's window on the fake platform, shown offscreen, with its widgets
// looked up by control name.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "tests/support/fake_platform.h"
#include "frontends/qt/window/game_window.h"

namespace magicshop {

class GameWindowTest : public ::testing::Test {
 protected:
  GameWindowTest() : window(platform) {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  template <typename W>
  W* Widget(const char* name) {
    auto* widget = dynamic_cast<W*>(window.WidgetOf(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  void Click(const char* name) { QTest::mouseClick(Widget<QAbstractButton>(name), Qt::LeftButton); }

  testing::FakePlatform platform;
  qt::GameWindow window;
  TForm1& form = window.Form();
};

}  // namespace magicshop
