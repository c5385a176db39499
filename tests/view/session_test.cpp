#include "view/session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/save/save_texts.h"
#include "tests/game/save/scratch_directory.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_screen.h"
#include "view/import_texts.h"

namespace magicshop::view {
namespace {

using testing::RecordingScreen;

class SessionTest : public ::testing::Test {
 protected:
  SessionTest() {
    session.Attach(screen);
    Click("Button12");  // a new game: the shop is open
    screen.shown.clear();
  }
  std::size_t Index(std::string_view name) { return *session.IndexOf(name); }
  void Click(std::string_view name) { session.Click(Index(name)); }

  testing::FakePlatform platform;
  Session session{platform};
  RecordingScreen screen;
  TForm1& form = session.Form();
};

// Only a shown, enabled control inside shown, enabled parents takes a click;
// the advertising button ("宣伝", 5 G) shows whether its handler ran.
TEST_F(SessionTest, OnlyAUsableControlTakesAClick) {
  const struct {
    const char* what;
    std::function<void(TForm1&)> arrange;
    bool runs;
  } cases[] = {
      {"as it is", [](TForm1&) {}, true},
      {"disabled", [](TForm1& f) { f.Button5.Enabled = false; }, false},
      {"zero width", [](TForm1& f) { f.Button5.Width = 0; }, false},
  };
  for (const auto& c : cases) {
    form.State.Money = 100;
    form.State.Reputation = 50;
    form.Button5.Enabled = true;
    form.Button5.Width = 75;
    c.arrange(form);
    Click("Button5");
    EXPECT_EQ(form.State.Money, c.runs ? 95 : 100) << c.what;
  }
  // Inside a hidden or disabled panel: the suppliers' radio buttons on Panel2.
  for (auto hide : {+[](TForm1& f) { f.Panel2.Width = 0; }, +[](TForm1& f) { f.Panel2.Enabled = false; }}) {
    form.Panel2.Width = 340;
    form.Panel2.Enabled = true;
    form.RadioButton1.Checked = false;
    hide(form);
    Click("RadioButton1");
    EXPECT_FALSE(form.RadioButton1.Checked);
  }
  // Kinds that take no click, and indexes past the table, are ignored.
  session.Click(Index("Label3"));
  session.Click(session.ControlCount() + 5);
}

// A supplier's goods fill ListBox2 when its handler runs.
TEST_F(SessionTest, ARadioButtonComesOnAloneAndItsHandlerRunsOnce) {
  form.State.Contracts = 3;  // every supplier under contract: no questions
  Click("RadioButton3");
  EXPECT_TRUE(form.RadioButton3.Checked);
  EXPECT_FALSE(form.ListBox2.Items.empty());
  form.ListBox2.Items.clear();
  Click("RadioButton3");  // on already: no handler
  EXPECT_TRUE(form.ListBox2.Items.empty());
  Click("RadioButton1");
  EXPECT_TRUE(form.RadioButton1.Checked);
  EXPECT_FALSE(form.RadioButton3.Checked);
  EXPECT_FALSE(form.ListBox2.Items.empty());
}

TEST_F(SessionTest, ListLinesSelectAndADoubleClickRunsTheHandler) {
  form.ListBox1.Items = {"傷回復草", "ロングソード"};
  session.Show();
  session.ClickLine(Index("ListBox1"), 1);
  EXPECT_EQ(form.ListBox1.ItemIndex, 1);
  session.ClickLine(Index("ListBox1"), 7);  // below the last line: nothing changes
  EXPECT_EQ(form.ListBox1.ItemIndex, 1);
  session.DoubleClickLine(Index("ListBox1"), 1);  // equips the sword
  EXPECT_EQ(form.Label15.Caption, "ロングソード");
  EXPECT_EQ(form.ListBox1.Items, std::vector<std::string>{"傷回復草"});
  form.ListBox1.Enabled = false;
  session.ClickLine(Index("ListBox1"), 0);
  EXPECT_NE(form.ListBox1.ItemIndex, 0);
}

// A question keeps the heartbeat going: a tick inside it runs and is drawn;
// the handler then goes on.
TEST_F(SessionTest, TicksRunUnderAnOpenQuestion) {
  form.State.Money = 1000;
  int ticks_inside = 0;
  platform.while_asking = [&] {
    screen.shown.clear();
    session.Tick();
    ++ticks_inside;
    EXPECT_FALSE(screen.shown.empty());  // the status labels were drawn under the box
  };
  Click("Button4");  // "森に行く" asks first
  EXPECT_EQ(ticks_inside, 1);
  EXPECT_EQ(form.State.Scene, kForestScene);
}

// A failing handler's message opens one box after the input; later failures
// while it is open go to the log, and ticks go on.
TEST_F(SessionTest, OneErrorBoxAfterTheInputAndTicksGoOnUnderIt) {
  platform.missing_files.insert("/game/img/mori.jpg");
  form.State.Money = 1000;
  Click("Button4");
  ASSERT_EQ(screen.error_boxes.size(), 1u);
  EXPECT_NE(screen.error_boxes[0].message.find("mori.jpg"), std::string::npos);
  EXPECT_TRUE(session.ErrorBoxOpen());
  session.Report("later");
  session.Tick();
  EXPECT_EQ(screen.error_boxes.size(), 1u);
  session.ErrorBoxClosed();
  session.Report("after the box");  // outside any input: opens at once
  EXPECT_EQ(screen.error_boxes.back().message, "after the box");
}

// Labels grow with their measured caption but Width 0 still hides them; the
// top bar spans the window; the timer is the heartbeat, not a control.
TEST_F(SessionTest, BoxesFollowOneRuleForEveryFrontEnd) {
  form.Label3.Caption = "いらっしゃい";
  form.Panel1.Width = 300;
  form.Timer1.Interval = 3000;
  session.Show();
  const std::size_t label = Index("Label3");
  EXPECT_EQ(session.BoxOf(label).width, static_cast<int>(form.Label3.Caption.size()) * RecordingScreen::kByteWidth);
  EXPECT_EQ(session.BoxOf(Index("Panel1")).width, form.ClientWidth);
  EXPECT_EQ(screen.heartbeats.back(), 3000);
  for (const auto& shown : screen.shown) EXPECT_NE(shown.index, Index("Timer1"));
  form.Label3.Width = 0;
  session.Show();
  EXPECT_EQ(session.BoxOf(label).width, 0);
}

// What changes under a cover is shown once the cover goes, as it is then: the
// tax countdown ticks on under the ending's panel, a button moves and goes
// grey there. A cover's own coming and going, and the heartbeat, are shown at
// once.
TEST_F(SessionTest, WhatChangesUnderACoverIsShownWhenItCanBeSeen) {
  const std::size_t countdown = Index("Label28");
  const std::string before = session.Face(countdown).caption;
  form.Panel4.Width = 695;
  session.Show();
  EXPECT_EQ(screen.ShownOf(Index("Panel4")).size(), 1u);
  for (int i = 0; i < 3; ++i) session.Tick();
  EXPECT_TRUE(screen.ShownOf(countdown).empty());
  EXPECT_NE(form.Label28.Caption, before);
  EXPECT_EQ(session.Face(countdown).caption, before) << "the face last shown stays";

  form.Timer1.Interval = 3000;
  const std::size_t forest = Index("Button4");
  form.Button4.Left += 4;
  form.Button4.Enabled = false;
  session.Show();
  EXPECT_EQ(screen.heartbeats.back(), 3000);
  EXPECT_TRUE(screen.ShownOf(forest).empty());

  form.Panel4.Width = 0;
  session.Show();
  ASSERT_EQ(screen.ShownOf(forest).size(), 1u);
  EXPECT_EQ(screen.ShownOf(forest)[0].changes & (kBox | kEnabled), kBox | kEnabled);
  EXPECT_EQ(screen.ShownOf(forest)[0].box.left, form.Button4.Left);
  EXPECT_FALSE(session.Face(forest).enabled);
  ASSERT_EQ(screen.ShownOf(countdown).size(), 1u);
  EXPECT_TRUE(screen.ShownOf(countdown)[0].changes & kCaption);
  EXPECT_EQ(screen.ShownOf(countdown)[0].caption, form.Label28.Caption);
  EXPECT_EQ(session.Face(countdown).caption, form.Label28.Caption);
  screen.shown.clear();
  session.Show();
  EXPECT_TRUE(screen.ShownOf(countdown).empty()) << "shown once";
}

// The title's first frame draws only what can be seen: under its cover the
// controls take their places, and their pictures and texts wait until the
// cover goes. A label's caption comes with its place, which is its size.
// The slot's bytes after a game with `money` was saved.
std::vector<std::uint8_t> SavedWith(std::int32_t money) {
  testing::FakePlatform platform;
  Session session{platform};
  session.Click(*session.IndexOf("Button12"));
  session.Form().State.Money = money;
  session.Click(*session.IndexOf("Button10"));  // はい, the fake's answer
  return testing::ReadBytes("data.dat");
}

// A file imported during a game takes the slot's place only on a yes, as a
// load asks before it replaces the game; on the title it goes in at once.
TEST(SessionImport, DuringAGameTheFileReplacesTheSaveOnlyOnAYes) {
  testing::ScratchDirectory here;  // the fake's slot is data.dat in the current directory
  const struct {
    const char* what;
    bool in_game;
    std::deque<bool> answers;
    bool replaced;
  } cases[] = {
      {"on the title", false, {}, true},
      {"in a game, yes", true, {true}, true},
      {"in a game, no", true, {false}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::uint8_t> file = SavedWith(1234);
    const std::vector<std::uint8_t> kept = SavedWith(999);
    testing::FakePlatform platform;
    Session session{platform};
    RecordingScreen screen;
    session.Attach(screen);
    if (c.in_game) session.Click(*session.IndexOf("Button12"));
    platform.answers = c.answers;
    EXPECT_EQ(session.Import(file), c.replaced);
    EXPECT_EQ(testing::ReadBytes("data.dat"), c.replaced ? file : kept);
    ASSERT_EQ(platform.questions.size(), c.in_game ? 1u : 0u);
    if (c.in_game) {
      EXPECT_EQ(platform.questions[0].text, kImportQuestion);
      EXPECT_EQ(platform.questions[0].caption, kLoadCaption);
    }
    EXPECT_TRUE(platform.errors.empty());
  }
}

TEST(SessionFirstShow, WhatLiesUnderTheTitlesCoverWaitsForItToGo) {
  testing::FakePlatform platform;
  Session session(platform);
  RecordingScreen screen;
  session.Form().Image1.Picture = std::make_shared<const Picture>(Picture{2, 2, std::vector<std::uint8_t>(12, 0), "a"});
  session.Attach(screen);
  const std::size_t picture = *session.IndexOf("Image1");
  const std::size_t button = *session.IndexOf("Button1");
  const std::size_t label = *session.IndexOf("Label1");
  const std::size_t new_game = *session.IndexOf("Button12");
  EXPECT_EQ(screen.ChangesOf(picture) & (kBox | kPicture), kBox);
  EXPECT_EQ(screen.ChangesOf(button) & (kBox | kCaption), kBox);
  EXPECT_TRUE(screen.ChangesOf(label) & kCaption);
  EXPECT_GT(session.BoxOf(label).width, 0);
  EXPECT_TRUE(screen.ChangesOf(new_game) & kCaption);

  screen.shown.clear();
  session.Click(new_game);
  EXPECT_TRUE(screen.ChangesOf(picture) & kPicture);
  EXPECT_TRUE(screen.ChangesOf(button) & kCaption);
  EXPECT_EQ(session.Face(button).caption, "仕入れる");
}

}  // namespace
}  // namespace magicshop::view
