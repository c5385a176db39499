/*
 * Changes a form's fields and checks which change bits the mirror gives back and what the faces it
 * keeps then hold. A refresh compares the form with those faces and takes what differs, so the
 * same change is not reported twice. Read sets how far one control is read from then on and
 * returns at once the bits that this uncovers. Most tests therefore refresh once to settle the
 * starting state, change the form, then refresh or read again.
 */
#include "view/mirror.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/support/fake_platform.h"

namespace magicshop::view {
namespace {

class ViewMirror : public ::testing::Test {
 protected:
  // Control name -> change bits of one refresh.
  std::map<std::string, unsigned> Changes() {
    // Each call runs a refresh and so uses up what it reports. A control without an update is
    // missing from the map, not present with 0.
    std::map<std::string, unsigned> by_name;
    std::vector<Mirror::Update> updates;
    mirror.Refresh(updates);
    for (const Mirror::Update& u : updates) {
      by_name[std::string(mirror.Definition(u.index).name)] = u.changes;
    }
    return by_name;
  }

  // Members are built in this order: the form needs the platform, and the mirror needs the form.
  testing::FakePlatform platform;
  TForm1 form{platform};
  Mirror mirror{form};
};

TEST_F(ViewMirror, TheFirstMirrorShowsEverythingAndAnUnchangedModelNothing) {
  const auto first = Changes();
  EXPECT_EQ(first.size(), WindowControls().size());
  for (const auto& [name, changes] : first) EXPECT_EQ(changes, kEverything) << name;
  EXPECT_TRUE(mirror.CaptionChanged());
  EXPECT_TRUE(Changes().empty());
  EXPECT_FALSE(mirror.CaptionChanged());
}

TEST_F(ViewMirror, OnlyWhatChangedIsReported) {
  // Takes the first refresh, which reports everything, so that the next one holds just the edits
  // below.
  Changes();
  form.Label28.Caption = "2999";
  form.ListBox1.Items.push_back("傷回復草");
  form.Button4.Enabled = false;
  form.Panel6.Width = 0;
  form.ProgressBar1.Position = 140;  // shown full, as a bar can
  form.Timer1.Interval = 3000;
  form.Image1.Picture = std::make_shared<const Picture>();
  const auto changes = Changes();
  const std::map<std::string, unsigned> expected = {
      {"Label28", kCaption}, {"ListBox1", kItems},       {"Button4", kEnabled}, {"Panel6", kBox},
      {"ProgressBar1", 0u},  {"Timer1", kInterval},      {"Image1", kPicture},
  };
  std::map<std::string, unsigned> seen = changes;
  // Adds 0 only when the bar was not reported. Had 140 counted as progress, the kProgress entry
  // would stay and the comparison would fail.
  seen.try_emplace("ProgressBar1", 0u);
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(mirror.Faces()[std::ranges::find(WindowControls(), "Label28", &ControlDefinition::name) -
                           WindowControls().begin()]
                .caption,
            "2999");

  form.ListBox1.ItemIndex = 0;
  form.ProgressBar1.Position = 40;
  form.Timer1.Enabled = false;
  const auto next = Changes();
  EXPECT_EQ(next, (std::map<std::string, unsigned>{
                      {"ListBox1", kSelection}, {"ProgressBar1", kProgress}, {"Timer1", kInterval | kEnabled}}));
}

TEST_F(ViewMirror, ALineDeletedUnderTheSelectionClearsTheHighlight) {
  form.ListBox1.Items = {"傷回復草", "毒消し草"};
  form.ListBox1.ItemIndex = 1;
  Changes();
  form.ListBox1.Items.pop_back();
  const auto changes = Changes();
  EXPECT_EQ(changes.at("ListBox1"), kItems | kSelection);
  const auto index = static_cast<std::size_t>(
      std::ranges::find(WindowControls(), "ListBox1", &ControlDefinition::name) - WindowControls().begin());
  EXPECT_EQ(mirror.Faces()[index].selection, -1);
  EXPECT_EQ(mirror.Faces()[index].items, std::vector<std::string>{"傷回復草"});
}

// Faces stand in the order of WindowControls, so a place in that table is also the index for Read
// and Faces. The name must be in the table, or the result lies one past its end.
std::size_t IndexOf(std::string_view name) {
  return static_cast<std::size_t>(std::ranges::find(WindowControls(), name, &ControlDefinition::name) -
                                  WindowControls().begin());
}

// A control that cannot be seen still reports where it is and whether it is
// enabled; its caption and lines are read once it can be seen, at once when
// its reading goes back to all.
TEST_F(ViewMirror, TheTextsOfAControlThatCannotBeSeenAreReadWhenItCanBe) {
  const std::size_t countdown = IndexOf("Label28");
  const std::size_t shelf = IndexOf("ListBox1");
  EXPECT_EQ(mirror.Read(countdown, Reading::kPlaceAndState), 0u);
  EXPECT_EQ(mirror.Read(shelf, Reading::kPlaceAndState), 0u);
  const auto first = Changes();
  EXPECT_EQ(first.at("Label28"), kEverything) << "the first refresh reads everything";
  EXPECT_EQ(mirror.Faces()[countdown].caption, form.Label28.Caption);
  EXPECT_TRUE(mirror.Moved());

  // Label28 changes in both caption and place, but only its place is read for now. Label25 is
  // still read in full and shows that the refresh itself works.
  form.Label28.Caption = "2999";
  form.Label28.Left += 4;
  form.ListBox1.Items.push_back("傷回復草");
  form.Label25.Caption = "120";
  EXPECT_EQ(Changes(), (std::map<std::string, unsigned>{{"Label28", kBox}, {"Label25", kCaption}}));
  EXPECT_TRUE(mirror.Moved());
  EXPECT_NE(mirror.Faces()[countdown].caption, "2999");
  // Only the caption is left to take, since the refresh above already took the new box.
  EXPECT_EQ(mirror.Read(countdown, Reading::kAll), kCaption);
  EXPECT_EQ(mirror.Faces()[countdown].caption, "2999");
  EXPECT_EQ(mirror.Read(countdown, Reading::kAll), 0u) << "taken once";

  form.Label25.Caption = "119";
  EXPECT_EQ(Changes(), (std::map<std::string, unsigned>{{"Label25", kCaption}}));
  EXPECT_FALSE(mirror.Moved());
  // The line was added two refreshes ago and has stayed unreported until this reading.
  EXPECT_EQ(mirror.Read(shelf, Reading::kAll), kItems);
  EXPECT_EQ(mirror.Faces()[shelf].items, std::vector<std::string>{"傷回復草"});
  EXPECT_TRUE(Changes().empty());
}

// A control out of sight because of others is not read at all, neither its
// place nor its texts, and its moves move nothing; each reading it comes back
// to takes what that reads.
TEST_F(ViewMirror, AControlOutOfSightIsReadAgainWhenItComesBack) {
  Changes();
  const std::size_t button = IndexOf("Button4");
  const std::size_t countdown = IndexOf("Label28");
  const struct {
    Reading back;
    unsigned button;
    unsigned countdown;
  } cases[] = {
      {Reading::kPlaceAndState, kBox | kEnabled, kBox},
      {Reading::kAll, kBox | kEnabled | kCaption, kBox | kCaption},
  };
  // Gives each pass new values: Enabled becomes false in round 1 and true in round 2, so kEnabled
  // is due both times.
  int round = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.back));
    mirror.Read(button, Reading::kNothing);
    mirror.Read(countdown, Reading::kNothing);
    ++round;
    form.Button4.Left += 8;
    form.Button4.Enabled = round % 2 == 0;
    form.Button4.Caption = "森へ" + std::to_string(round);
    form.Label28.Top += 2;
    form.Label28.Caption = std::to_string(2000 + round);
    form.Label25.Caption = std::to_string(round);
    EXPECT_EQ(Changes(), (std::map<std::string, unsigned>{{"Label25", kCaption}}));
    EXPECT_FALSE(mirror.Moved());
    EXPECT_EQ(mirror.Read(button, c.back), c.button);
    EXPECT_EQ(mirror.Read(countdown, c.back), c.countdown);
    EXPECT_EQ(mirror.Faces()[button].box.left, form.Button4.Left);
    EXPECT_EQ(mirror.Faces()[countdown].box.top, form.Label28.Top);
    EXPECT_TRUE(Changes().empty()) << "taken once";
    // Back to all from there: what was left unread, once.
    mirror.Read(button, Reading::kAll);
    // After kPlaceAndState this takes the captions still waiting. It also leaves both controls
    // fully read for the next pass.
    mirror.Read(countdown, Reading::kAll);
    EXPECT_EQ(mirror.Faces()[button].caption, form.Button4.Caption);
    EXPECT_EQ(mirror.Faces()[countdown].caption, form.Label28.Caption);
    EXPECT_TRUE(Changes().empty());
  }
}

}  // namespace
}  // namespace magicshop::view
