#include "view/mirror.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>

#include "tests/support/fake_platform.h"

namespace magicshop::view {
namespace {

class ViewMirror : public ::testing::Test {
 protected:
  // Control name -> change bits of one refresh.
  std::map<std::string, unsigned> Changes(const std::vector<std::uint8_t>* unseen = nullptr) {
    std::map<std::string, unsigned> by_name;
    std::vector<Mirror::Update> updates;
    mirror.Refresh(updates, unseen);
    for (const Mirror::Update& u : updates) {
      by_name[std::string(mirror.Definition(u.index).name)] = u.changes;
    }
    return by_name;
  }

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

// A control that cannot be seen still reports where it is and whether it is
// enabled; its caption and lines are read once it can be seen, by a refresh
// or at once when a move uncovers it.
TEST_F(ViewMirror, TheTextsOfAControlThatCannotBeSeenAreReadWhenItCanBe) {
  const auto index = [](std::string_view name) {
    return static_cast<std::size_t>(std::ranges::find(WindowControls(), name, &ControlDefinition::name) -
                                    WindowControls().begin());
  };
  std::vector<std::uint8_t> unseen(WindowControls().size(), 0);
  unseen[index("Label28")] = 1;
  unseen[index("ListBox1")] = 1;
  const auto first = Changes(&unseen);
  EXPECT_EQ(first.at("Label28"), kEverything) << "the first refresh reads everything";
  EXPECT_TRUE(mirror.Moved());

  form.Label28.Caption = "2999";
  form.Label28.Left += 4;
  form.ListBox1.Items.push_back("傷回復草");
  form.Label25.Caption = "120";
  EXPECT_EQ(Changes(&unseen), (std::map<std::string, unsigned>{{"Label28", kBox}, {"Label25", kCaption}}));
  EXPECT_TRUE(mirror.Moved());
  EXPECT_NE(mirror.Faces()[index("Label28")].caption, "2999");
  EXPECT_EQ(mirror.TakeTexts(index("Label28")), kCaption);
  EXPECT_EQ(mirror.Faces()[index("Label28")].caption, "2999");
  EXPECT_EQ(mirror.TakeTexts(index("Label28")), 0u) << "taken once";

  form.Label25.Caption = "119";
  EXPECT_EQ(Changes(&unseen), (std::map<std::string, unsigned>{{"Label25", kCaption}}));
  EXPECT_FALSE(mirror.Moved());

  unseen.assign(unseen.size(), 0);
  EXPECT_EQ(Changes(&unseen), (std::map<std::string, unsigned>{{"ListBox1", kItems}}));
  EXPECT_EQ(mirror.Faces()[index("ListBox1")].items, std::vector<std::string>{"傷回復草"});
}

}  // namespace
}  // namespace magicshop::view
