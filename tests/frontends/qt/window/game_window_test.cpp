#include "frontends/qt/window/game_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "game/core/catalogue.h"
#include "tests/frontends/qt/window/game_window_fixture.h"
#include "frontends/qt/window/control_widgets.h"

namespace magicshop {
namespace {

using qt::GameWindow;

TEST_F(GameWindowTest, OpensAsTheFixedTitleScreen) {
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("ルピナート(フリー版)"));
  EXPECT_EQ(window.size(), QSize(688, 453));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::black));

  // The title panel lies over everything, its start button on top.
  const QPoint start = Widget<QPushButton>("Button12")->geometry().center();
  EXPECT_EQ(window.childAt(start), window.WidgetOf("Button12"));
  EXPECT_EQ(window.childAt(QPoint(300, 430)), window.WidgetOf("Panel6"));
  for (const char* hidden : {"Button6", "Button9", "Panel3", "Panel4", "Panel5", "ListBox3"}) {
    EXPECT_TRUE(window.WidgetOf(hidden)->isHidden()) << hidden;
  }
  EXPECT_EQ(window.HeartbeatTimer().interval(), 500);
  EXPECT_TRUE(window.HeartbeatTimer().isActive());
}

// The first frame needs only the title; the shop's widgets come right after
// it, by themselves, shown but still under the title.
TEST(GameWindowStart, TheTitleIsBuiltFirstAndTheShopRightAfterTheFirstFrame) {
  testing::FakePlatform platform;
  GameWindow window(platform);
  EXPECT_EQ(window.findChildren<QPushButton*>().size(), 2);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.findChildren<QPushButton*>().size() == 13; }));

  QWidget* sell = window.WidgetOf("Button2");
  EXPECT_FALSE(sell->isHidden());
  EXPECT_EQ(sell->geometry(), QRect(48, 416, 75, 25));
  EXPECT_EQ(window.childAt(sell->geometry().center()), window.WidgetOf("Panel6"));
}

TEST_F(GameWindowTest, StartingANewGameUncoversTheShop) {
  Click("Button12");
  EXPECT_EQ(form.Panel6.Width, 0);
  EXPECT_EQ(form.State.Scene, 0);
  EXPECT_TRUE(window.WidgetOf("Panel6")->isHidden());
  const QPoint sell = Widget<QPushButton>("Button2")->geometry().center();
  EXPECT_EQ(window.childAt(sell), window.WidgetOf("Button2"));
}

// The bell is prepared then, so the title must not count as begun while its
// heartbeat ticks, and a game under way must not prepare it again.
TEST_F(GameWindowTest, TheTitleIsLeftOnceAsTheGameBegins) {
  int left = 0;
  window.OnTitleLeft([&left] { ++left; });
  for (int i = 0; i < 3; ++i) window.Session().Tick();
  EXPECT_EQ(left, 0);
  Click("Button12");
  EXPECT_EQ(left, 1);
  for (int i = 0; i < 3; ++i) window.Session().Tick();
  EXPECT_EQ(left, 1);
}

TEST_F(GameWindowTest, StoredPicturesAreDecodedAtTheirSizes) {
  const struct {
    TImage* image;
    int width, height;
  } stored[] = {{&form.Image1, 200, 200}, {&form.Image2, 100, 100}, {&form.Image3, 100, 100},
                {&form.Image4, 400, 400}, {&form.Image5, 400, 100}, {&form.Image6, 400, 100}};
  for (const auto& s : stored) {
    ASSERT_TRUE(s.image->Picture) << s.image->Name;
    EXPECT_EQ(s.image->Picture->Width, s.width) << s.image->Name;
    EXPECT_EQ(s.image->Picture->Height, s.height) << s.image->Name;
    EXPECT_EQ(Widget<qt::ImageWidget>(s.image->Name.c_str())->Shown().size(), QSize(s.width, s.height));
  }
}

TEST_F(GameWindowTest, ALabelGrowsToTheRightWithItsCaption) {
  Click("Button12");  // the labels lie under the title's picture until the shop opens
  for (TLabel* label : {&form.Label3, &form.Label14, &form.Label15}) {
    const int defined_width = label->Width;
    label->Caption = "いらっしゃいませ。この店でいちばん高い剣を、いちばん安い値段で売ってください。";
    window.Sync();
    auto* widget = Widget<QLabel>(label->Name.c_str());
    EXPECT_EQ(widget->text().toStdString(), label->Caption);
    EXPECT_EQ(widget->x(), label->Left);
    EXPECT_EQ(widget->y(), label->Top);
    EXPECT_GT(widget->width(), defined_width);
    EXPECT_GE(widget->width(), widget->fontMetrics().horizontalAdvance(widget->text())) << label->Name;
  }
}

TEST_F(GameWindowTest, WidthZeroHidesAndAWidthShows) {
  Click("Button12");  // nothing under the title's cover is shown until it goes
  const struct {
    TControl* control;
    int shown_width;
  } cases[] = {{&form.Button6, 75}, {&form.Button9, 75}, {&form.Panel3, 340}, {&form.Panel4, 695},
               {&form.Panel5, 695}, {&form.Label13, 54}, {&form.Image1, 200}};
  for (const auto& c : cases) {
    QWidget* widget = window.WidgetOf(c.control->Name);
    c.control->Width = c.shown_width;
    window.Sync();
    EXPECT_FALSE(widget->isHidden()) << c.control->Name;
    c.control->Width = 0;
    window.Sync();
    EXPECT_TRUE(widget->isHidden()) << c.control->Name;
  }
}

// Whether what the pointer meets at `point` of `surface` belongs to `panel`.
bool Covers(QWidget* surface, QPoint point, QWidget* panel) {
  QWidget* hit = surface->childAt(point);
  return hit != nullptr && (hit == panel || panel->isAncestorOf(hit));
}

TEST_F(GameWindowTest, CoverPanelsLieOverEveryControl) {
  Click("Button12");
  form.Panel3.Width = 340;  // the battle panel above the shelf side
  window.Sync();
  EXPECT_TRUE(Covers(window.WidgetOf("Panel2"), window.WidgetOf("ListBox1")->geometry().center(),
                     window.WidgetOf("Panel3")));
  form.Panel4.Width = 695;
  window.Sync();
  EXPECT_TRUE(Covers(&window, window.WidgetOf("Panel1")->mapTo(&window, window.WidgetOf("Button11")->geometry().center()),
                     window.WidgetOf("Panel4")));
  form.Panel5.Width = 695;  // game over lies above the ending
  window.Sync();
  EXPECT_EQ(window.childAt(QPoint(20, 440)), window.WidgetOf("Panel5"));
  EXPECT_EQ(window.childAt(QPoint(300, 200)), window.WidgetOf("Image4"));
}

TEST_F(GameWindowTest, TheViewFollowsListsBarsTheTimerAndEnabled) {
  Click("Button12");
  form.Panel3.Width = 340;  // the battle panel, where the bar is
  form.ListBox1.Items = {"薬草", "白キノコ", "薬草"};
  form.ListBox1.ItemIndex = 1;
  form.ProgressBar2.Position = 37;
  form.Button5.Enabled = false;
  form.Timer1.Interval = 3000;
  window.Sync();
  EXPECT_EQ(Widget<QProgressBar>("ProgressBar2")->value(), 37);
  form.Panel3.Width = 0;
  window.Sync();
  auto* shelf = Widget<QListWidget>("ListBox1");
  ASSERT_EQ(shelf->count(), 3);
  EXPECT_EQ(shelf->item(1)->text(), QString::fromUtf8("白キノコ"));
  EXPECT_EQ(shelf->currentRow(), 1);
  EXPECT_FALSE(window.WidgetOf("Button5")->isEnabled());
  EXPECT_EQ(window.HeartbeatTimer().interval(), 3000);
  EXPECT_TRUE(window.HeartbeatTimer().isActive());

  form.ListBox1.Items.erase(form.ListBox1.Items.begin());
  form.ListBox1.ItemIndex = -1;
  window.Sync();
  EXPECT_EQ(shelf->count(), 2);
  EXPECT_EQ(shelf->currentRow(), -1);
}

TEST_F(GameWindowTest, ChoosingALineWithTheMouseSetsItemIndex) {
  Click("Button12");
  form.ListBox2.Items = {"a", "b", "c"};
  window.Sync();
  auto* list = Widget<QListWidget>("ListBox2");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
  EXPECT_EQ(form.ListBox2.ItemIndex, 2);
}

std::string FirstWeapon() {
  for (std::string_view line : CatalogueLines()) {
    const CatalogueEntry entry = ParseCatalogueLine(line);
    if (entry.attack > 0 && entry.defense == 0) return entry.name;
  }
  return {};
}

TEST_F(GameWindowTest, ADoubleClickEquipsTheLineUnderThePointer) {
  Click("Button12");
  const std::string weapon = FirstWeapon();
  ASSERT_FALSE(weapon.empty());
  form.ListBox1.Items = {"薬草", weapon, "薬草"};
  window.Sync();
  auto* shelf = Widget<QListWidget>("ListBox1");
  QTest::mouseDClick(shelf->viewport(), Qt::LeftButton, {}, shelf->visualItemRect(shelf->item(1)).center());
  EXPECT_EQ(form.Label15.Caption, weapon);
  EXPECT_EQ(Widget<QLabel>("Label15")->text().toStdString(), weapon);
}

TEST_F(GameWindowTest, ARadioButtonIsCheckedBeforeItsHandlerAndOnlyOnce) {
  Click("Button12");
  Click("RadioButton1");  // the herb farm needs no contract
  EXPECT_TRUE(form.RadioButton1.Checked);
  EXPECT_TRUE(Widget<QRadioButton>("RadioButton1")->isChecked());
  ASSERT_FALSE(form.ListBox2.Items.empty());  // its handler listed the goods
  EXPECT_EQ(Widget<QListWidget>("ListBox2")->count(), static_cast<int>(form.ListBox2.Items.size()));

  form.ListBox2.Items = {"marker"};
  window.Sync();
  Click("RadioButton1");  // already checked: nothing runs, and it stays checked
  EXPECT_EQ(form.ListBox2.Items, std::vector<std::string>{"marker"});
  EXPECT_TRUE(Widget<QRadioButton>("RadioButton1")->isChecked());

  form.RadioButton1.Checked = false;
  form.RadioButton2.Checked = true;  // as a declined contract might leave it
  window.Sync();
  EXPECT_FALSE(Widget<QRadioButton>("RadioButton1")->isChecked());
  EXPECT_TRUE(Widget<QRadioButton>("RadioButton2")->isChecked());
}

TEST_F(GameWindowTest, AMissingPictureShowsTheErrorAndEndsTheHandlerThere) {
  Click("Button12");
  form.State.Money = 1000;
  platform.answers = {true};
  platform.missing_files.insert(form.State.BaseDir + "/img/mori.jpg");
  Click("Button4");  // to the forest: paid and prepared, then the picture fails

  QMessageBox* box = window.ErrorBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().contains("/img/mori.jpg"));
  EXPECT_LT(form.State.Money, 1000);      // what came before the picture stays done
  EXPECT_EQ(form.State.Scene, 0);          // the scene change after it never ran
  EXPECT_FALSE(window.WidgetOf("Button6")->isHidden());  // and the view shows it
  box->accept();

  // The game goes on with the next event.
  window.Dispatch(&TForm1::Timer1Timer);
  EXPECT_EQ(window.ErrorBox(), nullptr);
}

// Coloured strips (the money strip, the radio tag, the equipment heading) keep
// their defined height in a taller font, and a label grows to the right.
TEST_F(GameWindowTest, ALabelWithItsOwnBackgroundKeepsItsDefinedHeight) {
  Click("Button12");
  for (TLabel* label : {&form.Label1, &form.Label13, &form.Label17}) {
    auto* widget = Widget<QLabel>(label->Name.c_str());
    EXPECT_EQ(widget->geometry().topLeft(), QPoint(label->Left, label->Top)) << label->Name;
    EXPECT_EQ(widget->height(), label->Height) << label->Name;
    EXPECT_GE(widget->width(), widget->fontMetrics().horizontalAdvance(widget->text())) << label->Name;
  }
  // Without a background of its own, a label is as tall as its text needs.
  auto* countdown = Widget<QLabel>("Label28");
  EXPECT_GE(countdown->height(), countdown->fontMetrics().height());
}

// The list's highlight always shows ItemIndex's line, and only the game moves it.
TEST_F(GameWindowTest, TheHighlightAndItemIndexAgreeAfterEveryEvent) {
  Click("Button12");
  form.ListBox1.Items = {"薬草", "白キノコ", "薬草"};
  form.ListBox1.ItemIndex = 1;
  window.Sync();
  auto* shelf = Widget<QListWidget>("ListBox1");
  auto highlighted = [shelf] {
    const QList<QListWidgetItem*> selected = shelf->selectedItems();
    return selected.size() == 1 ? shelf->row(selected.front()) : selected.isEmpty() ? -1 : -2;
  };
  ASSERT_EQ(highlighted(), 1);

  // A click below the last line changes nothing.
  const QRect last = shelf->visualItemRect(shelf->item(2));
  const QPoint below(last.center().x(), last.bottom() + 3 * last.height());
  ASSERT_LT(below.y(), shelf->viewport()->height());
  QTest::mouseClick(shelf->viewport(), Qt::LeftButton, {}, below);
  EXPECT_EQ(form.ListBox1.ItemIndex, 1);
  EXPECT_EQ(highlighted(), 1);

  // A click on a line moves both, and so do the arrow keys.
  QTest::mouseClick(shelf->viewport(), Qt::LeftButton, {}, last.center());
  EXPECT_EQ(form.ListBox1.ItemIndex, 2);
  EXPECT_EQ(highlighted(), 2);
  QTest::keyClick(shelf, Qt::Key_Up);
  EXPECT_EQ(form.ListBox1.ItemIndex, 1);
  EXPECT_EQ(highlighted(), 1);

  const struct {
    std::vector<std::string> items;
    int item_index;
    int shown;
  } cases[] = {
      {{"薬草", "白キノコ"}, 2, -1},          // its line deleted: nothing shows selected
      {{"薬草", "白キノコ", "薬草"}, 0, 0},   // lines replaced, as a load does
      {{}, 0, -1},                               // cleared
  };
  for (const auto& c : cases) {
    form.ListBox1.Items = c.items;
    form.ListBox1.ItemIndex = c.item_index;
    window.Sync();
    EXPECT_EQ(highlighted(), c.shown) << c.items.size();
    EXPECT_EQ(shelf->currentRow(), c.shown) << c.items.size();
  }
}

// A double-click below the lines equips the line that shows selected.
TEST_F(GameWindowTest, ADoubleClickBelowTheLinesUsesTheHighlightedLine) {
  Click("Button12");
  const std::string weapon = FirstWeapon();
  form.ListBox1.Items = {"薬草", weapon};
  form.ListBox1.ItemIndex = 1;
  window.Sync();
  auto* shelf = Widget<QListWidget>("ListBox1");
  const QRect last = shelf->visualItemRect(shelf->item(1));
  QTest::mouseDClick(shelf->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 20));
  EXPECT_EQ(form.Label15.Caption, weapon);
}

}  // namespace
}  // namespace magicshop
