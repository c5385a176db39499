// The question box asks in Japanese whatever the locale: "はい" and "いいえ",
// no icons, Enter for "はい", Esc for "いいえ".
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
      {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, true},
      {"Esc", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
      {"はい", [](QMessageBox& box) { PressButton(box, qt::kYesText); }, true},
      {"いいえ", [](QMessageBox& box) { PressButton(box, qt::kNoText); }, false},
      {"close", [](QMessageBox& box) { box.close(); }, false},
  };
  for (const auto& c : cases) {
    SeenBox seen;
    EXPECT_EQ(AskAndAnswer(c.answer, seen), c.yes) << c.how;
    EXPECT_EQ(seen.caption, QString::fromUtf8("森に行く")) << c.how;
    EXPECT_EQ(seen.text, QString::fromUtf8("用心棒代100必要です。")) << c.how;
    EXPECT_EQ(seen.buttons, (QStringList{QString::fromUtf8("はい"), QString::fromUtf8("いいえ")})) << c.how;
    EXPECT_FALSE(seen.icons) << c.how;
    EXPECT_EQ(seen.default_button, qt::kYesText) << c.how;
    EXPECT_EQ(seen.escape_button, qt::kNoText) << c.how;
  }
  QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace magicshop
