/*
 * Drives a Session by keys, clicks and direct changes to the form, and checks where the focus
 * lands and what a screen reader is told. The fake platform supplies clock and answers, the
 * session turns input into focus moves and handler calls, and the recording screen keeps what the
 * session reports, which the assertions read back. A change made straight on the form needs a Show
 * before the screen is expected to reflect it. Key returns whether the session used the key, so a
 * false at either end of the Tab order is a result under test, not a failure.
 */
#include "view/focus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/modes.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_screen.h"
#include "view/session.h"

namespace magicshop::view {
namespace {

// Starts each test on the title with a screen attached. The platform is declared before the
// session because the session is built from it, and `form` refers into the session, so it has to
// come after that.
class FocusTest : public ::testing::Test {
 protected:
  // Attached in the body, since `screen` is declared after `session` and exists only once the
  // member initialisers have run.
  FocusTest() { session.Attach(screen); }
  // The name must be that of a control the window defines: the result is dereferenced without a
  // check.
  std::size_t Index(std::string_view name) { return *session.IndexOf(name); }
  std::string FocusName() {
    return screen.focus ? std::string(session.Definition(*screen.focus).name) : std::string("(none)");
  }
  // The focus to `name` by Tab alone, as a player would take it there.
  void TabTo(std::string_view name) {
    // Puts the focus on the first control that can take it, so the walk below needs forward steps
    // only. The loop ends at `name`, or at the last stop, where Key returns false.
    session.WrapFocus(false);
    while (FocusName() != name && session.Key(Key::Tab)) {
    }
    // A fatal failure leaves just this helper; the calling test goes on, so its later expectations
    // may fail as well.
    ASSERT_EQ(FocusName(), name);
  }
  // Needs the title to be showing, since it clicks the title's own button.
  void NewGame() { session.Click(Index("Button12")); }

  testing::FakePlatform platform;
  Session session{platform};
  testing::RecordingScreen screen;
  TForm1& form = session.Form();
};

// Follows the focus over the title's two buttons, past both ends, and then into the shop once
// Enter has started a game.
TEST_F(FocusTest, TheTitleHasTheFirstButtonAndTheShopBeneathItTakesNoFocus) {
  EXPECT_EQ(FocusName(), "Button12");
  EXPECT_TRUE(session.Key(Key::Tab));
  EXPECT_EQ(FocusName(), "Button13");
  EXPECT_FALSE(session.Key(Key::Tab));  // the last: the front end goes round or leaves
  EXPECT_EQ(FocusName(), "Button13");
  session.WrapFocus(false);
  EXPECT_EQ(FocusName(), "Button12");
  EXPECT_FALSE(session.Key(Key::BackTab));
  // Enter on the first is a new game; the focus waits where it was, and Tab
  // takes it to the shop's first button.
  EXPECT_TRUE(session.Key(Key::Enter));
  // Zero width is how a panel is hidden here; with the title gone its Button12 can no longer show
  // the focus.
  EXPECT_EQ(form.Panel6.Width, 0);
  EXPECT_EQ(FocusName(), "(none)");
  EXPECT_TRUE(session.Key(Key::Tab));
  EXPECT_EQ(FocusName(), "Button2");
}

// Each case starts in a new game's shop with the focus taken to `from` by
// Tab, then changes the model, presses `key` and expects the focus on `to`.
TEST_F(FocusTest, KeysMoveTheFocusAndPressWhatAClickPresses) {
  const struct {
    const char* what;
    // Changes the model after the focus has reached `from`; null leaves the shop as a new game has
    // it.
    std::function<void(TForm1&)> arrange;
    const char* from;
    Key key;
    // What Key must return: false means the session had no use for the key and the front end may
    // act on it.
    bool taken;
    const char* to;
    // Looks at the model after the key; null where the position of the focus says enough.
    std::function<void(TForm1&)> check;
  } cases[] = {
      {"Tab goes in the definition's order", nullptr, "Button2", Key::Tab, true, "Button3", nullptr},
      {"a disabled button is skipped", [](TForm1& f) { f.Button3.Enabled = false; }, "Button2", Key::Tab, true,
       "Button5", nullptr},
      {"a hidden one (Width 0) too", [](TForm1& f) { f.Button6.Width = 0; }, "Button5", Key::Tab, true, "Button4",
       nullptr},
      {"into the next panel", nullptr, "Button11", Key::Tab, true, "ListBox1", nullptr},
      {"Shift+Tab back out of it", nullptr, "ListBox1", Key::BackTab, true, "Button11", nullptr},
      {"the battle panel covers the shop's side", [](TForm1& f) { f.Panel3.Width = 340; }, "Button11", Key::Tab,
       false, "Button11", nullptr},
      {"inside a disabled panel", [](TForm1& f) { f.Panel2.Enabled = false; }, "Button11", Key::Tab, false,
       "Button11", nullptr},
      {"Space presses a button", [](TForm1& f) { f.State.Money = 100; f.State.Reputation = 50; }, "Button5",
       Key::Space, true, "Button5", [](TForm1& f) { EXPECT_EQ(f.State.Money, 95); }},
      {"Enter too", [](TForm1& f) { f.State.Money = 100; f.State.Reputation = 50; }, "Button5", Key::Enter, true,
       "Button5", [](TForm1& f) { EXPECT_EQ(f.State.Money, 95); }},
      {"an arrow on a button does nothing", nullptr, "Button2", Key::Down, false, "Button2", nullptr},
      {"Down selects a list's first line", [](TForm1& f) { f.ListBox1.Items = {"傷回復草", "ロングソード"}; },
       "ListBox1", Key::Down, true, "ListBox1", [](TForm1& f) { EXPECT_EQ(f.ListBox1.ItemIndex, 0); }},
      {"then the next",
       [](TForm1& f) {
         // Two lines with the first selected, so Down goes from 0 to 1.
         f.ListBox1.Items = {"傷回復草", "ロングソード"};
         f.ListBox1.ItemIndex = 0;
       },
       "ListBox1", Key::Down, true, "ListBox1", [](TForm1& f) { EXPECT_EQ(f.ListBox1.ItemIndex, 1); }},
      {"and stops at the last",
       [](TForm1& f) {
         f.ListBox1.Items = {"傷回復草", "ロングソード"};
         // Index 1 is the last of two lines. Down leaves it at 1 yet still counts as taken, so the
         // list keeps the key at its end.
         f.ListBox1.ItemIndex = 1;
       },
       "ListBox1", Key::Down, true, "ListBox1", [](TForm1& f) { EXPECT_EQ(f.ListBox1.ItemIndex, 1); }},
      {"Up goes back",
       [](TForm1& f) {
         f.ListBox1.Items = {"傷回復草", "ロングソード"};
         f.ListBox1.ItemIndex = 1;
       },
       "ListBox1", Key::Up, true, "ListBox1", [](TForm1& f) { EXPECT_EQ(f.ListBox1.ItemIndex, 0); }},
      {"Enter on the shelf's line equips it",
       [](TForm1& f) {
         f.ListBox1.Items = {"傷回復草", "ロングソード"};
         // Selects the second line, the sword, so the check can tell the chosen line from the
         // first.
         f.ListBox1.ItemIndex = 1;
       },
       "ListBox1", Key::Enter, true, "ListBox1",
       [](TForm1& f) {
         EXPECT_EQ(f.Label15.Caption, "ロングソード");
         // Equipping moves the item: the sword leaves the shelf and the herb stays.
         EXPECT_EQ(f.ListBox1.Items, std::vector<std::string>{"傷回復草"});
       }},
      {"Enter with no line selected equips nothing", [](TForm1& f) { f.ListBox1.Items = {"ロングソード"}; },
       "ListBox1", Key::Enter, true, "ListBox1", [](TForm1& f) { EXPECT_EQ(f.ListBox1.Items.size(), 1u); }},
      {"Space on a list does nothing", nullptr, "ListBox1", Key::Space, false, "ListBox1", nullptr},
      {"Down takes the focus to the group's next radio button and chooses nothing", nullptr, "RadioButton1",
       Key::Down, true, "RadioButton2",
       [](TForm1& f) {
         EXPECT_FALSE(f.RadioButton2.Checked);
         // A list of goods still empty shows that moving the focus did not run the supplier's
         // handler either.
         EXPECT_TRUE(f.ListBox2.Items.empty());
       }},
      {"passing a disabled one", [](TForm1& f) { f.RadioButton2.Enabled = false; }, "RadioButton1", Key::Right,
       true, "RadioButton3", [](TForm1& f) { EXPECT_FALSE(f.RadioButton3.Checked); }},
      {"Up goes round to the last", nullptr, "RadioButton1", Key::Up, true, "RadioButton4",
       [](TForm1& f) { EXPECT_FALSE(f.RadioButton4.Checked); }},
      {"Space chooses the focused one", nullptr, "RadioButton1", Key::Space, true, "RadioButton1",
       [](TForm1& f) { EXPECT_TRUE(f.RadioButton1.Checked); }},
      {"Enter too", nullptr, "RadioButton1", Key::Enter, true, "RadioButton1",
       [](TForm1& f) { EXPECT_TRUE(f.RadioButton1.Checked); }},
  };
  // The cases share one session, so each has to hand the next one a usable title and shop.
  for (const auto& c : cases) {
    // Names the case in any failure below, including one raised inside TabTo.
    SCOPED_TRACE(c.what);
    // Questions get a no here; the platform's own default is yes, which the expedition test below
    // relies on.
    platform.default_answer = false;
    NewGame();
    // Comes before `arrange`, which may disable or cover controls on the way to `from`.
    TabTo(c.from);
    // Calling an empty std::function would throw, hence the test.
    if (c.arrange) c.arrange(form);
    session.Show();
    EXPECT_EQ(session.Key(c.key), c.taken);
    EXPECT_EQ(FocusName(), c.to);
    if (c.check) c.check(form);
    // From here on, undoes what an `arrange` may have done to panels and buttons. A case that
    // touches another control's Width or Enabled needs its reset added here, or the change may
    // leak into later cases.
    form.Panel3.Width = 0;
    form.Panel2.Enabled = true;
    form.Button3.Enabled = true;
    form.RadioButton2.Enabled = true;
    form.Button6.Width = 0;
    form.Panel6.Width = 690;  // back to the title for the next case
    session.Show();
  }
}

// Handed on to the next control, the focus would let the next Space press
// what the player never aimed at; it waits where it was.
TEST_F(FocusTest, TheFocusWaitsOnAControlThatGoesUntilThePlayerMovesIt) {
  NewGame();
  TabTo("Button3");
  form.Button3.Enabled = false;
  session.Show();
  // Button3 still holds the place, but a disabled control is not shown as focused, and the two
  // keys below come back unused.
  EXPECT_EQ(FocusName(), "(none)");
  EXPECT_FALSE(session.Key(Key::Space));
  EXPECT_FALSE(session.Key(Key::Enter));
  form.Button3.Enabled = true;
  session.Show();
  EXPECT_EQ(FocusName(), "Button3") << "back on its control when it can take it again";
  EXPECT_TRUE(screen.AccessOf(Index("Button3")).focused);
  // Disabled a second time to try the other way out: the player pressing Tab instead of the button
  // coming back.
  form.Button3.Enabled = false;
  session.Show();
  EXPECT_FALSE(screen.AccessOf(Index("Button3")).focused);
  EXPECT_TRUE(session.Key(Key::Tab));
  EXPECT_EQ(FocusName(), "Button5") << "Tab goes on from its place";
  TabTo("Button10");
  form.Panel5.Width = 695;  // game over: nothing is left to take it
  session.Show();
  EXPECT_EQ(FocusName(), "(none)");
  EXPECT_FALSE(session.Key(Key::Tab));
  EXPECT_FALSE(session.Key(Key::Enter));
}

// Space held on "探索" through a whole expedition: the battles disable it and
// its end hides it, and no key in all that may ask to save, pay or buy.
TEST_F(FocusTest, SpaceHeldOnExploreThroughBattlesPressesNothingElse) {
  NewGame();
  // Enough to pay for the trip, which takes a fee.
  form.State.Money = 100000;
  session.Click(Index("Button4"));  // the forest, with the default yes
  ASSERT_GT(form.Button6.Width, 0);
  TabTo("Button6");
  // The trip itself asked a question; dropping it leaves just those raised by the held key.
  platform.questions.clear();
  const std::size_t shelf = form.ListBox1.Items.size();
  int battles = 0;
  // Runs until the end of the expedition hides Button6. The limit of 2000 keeps a trip that never
  // ends from hanging the test; the width check after the loop then fails.
  for (int press = 0; press < 2000 && form.Button6.Width > 0; ++press) {
    // Read before the press, so that a battle is counted once, on the step that opens its panel,
    // and not again on each step it lasts.
    const bool in_battle = form.Panel3.Width > 0;
    platform.now += 1;  // each step draws from the clock
    session.Key(Key::Space);
    // While a battle has Button6 disabled the key presses nothing, so the tick has to carry the
    // fight on.
    session.Tick();
    if (!in_battle && form.Panel3.Width > 0) ++battles;
  }
  // Without a battle the button would never have been disabled and the checks below would prove
  // little.
  ASSERT_GT(battles, 0) << "the expedition met no monster: nothing was tried";
  EXPECT_EQ(form.Button6.Width, 0) << "the expedition ended";
  // The focus still waits on the hidden button, so further presses must find nothing.
  for (int press = 0; press < 5; ++press) EXPECT_FALSE(session.Key(Key::Space));
  // The message is evaluated only when the check fails, and then there is a first question to
  // read.
  EXPECT_TRUE(platform.questions.empty()) << platform.questions.front().caption;
  EXPECT_GE(form.ListBox1.Items.size(), shelf) << "nothing sold";
}

// With no supplier checked the first radio button stands for the group; once one is checked, that
// one does, from either direction.
TEST_F(FocusTest, TheSuppliersAreOneTabStopAtTheCheckedOne) {
  NewGame();
  // Collects the names the focus passes through. It stops early when a key is not taken, so a list
  // shorter than `steps` means the focus ran out of places to go.
  const auto sequence = [&](std::string_view from, Key key, int steps) {
    TabTo(from);
    std::vector<std::string> names;
    for (int i = 0; i < steps && session.Key(key); ++i) names.push_back(FocusName());
    return names;
  };
  EXPECT_EQ(sequence("ListBox2", Key::Tab, 2), (std::vector<std::string>{"RadioButton1", "Button1"}));
  EXPECT_EQ(sequence("Button1", Key::BackTab, 2), (std::vector<std::string>{"RadioButton1", "ListBox2"}));
  // Set before the click so that the third supplier can be chosen; the assertion after it makes
  // sure the click took.
  form.State.Contracts = 3;
  session.Click(Index("RadioButton3"));
  ASSERT_TRUE(form.RadioButton3.Checked);
  EXPECT_EQ(sequence("ListBox2", Key::Tab, 2), (std::vector<std::string>{"RadioButton3", "Button1"}));
  EXPECT_EQ(sequence("Button1", Key::BackTab, 2), (std::vector<std::string>{"RadioButton3", "ListBox2"}));
  // Nothing after "仕入れる" in the panel but the suppliers: Tab leaves it.
  TabTo("Button1");
  EXPECT_FALSE(session.Key(Key::Tab));
}

// A control that is not a panel covers nothing and holds nothing, so the
// session tells a screen reader again only about it when its place or state
// changes: the window must keep it so.
TEST(WindowForScreenReaders, OnlyPanelsHoldOtherControls) {
  const std::vector<ControlDefinition>& definitions = WindowControls();
  for (const ControlDefinition& definition : definitions) {
    if (definition.parent.empty()) continue;
    const auto parent = std::find_if(definitions.begin(), definitions.end(),
                                     [&](const ControlDefinition& d) { return d.name == definition.parent; });
    // Fatal, because the next line dereferences the iterator.
    ASSERT_NE(parent, definitions.end()) << definition.name;
    EXPECT_EQ(parent->kind, ControlKind::Panel) << definition.name << " in " << definition.parent;
  }
}

// With both title buttons disabled nothing can show the focus; enabling one must bring it back
// without a key, on the screen and in what a screen reader is told.
TEST_F(FocusTest, AButtonThatComesBackTakesTheFocusNothingHeld) {
  form.Button12.Enabled = false;
  form.Button13.Enabled = false;
  session.Show();
  EXPECT_EQ(FocusName(), "(none)");
  form.Button12.Enabled = true;
  session.Show();
  EXPECT_EQ(FocusName(), "Button12");
  EXPECT_TRUE(screen.AccessOf(Index("Button12")).focused);
  EXPECT_TRUE(screen.AccessOf(Index("Button12")).enabled);
}

// Builds its own session because the fixture attaches the screen in its constructor, and here the
// buttons must be disabled before that.
TEST(FocusAtTheStart, TheFirstControlThatCanTakeItTakesIt) {
  testing::FakePlatform platform;
  Session session{platform};
  testing::RecordingScreen screen;
  session.Form().Button12.Enabled = false;
  session.Form().Button13.Enabled = false;
  session.Attach(screen);
  EXPECT_FALSE(screen.focus);
  // No control has held the focus yet, so there is no place for it to wait at, and the next Show
  // gives it to Button13.
  session.Form().Button13.Enabled = true;
  session.Show();
  ASSERT_TRUE(screen.focus);
  EXPECT_EQ(session.Definition(*screen.focus).name, "Button13");
}

// A click takes the focus to what was clicked, and does nothing else new.
TEST_F(FocusTest, AClickTakesTheFocus) {
  NewGame();
  // A click that hits no line, -1, still takes the focus to the list.
  session.ClickLine(Index("ListBox2"), -1);
  EXPECT_EQ(FocusName(), "ListBox2");
  session.Click(Index("RadioButton1"));
  EXPECT_EQ(FocusName(), "RadioButton1");
  EXPECT_TRUE(form.RadioButton1.Checked);
}

// Walks from title to shop to battle, comparing what is exposed at each stage along with roles,
// names and states.
TEST_F(FocusTest, AScreenReaderFindsOnlyWhatIsShownWithItsRoleNameAndState) {
  // Gathers names by control index, so the expected list has to follow the order of the
  // definitions.
  const auto exposed = [&] {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < session.ControlCount(); ++i) {
      if (screen.AccessOf(i).exposed) names.emplace_back(session.Definition(i).name);
    }
    return names;
  };
  // Returns a copy of the latest record; call it again after a Show to see the change.
  const auto of = [&](std::string_view name) { return screen.AccessOf(Index(name)); };
  // The title: its panel, picture and two buttons, nothing of the shop.
  EXPECT_EQ(exposed(), (std::vector<std::string>{"Panel6", "Image6", "Button12", "Button13"}));
  EXPECT_EQ(of("Button12").role, Role::Button);
  EXPECT_EQ(of("Button12").name, "はじめからスタート");
  EXPECT_FALSE(of("Button12").labelled) << "read from its caption";
  EXPECT_TRUE(of("Button12").focused);
  EXPECT_EQ(of("Image6").role, Role::Image);
  EXPECT_EQ(of("Image6").name, "タイトル");
  EXPECT_TRUE(of("Image6").labelled) << "a picture shows no text";

  NewGame();
  EXPECT_EQ(of("ListBox1").role, Role::ListBox);
  EXPECT_EQ(of("ListBox1").name, "陳列商品");
  EXPECT_TRUE(of("ListBox1").labelled) << "named by the label before it";
  EXPECT_EQ(of("ListBox2").name, "仕入れ商品");
  EXPECT_EQ(of("RadioButton4").role, Role::RadioButton);
  EXPECT_EQ(of("RadioButton4").name, "財団法人　魔法協会");
  EXPECT_EQ(of("Label1").role, Role::StaticText);
  EXPECT_EQ(of("Label1").name, "所持金");
  EXPECT_FALSE(of("Label1").labelled);
  EXPECT_FALSE(of("Label1").live);
  EXPECT_FALSE(of("Label14").live) << "the radio would talk over the customer";
  EXPECT_FALSE(of("Button6").exposed);  // "探索" is hidden until an expedition
  EXPECT_FALSE(of("Image6").exposed);

  session.Click(Index("RadioButton1"));
  EXPECT_TRUE(of("RadioButton1").checked);
  EXPECT_FALSE(of("RadioButton2").checked);
  session.ClickLine(Index("ListBox2"), 1);
  EXPECT_EQ(of("ListBox2").selection, 1);
  // A changed text alone: the label and the list it names are told again.
  form.Label4.Caption = "棚";
  form.Label1.Caption = "お金";
  session.Show();
  EXPECT_EQ(of("ListBox1").name, "棚");
  EXPECT_EQ(of("Label1").name, "お金");
  form.Button4.Enabled = false;
  session.Show();
  EXPECT_FALSE(of("Button4").enabled);
  EXPECT_TRUE(of("ListBox1").enabled);
  form.Panel2.Enabled = false;
  session.Show();
  // The list's own Enabled is untouched; the panel around it decides. Button2 lies outside that
  // panel and stays enabled.
  EXPECT_FALSE(of("ListBox1").enabled);  // inside a disabled panel
  EXPECT_TRUE(of("Button2").enabled);

  // A battle: the bars with their values; the shop's side beneath is gone.
  form.Panel2.Enabled = true;
  form.Panel3.Width = 340;
  form.ProgressBar1.Position = 40;
  // Forgets earlier reports, so the loop at the end sees those of the battle's Show alone.
  screen.reported.clear();
  session.Show();
  EXPECT_EQ(of("ProgressBar1").role, Role::ProgressBar);
  EXPECT_EQ(of("ProgressBar1").name, "用心棒の体力");
  EXPECT_TRUE(of("ProgressBar1").labelled);
  EXPECT_EQ(of("ProgressBar1").value, 40);
  EXPECT_EQ(of("ProgressBar1").max, 100);
  EXPECT_EQ(of("Image3").name, "モンスター");
  EXPECT_FALSE(of("ListBox1").exposed);
  EXPECT_FALSE(of("RadioButton1").exposed);
  // Only what changed is reported again.
  for (const auto& [index, changes] : screen.reported) {
    // Nothing about Button2 changes when the battle opens, so hearing of it again would mean the
    // session repeats itself.
    EXPECT_NE(session.Definition(index).name, "Button2");
    EXPECT_NE(changes, 0u);
  }
}

// What a screen reader hears of the labels and the main picture.
TEST_F(FocusTest, NamesSayWhatIsShownWithoutPaddingOrEmptyLabels) {
  const auto of = [&](std::string_view name) { return screen.AccessOf(Index(name)); };
  NewGame();
  EXPECT_EQ(of("Label13").name, "ラジオ：") << "the caption's padding is no part of it";
  EXPECT_TRUE(of("Label13").labelled) << "so it is given apart from the caption";
  EXPECT_EQ(of("Label17").name, "用心棒装備");
  // Two labels emptied together: Label14 drops out, while Label3, a live region, must stay.
  form.Label3.Caption.clear();
  form.Label14.Caption.clear();
  session.Show();
  EXPECT_FALSE(of("Label14").exposed) << "an empty label is nothing to stop on";
  EXPECT_TRUE(of("Label3").exposed && of("Label3").live)
      << "but the customer's line is known as a live region before anyone speaks in it";
  form.Label3.Caption = "ロングソードを下さい。";
  form.Label14.Caption = "今日の特売";
  session.Show();
  EXPECT_TRUE(of("Label3").exposed);
  EXPECT_TRUE(of("Label3").live);
  EXPECT_FALSE(of("Label14").live) << "the radio would talk over the customer";

  const struct {
    std::int32_t scene;
    bool battle;
    const char* picture;
    const char* name;
  } pictures[] = {
      {kCustomerScene, false, "/img/kyaku.jpg", "カウンターのお客さん"},
      {kShopScene, false, "/img/mise.jpg", "店の様子"},
      {kForestScene, false, "/img/mori1.jpg", "森"},
      {kForestScene, true, "/img/mori2.jpg", "魔物との戦い"},
      {kRuinsScene, false, "/img/iseki.jpg", "遺跡"},
  };
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.name);
    form.State.Scene = picture.scene;
    // Set for each row, so the ruins after the battle row get the panel closed again. The two
    // forest rows share a scene, yet expect different names with the panel at 0 and at 340.
    form.Panel3.Width = picture.battle ? 340 : 0;
    form.ShowPicture(form.Image1, picture.picture);
    session.Show();
    EXPECT_EQ(of("Image1").name, picture.name);
  }
}

}  // namespace
}  // namespace magicshop::view
