// The Qt window from the keyboard alone, and as a screen reader gets it
// through Qt's accessibility interface (what AT-SPI passes on).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "frontends/qt/window/accessible_widgets.h"
#include "frontends/qt/window/keyboard.h"
#include "game/core/modes.h"
#include "tests/frontends/qt/window/game_window_fixture.h"

namespace magicshop {
namespace {

struct Node {
  QAccessible::Role role;
  std::string name;
  QAccessible::State state;
};

// Every node under the window, as a screen reader walks it.
void Walk(QAccessibleInterface* at, std::vector<Node>& nodes) {
  if (at == nullptr) return;
  nodes.push_back({at->role(), at->text(QAccessible::Name).toStdString(), at->state()});
  for (int i = 0; i < at->childCount(); ++i) Walk(at->child(i), nodes);
}

class KeyboardAccessTest : public GameWindowTest {
 protected:
  // The game saves into a folder of its own, so no test finds another's save.
  KeyboardAccessTest() { platform.slot = FileSaveSlot(Saved()); }
  std::string Saved() const { return folder.filePath("data.dat").toStdString(); }

  QTemporaryDir folder;
  std::vector<Node> Tree() {
    std::vector<Node> nodes;
    Walk(QAccessible::queryAccessibleInterface(&window), nodes);
    return nodes;
  }
  std::vector<Node> OfRole(QAccessible::Role role) {
    std::vector<Node> found;
    for (const Node& node : Tree()) {
      if (node.role == role) found.push_back(node);
    }
    return found;
  }
  std::string Focused() {
    QWidget* focus = window.focusWidget();
    for (const ControlDefinition& d : WindowControls()) {
      if (focus != nullptr && window.WidgetOf(d.name) == focus) return std::string(d.name);
    }
    return "(none)";
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    QTest::keyClick(target, key, modifiers);
  }
  void TabTo(const std::string& name) {
    for (int i = 0; i < 40 && Focused() != name; ++i) Press(Qt::Key_Tab);
    ASSERT_EQ(Focused(), name);
  }
};

TEST_F(KeyboardAccessTest, TheTitleIsReadAsItsTwoButtonsAndNothingOfTheShop) {
  const std::vector<Node> tree = Tree();
  ASSERT_FALSE(tree.empty());
  EXPECT_EQ(tree[0].role, QAccessible::Window);
  EXPECT_EQ(tree[0].name, "ルピナート(フリー版)");
  std::vector<std::string> buttons;
  for (const Node& node : OfRole(QAccessible::Button)) buttons.push_back(node.name);
  EXPECT_EQ(buttons, (std::vector<std::string>{"はじめからスタート", "途中からスタート"}));
  for (const Node& node : tree) {
    for (const char* shop : {"売る", "森に行く", "所持金", "陳列商品", "薬草農園", "Panel5"}) {
      EXPECT_EQ(node.name.find(shop), std::string::npos) << node.name;
    }
  }
  const std::vector<Node> pictures = OfRole(QAccessible::Graphic);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].name, "タイトル");
  EXPECT_EQ(Focused(), "Button12");
}

TEST_F(KeyboardAccessTest, TheShopIsReadWithItsListsRadioButtonsAndDisabledButtons) {
  Press(Qt::Key_Return);  // はじめからスタート
  form.State.Contracts = 3;
  form.RadioButton3.Checked = true;
  form.Button4.Enabled = false;
  window.Sync();
  std::vector<std::string> lists;
  for (const Node& node : OfRole(QAccessible::List)) lists.push_back(node.name);
  EXPECT_EQ(lists, (std::vector<std::string>{"陳列商品", "仕入れ商品"}));
  std::vector<std::pair<std::string, bool>> radios;
  for (const Node& node : OfRole(QAccessible::RadioButton)) radios.emplace_back(node.name, node.state.checked);
  EXPECT_EQ(radios, (std::vector<std::pair<std::string, bool>>{{"薬草農園", false},
                                                                {"(有)ミナミ剣刀", false},
                                                                {"駿河屋防具店㈱", true},
                                                                {"財団法人　魔法協会", false}}));
  bool forest_disabled = false;
  for (const Node& node : OfRole(QAccessible::Button)) {
    if (node.name == "森に行く") forest_disabled = node.state.disabled;
    EXPECT_NE(node.name, "はじめからスタート");
    EXPECT_NE(node.name, "探索");  // hidden until an expedition
  }
  EXPECT_TRUE(forest_disabled);
  for (const Node& node : Tree()) EXPECT_EQ(node.name.find("Panel5"), std::string::npos);  // the hidden game over
  // A battle covers the shop's side: its lists go, its bars come with their value.
  form.Panel3.Width = 340;
  form.ProgressBar1.Position = 40;
  window.Sync();
  EXPECT_TRUE(OfRole(QAccessible::List).empty());
  bool bar_found = false;
  for (const Node& node : OfRole(QAccessible::ProgressBar)) {
    if (node.name != "用心棒の体力") continue;
    bar_found = true;
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window.WidgetOf("ProgressBar1"));
    ASSERT_NE(bar->valueInterface(), nullptr);
    EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 40);
  }
  EXPECT_TRUE(bar_found);
}

// A short game from the keys alone: new game, buy, sell, equip, save, set out.
TEST_F(KeyboardAccessTest, AGameIsPlayedFromTheKeyboard) {
  EXPECT_EQ(Focused(), "Button12");
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "Button13");
  Press(Qt::Key_Tab);  // the window has nothing else: round to the first
  EXPECT_EQ(Focused(), "Button12");
  Press(Qt::Key_Return);
  ASSERT_EQ(form.Panel6.Width, 0);
  EXPECT_EQ(Focused(), "(none)") << "the focus waits on the hidden button";
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "Button2");
  EXPECT_FALSE(window.WidgetOf("Button12")->isVisible());

  form.State.Money = 1000;
  form.State.Reputation = 12;
  form.ListBox1.Items = {"傷回復草", "毒回復草", "傷回復草", "毒回復草", "ロングソード"};
  window.Sync();

  // Buy: the herb farm (Space), its first line (Down), "仕入れる" (Enter).
  TabTo("RadioButton1");
  Press(Qt::Key_Space);
  EXPECT_TRUE(form.RadioButton1.Checked);
  ASSERT_FALSE(form.ListBox2.Items.empty());
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), "ListBox2");
  Press(Qt::Key_Down);
  EXPECT_EQ(form.ListBox2.ItemIndex, 0);
  EXPECT_EQ(static_cast<QListWidget*>(window.WidgetOf("ListBox2"))->currentRow(), 0);
  TabTo("Button1");
  const std::size_t shelf = form.ListBox1.Items.size();
  Press(Qt::Key_Return);
  EXPECT_EQ(form.ListBox1.Items.size(), shelf + 1);
  EXPECT_LT(form.State.Money, 1000);

  // Sell: wait for a customer, then Enter on "売る" until the piece goes.
  bool sold = false;
  for (int tick = 0; tick < 3000 && !sold; ++tick) {
    platform.now += 1;
    window.Session().Tick();
    if (form.State.Scene != kCustomerScene || !form.Button2.Enabled) continue;
    const std::size_t before = form.ListBox1.Items.size();
    TabTo("Button2");
    for (int i = 0; i < 5 && form.State.Scene == kCustomerScene; ++i) Press(Qt::Key_Return);
    sold = form.ListBox1.Items.size() < before;
    if (!sold && form.State.Scene == kCustomerScene) {
      TabTo("Button3");
      while (form.State.Scene == kCustomerScene && form.Button3.Enabled) Press(Qt::Key_Return);
    }
  }
  ASSERT_TRUE(sold);
  for (int tick = 0; tick < 10 && form.State.Scene != kShopScene; ++tick) window.Session().Tick();
  form.Timer1.Interval = 500;
  window.Session().Tick();  // the pause after the sale ends

  // Equip: Down to the sword, Enter.
  TabTo("ListBox1");
  for (std::size_t i = 0; i < form.ListBox1.Items.size() + 1; ++i) {
    if (form.ListBox1.ItemIndex >= 0 && form.ListBox1.Items[form.ListBox1.ItemIndex] == "ロングソード") break;
    Press(Qt::Key_Down);
  }
  ASSERT_EQ(form.State.Scene, kShopScene);
  Press(Qt::Key_Return);
  EXPECT_EQ(form.Label15.Caption, "ロングソード");

  // Save ("save", yes), then set out to the forest ("森に行く", yes).
  platform.questions.clear();
  TabTo("Button10");
  Press(Qt::Key_Return);
  EXPECT_EQ(platform.questions.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(Saved()));
  window.Session().Tick();
  TabTo("Button4");
  Press(Qt::Key_Return);
  EXPECT_EQ(form.State.Scene, kForestScene);
  EXPECT_TRUE(window.WidgetOf("Button6")->isVisible());
  // "売る" was disabled with the counter: the focus passed it.
  EXPECT_FALSE(form.Button2.Enabled);
}

TEST_F(KeyboardAccessTest, TheFocusRectangleLiesOnTheFocusedControl) {
  Press(Qt::Key_Tab);
  QWidget* button = window.WidgetOf("Button13");
  qt::FocusRing* ring = window.findChild<qt::FocusRing*>();
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->Target(), button);
  EXPECT_TRUE(ring->isVisible());
  EXPECT_TRUE(ring->geometry().contains(button->geometry()));
  Press(Qt::Key_Return);  // load: no save file, nothing happens
  EXPECT_EQ(ring->Target(), button);
}

// What the window hands Qt for screen readers (AT-SPI) as the game goes: a
// customer's new request is said, the radio's adverts are not. Qt passes
// events on only to a screen reader that is there, so the events are taken
// where the window makes them.
TEST_F(KeyboardAccessTest, TheRequestLineIsAnnouncedAndTheRadioIsNot) {
  Press(Qt::Key_Return);  // はじめからスタート
  form.Label3.Caption = "ロングソードを1200Gで下さい。";
  form.Label14.Caption = "今日は特売日";
  window.Sync();
  const view::Session& session = window.Session();
  const auto said = [&](std::string_view name) -> QString {
    const std::size_t index = *session.IndexOf(name);
    QWidget* widget = window.WidgetOf(name);
    const std::unique_ptr<QAccessibleEvent> event =
        qt::Announcement(*widget, session.AccessOf(index), view::kName);
    if (event == nullptr) return {};
    EXPECT_NE(event->type(), QAccessible::NameChanged) << "no screen reader says a new name";
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
      return static_cast<QAccessibleAnnouncementEvent*>(event.get())->message();
    }
#endif
    if (event->type() == QAccessible::TextUpdated) {
      return static_cast<QAccessibleTextUpdateEvent*>(event.get())->textInserted();
    }
    return QStringLiteral("(an event no screen reader reads)");
  };
  EXPECT_EQ(said("Label3").toStdString(), "ロングソードを1200Gで下さい。");
  EXPECT_TRUE(said("Label14").isEmpty()) << "the radio would talk over the customer";
  EXPECT_TRUE(said("Label1").isEmpty()) << "the purse changes at every sale";
  // Read by character, as AT-SPI asks for a changed text.
  QAccessibleInterface* line = QAccessible::queryAccessibleInterface(window.WidgetOf("Label3"));
  ASSERT_NE(line->textInterface(), nullptr);
  EXPECT_EQ(line->textInterface()->text(0, 6).toStdString(), "ロングソード");
}

}  // namespace
}  // namespace magicshop
