// A control's change count moves at every write that changes what it shows,
// and only then: the mirror passes over a control whose count stayed put, so
// a write that changed something without counting would never be shown.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/form/controls.h"

namespace magicshop {
namespace {

// One row of the table: a single write to one of three controls whose starting values the loop
// below sets, and whether that write must move a change count.
struct Write {
  const char* what;
  std::function<void(TLabel&, TListBox&, TImage&)> write;
  bool changes;
};

// Each row gets newly built controls, so rows do not affect each other and can be added or
// reordered freely.
TEST(ChangeCount, MovesExactlyWhenAWriteChangesAField) {
  // This must not be null: a new TImage starts with no picture, and only a different pointer makes
  // "a picture put in" a change.
  const auto picture = std::make_shared<const Picture>();
  // The expected flags hold only against the loop's starting values: Left 5, caption "abc", lines
  // "a" and "b", selection 1. So Left = 5 changes nothing while Left = 6 does, --ItemIndex goes
  // from 1 to 0, and resize(5) adds three lines to two. Changing a starting value means going
  // through these flags again.
  const std::vector<Write> writes = {
      {"the same left", [](TLabel& l, TListBox&, TImage&) { l.Left = 5; }, false},
      {"another left", [](TLabel& l, TListBox&, TImage&) { l.Left = 6; }, true},
      {"enabled as it was", [](TLabel& l, TListBox&, TImage&) { l.Enabled = true; }, false},
      {"disabled", [](TLabel& l, TListBox&, TImage&) { l.Enabled = false; }, true},
      {"the same caption", [](TLabel& l, TListBox&, TImage&) { l.Caption = std::string("abc"); }, false},
      {"another caption", [](TLabel& l, TListBox&, TImage&) { l.Caption = "abd"; }, true},
      {"a caption moved in", [](TLabel& l, TListBox&, TImage&) { l.Caption = std::string("xyz"); }, true},
      {"a caption cleared", [](TLabel& l, TListBox&, TImage&) { l.Caption.clear(); }, true},
      {"a line added", [](TLabel&, TListBox& b, TImage&) { b.Items.push_back("c"); }, true},
      {"a line made in place", [](TLabel&, TListBox& b, TImage&) { b.Items.emplace_back("d"); }, true},
      {"a line set as it was", [](TLabel&, TListBox& b, TImage&) { b.Items.Set(0, "a"); }, false},
      {"a line set anew", [](TLabel&, TListBox& b, TImage&) { b.Items.Set(0, "z"); }, true},
      {"a line erased", [](TLabel&, TListBox& b, TImage&) { b.Items.erase(b.Items.begin()); }, true},
      {"the last line taken", [](TLabel&, TListBox& b, TImage&) { b.Items.pop_back(); }, true},
      {"lines resized", [](TLabel&, TListBox& b, TImage&) { b.Items.resize(5); }, true},
      {"the same lines assigned", [](TLabel&, TListBox& b, TImage&) { b.Items = {"a", "b"}; }, false},
      {"other lines assigned", [](TLabel&, TListBox& b, TImage&) { b.Items.assign(2, "q"); }, true},
      {"room reserved", [](TLabel&, TListBox& b, TImage&) { b.Items.reserve(100); }, false},
      {"lines cleared", [](TLabel&, TListBox& b, TImage&) { b.Items.clear(); }, true},
      {"the selection stepped", [](TLabel&, TListBox& b, TImage&) { --b.ItemIndex; }, true},
      {"the selection as it was", [](TLabel&, TListBox& b, TImage&) { b.ItemIndex = 1; }, false},
      {"a picture put in", [picture](TLabel&, TListBox&, TImage& i) { i.Picture = picture; }, true},
      {"no picture, as before", [](TLabel&, TListBox&, TImage& i) { i.Picture = nullptr; }, false},
  };
  for (const Write& write : writes) {
    SCOPED_TRACE(write.what);
    TLabel label;
    label.Left = 5;
    label.Caption = "abc";
    TListBox box;
    box.Items = {"a", "b"};
    box.ItemIndex = 1;
    TImage image;
    // Taken after the setup, because the setup writes move the counts too. Summing the three
    // counts lets one check serve every row, whichever control it writes to.
    const std::uint32_t before = label.Changes.Value() + box.Changes.Value() + image.Changes.Value();
    write.write(label, box, image);
    const std::uint32_t after = label.Changes.Value() + box.Changes.Value() + image.Changes.Value();
    // Only whether the sum moved is compared, not by how much, so a write may count more than
    // once.
    EXPECT_EQ(after != before, write.changes);
  }
}

}  // namespace
}  // namespace magicshop
