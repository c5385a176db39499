#pragma once
// What a screen reader is told about each control, for every front end: its
// role, its name, its states and value, and whether it is there at all.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/form/controls.h"

namespace magicshop::view {

class Session;

enum class Role { None, Panel, Button, ListBox, RadioButton, StaticText, ProgressBar, Image };

struct Accessible {
  Role role = Role::None;
  std::string name;  // what a screen reader reads, in the session's language
  // The name is not a text the control shows (a list is named by the label
  // before it, a bar or a picture by the game's words): the front end gives it
  // as the control's label. Otherwise a screen reader reads it from the
  // control's own caption, which the front end shows anyway.
  bool labelled = false;
  bool exposed = false;  // shown and not under a panel; nothing else counts when false
  bool enabled = true;   // with its parents
  bool checked = false;
  bool focused = false;
  int selection = -1;  // a list box's selected line
  int min = 0;
  int max = 0;
  int value = 0;  // a progress bar's
  bool live = false;  // its changes are read out when they come
  friend bool operator==(const Accessible&, const Accessible&) = default;
};

// Bits of the changes reported with an Accessible.
enum AccessChange : unsigned {
  kExposed = 1u << 0,
  kName = 1u << 1,
  kStates = 1u << 2,  // enabled, checked, focused, selection
  kValue = 1u << 3,
  kAllAccess = (1u << 4) - 1,
};

Role RoleOf(ControlKind kind);

// What control `index` tells a screen reader now, into `into`, whose name
// keeps its room; `focused` is the session's.
void Describe(const Session& session, std::size_t index, bool focused, Accessible& into);

unsigned CompareAccess(const Accessible& was, const Accessible& now);

// The control whose name is the caption of label `label` (a list is named by
// the label before it); empty for none.
std::string_view ControlNamedBy(std::string_view label);

// A name the session gives a control that shows no text of its own (a bar, a
// picture), in the game's words; translated like the captions.
struct FixedName {
  std::string_view control;
  std::string_view text;
};
std::vector<FixedName> FixedNames();

}  // namespace magicshop::view
