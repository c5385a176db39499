#include "view/accessibility.h"

#include <optional>

#include "game/core/modes.h"
#include "game/form/window_definition.h"
#include "view/same_text.h"
#include "view/session.h"

namespace magicshop::view {

namespace {

// Controls without a caption of their own: named by the label that stands
// before them, or by what they show.
struct Naming {
  std::string_view control;
  std::string_view label;  // its caption is the name, when given
  std::string_view text;   // else this
};
constexpr Naming kNames[] = {
    {"ListBox1", "Label4", ""},
    {"ListBox2", "Label5", ""},
    {"ProgressBar1", "", "用心棒の体力"},
    {"ProgressBar2", "", "モンスターの体力"},
    {"Image1", "", "店の様子"},  // the shop's; kScenes names the others
    {"Image2", "", "用心棒"},
    {"Image3", "", "モンスター"},
    {"Image4", "", "ゲームオーバー"},
    {"Image5", "", "タイトル"},
    {"Image6", "", "タイトル"},
};

// The main picture shows the scene: named for what it shows, the shop's
// name above where no row here says more.
constexpr std::string_view kScenePicture = "Image1";
struct SceneName {
  std::int32_t scene;
  std::string_view text;
};
constexpr SceneName kScenes[] = {
    {kCustomerScene, "カウンターのお客さん"},
    {kForestScene, "森"},
    {kMountainScene, "山"},
    {kRiverScene, "川"},
    {kRuinsScene, "遺跡"},
    {kFinaleScene, "遺跡の奥"},
};
// While the battle panel is shown, whatever the scene behind it.
constexpr std::string_view kBattlePanel = "Panel3";
constexpr std::string_view kBattleName = "魔物との戦い";

// The texts a player who cannot see the screen needs when they change: what
// the customer says (and how a battle ended). Not the radio, whose adverts
// come every few seconds and would talk over the customer.
constexpr std::string_view kLive[] = {"Label3"};

// The spaces that pad a caption for its look ("  ラジオ：  ") are no part of
// its name.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kWide = "　";
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    if (text.starts_with(' ')) text.remove_prefix(1), trimmed = true;
    if (text.ends_with(' ')) text.remove_suffix(1), trimmed = true;
    if (text.starts_with(kWide)) text.remove_prefix(kWide.size()), trimmed = true;
    if (text.ends_with(kWide)) text.remove_suffix(kWide.size()), trimmed = true;
  }
  return text;
}

std::string_view SceneNameOf(const Session& session) {
  static const std::optional<std::size_t> battle = WindowControlIndex(kBattlePanel);
  if (battle && session.Control(*battle).Width > 0) return kBattleName;
  for (const SceneName& scene : kScenes) {
    if (scene.scene == session.Form().State.Scene) return scene.text;
  }
  return {};
}

// What the tables above say of each control, by index into the window's
// definition, found once rather than searched for at each description.
struct IndexedNaming {
  const Naming* naming = nullptr;
  std::optional<std::size_t> label;
  bool live = false;
  bool scene = false;
};

const std::vector<IndexedNaming>& NamingsByIndex() {
  static const std::vector<IndexedNaming> namings = [] {
    std::vector<IndexedNaming> by_index(WindowControls().size());
    for (const Naming& naming : kNames) {
      if (const std::optional<std::size_t> index = WindowControlIndex(naming.control)) {
        by_index[*index].naming = &naming;
        if (!naming.label.empty()) by_index[*index].label = WindowControlIndex(naming.label);
      }
    }
    if (const std::optional<std::size_t> index = WindowControlIndex(kScenePicture)) by_index[*index].scene = true;
    for (std::string_view live : kLive) {
      if (const std::optional<std::size_t> index = WindowControlIndex(live)) by_index[*index].live = true;
    }
    return by_index;
  }();
  return namings;
}

// Into `name`, whose room is used again: a description is made again at
// every tick for the tax countdown.
void NameInto(const Session& session, std::size_t index, std::string& name) {
  const IndexedNaming& named = NamingsByIndex()[index];
  if (named.scene) {
    if (const std::string_view scene = SceneNameOf(session); !scene.empty()) {
      name = session.Translate(scene);
      return;
    }
  }
  if (named.naming == nullptr) {
    name = Trimmed(session.Face(index).caption);
  } else if (named.naming->label.empty()) {
    name = session.Translate(named.naming->text);
  } else if (named.label) {
    name = Trimmed(session.Face(*named.label).caption);
  } else {
    name.clear();
  }
}

}  // namespace

std::string_view ControlNamedBy(std::string_view label) {
  for (const Naming& naming : kNames) {
    if (!naming.label.empty() && naming.label == label) return naming.control;
  }
  return {};
}

std::vector<FixedName> FixedNames() {
  std::vector<FixedName> names;
  for (const Naming& naming : kNames) {
    if (naming.label.empty()) names.push_back({naming.control, naming.text});
  }
  for (const SceneName& scene : kScenes) names.push_back({kScenePicture, scene.text});
  names.push_back({kScenePicture, kBattleName});
  return names;
}

namespace {

bool EnabledWithParents(const Session& session, std::size_t index) {
  for (std::optional<std::size_t> at = index; at; at = session.ParentOf(*at)) {
    if (!session.Control(*at).Enabled) return false;
  }
  return true;
}

}  // namespace

Role RoleOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label: return Role::StaticText;
    case ControlKind::Button: return Role::Button;
    case ControlKind::Panel: return Role::Panel;
    case ControlKind::Image: return Role::Image;
    case ControlKind::ListBox: return Role::ListBox;
    case ControlKind::RadioButton: return Role::RadioButton;
    case ControlKind::ProgressBar: return Role::ProgressBar;
    case ControlKind::Timer:
    case ControlKind::MediaPlayer: return Role::None;
  }
  return Role::None;
}

void Describe(const Session& session, std::size_t index, bool focused, Accessible& a) {
  // Field by field, with no Accessible made and thrown away: its name's room
  // is kept, and in the WebAssembly build a throwaway's destructor would send
  // every call below out through JavaScript's exception handling.
  const ControlDefinition& definition = session.Definition(index);
  a.role = RoleOf(definition.kind);
  a.exposed = a.role != Role::None && session.Seen(index);
  const ControlFace& face = session.Face(index);
  if (a.exposed) {
    NameInto(session, index, a.name);
  } else {
    a.name.clear();
  }
  // An empty label is nothing to read: a screen reader would stop on it. The
  // customer's line stays, empty between customers: a screen reader hears a
  // live region's changes only once it knows the region.
  if (a.role == Role::StaticText && a.name.empty() && !NamingsByIndex()[index].live) a.exposed = false;
  const bool there = a.exposed;  // else a screen reader finds nothing there
  // A caption padded for its look is named without the padding, as a label.
  a.labelled = there && (NamingsByIndex()[index].naming != nullptr || !SameText(a.name, face.caption));
  a.enabled = !there || EnabledWithParents(session, index);
  a.checked = there && face.checked;
  a.focused = there && focused;
  a.selection = there ? face.selection : -1;
  a.min = there ? face.min : 0;
  a.max = there ? face.max : 0;
  a.value = there ? face.position : 0;
  a.live = there && NamingsByIndex()[index].live;
}

unsigned CompareAccess(const Accessible& was, const Accessible& now) {
  unsigned changes = 0;
  if (was.exposed != now.exposed || was.role != now.role) changes |= kExposed;
  if (!SameText(was.name, now.name) || was.labelled != now.labelled || was.live != now.live) changes |= kName;
  if (was.enabled != now.enabled || was.checked != now.checked || was.focused != now.focused ||
      was.selection != now.selection) {
    changes |= kStates;
  }
  if (was.min != now.min || was.max != now.max || was.value != now.value) changes |= kValue;
  return changes;
}

}  // namespace magicshop::view
