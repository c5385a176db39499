// The question box asks in Japanese whatever the locale: "はい" and "いいえ",
// no icons, the focus on "はい" and Enter or Space for the button that has it,
// Esc for "いいえ".
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "frontends/qt/window/message_boxes.h"
#include "frontends/qt/window/qt_platform.h"

namespace magicshop {
namespace {

struct SeenBox {
  QString caption, text;
  QStringList buttons;
  bool icons = false;  // on the box or its buttons
  QString default_button, escape_button;
};

// Asks through the platform and answers with `answer` once the box is up.
bool AskAndAnswer(const std::function<void(QMessageBox&)>& answer, SeenBox& seen) {
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icons = box->icon() != QMessageBox::NoIcon;
    for (QAbstractButton* button : box->buttons()) {
      seen.buttons << button->text();
      seen.icons = seen.icons || !button->icon().isNull();
    }
    if (box->defaultButton() != nullptr) seen.default_button = box->defaultButton()->text();
    if (box->escapeButton() != nullptr) seen.escape_button = box->escapeButton()->text();
    answer(*box);
  });
  qt::QtPlatform platform;
  return platform.AskYesNo("用心棒代100必要です。", "森に行く");
}

const QString kYes = QString::fromUtf8("はい");
const QString kNo = QString::fromUtf8("いいえ");

void PressButton(QMessageBox& box, const QString& text) {
  for (QAbstractButton* button : box.buttons()) {
    if (button->text() == text) QTest::mouseClick(button, Qt::LeftButton);
  }
}

TEST(QuestionBox, JapaneseButtonsWithoutIconsAnswerAsPressed) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const struct {
    const char* how;
    std::function<void(QMessageBox&)> answer;
    bool yes;
  } cases[] = {
      {"Enter", [](QMessageBox& box) { QTest::keyClick(box.focusWidget(), Qt::Key_Return); }, true},
      {"Space", [](QMessageBox& box) { QTest::keyClick(box.focusWidget(), Qt::Key_Space); }, true},
      {"Esc", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
      // Enter presses the button that has the focus.
      {"Tab, Enter",
       [](QMessageBox& box) {
         QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
         QTest::keyClick(box.focusWidget(), Qt::Key_Return);
       },
       false},
      {"はい", [](QMessageBox& box) { PressButton(box, kYes); }, true},
      {"いいえ", [](QMessageBox& box) { PressButton(box, kNo); }, false},
      {"close", [](QMessageBox& box) { box.close(); }, false},
  };
  for (const auto& c : cases) {
    SeenBox seen;
    EXPECT_EQ(AskAndAnswer(c.answer, seen), c.yes) << c.how;
    EXPECT_EQ(seen.caption, QString::fromUtf8("森に行く")) << c.how;
    EXPECT_EQ(seen.text, QString::fromUtf8("用心棒代100必要です。")) << c.how;
    EXPECT_EQ(seen.buttons, (QStringList{kYes, kNo})) << c.how;
    EXPECT_FALSE(seen.icons) << c.how;
    EXPECT_EQ(seen.default_button, kYes) << c.how;
    EXPECT_EQ(seen.escape_button, kNo) << c.how;
  }
  QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace magicshop
