#include "view/focus.h"

#include <algorithm>
#include <vector>

#include "view/layout.h"
#include "view/session.h"

namespace magicshop::view {

namespace {

// Each control's place in the stacking order: a higher one is drawn above a
// lower one of the same parent.
const std::vector<std::size_t>& StackRanks() {
  static const std::vector<std::size_t> ranks = [] {
    const std::vector<ControlDefinition>& definitions = WindowControls();
    std::vector<std::size_t> ranked(definitions.size());
    const std::vector<std::size_t> order = StackingOrder(definitions);
    for (std::size_t rank = 0; rank < order.size(); ++rank) ranked[order[rank]] = rank;
    return ranked;
  }();
  return ranks;
}

bool Contains(const Box& outer, const Box& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.left + outer.width >= inner.left + inner.width &&
         outer.top + outer.height >= inner.top + inner.height;
}

// The area of control `index`'s parent (the window's for a top-level one).
Box ParentArea(const Session& session, std::size_t index) {
  const std::optional<std::size_t> parent = session.ParentOf(index);
  const TForm1& form = session.Form();
  return Box{0, 0, parent ? session.Control(*parent).Width : form.ClientWidth,
             parent ? session.Control(*parent).Height : form.ClientHeight};
}

// What can be seen of a control: its box clipped to its parent's.
Box VisiblePart(const Session& session, std::size_t index) {
  const Box area = ParentArea(session, index);
  const Box box = ControlBox(session.Control(index));
  const int left = std::max(box.left, 0);
  const int top = std::max(box.top, 0);
  return Box{left, top, std::min(box.left + box.width, area.width) - left,
             std::min(box.top + box.height, area.height) - top};
}

// The window's panels, by index: the only controls that can cover others.
const std::vector<std::size_t>& Panels() {
  static const std::vector<std::size_t> panels = [] {
    std::vector<std::size_t> found;
    const std::vector<ControlDefinition>& definitions = WindowControls();
    for (std::size_t i = 0; i < definitions.size(); ++i) {
      if (definitions[i].kind == ControlKind::Panel) found.push_back(i);
    }
    return found;
  }();
  return panels;
}

// A shown panel of the same parent, stacked above `index`, lies over `box`.
bool PanelAbove(const Session& session, std::size_t index, const Box& box) {
  const std::vector<std::size_t>& ranks = StackRanks();
  for (std::size_t other : Panels()) {
    if (other == index) continue;
    if (session.ParentOf(other) != session.ParentOf(index) || ranks[other] < ranks[index]) continue;
    const TControl& panel = session.Control(other);
    if (panel.Width > 0 && Contains(ControlBox(panel), box)) return true;
  }
  return false;
}

// A panel lies over all that can be seen of `index`.
bool UnderAPanel(const Session& session, std::size_t index) {
  return PanelAbove(session, index, VisiblePart(session, index));
}

// A panel lies over the whole of `index`'s parent, wherever `index` is.
bool UnderACover(const Session& session, std::size_t index) {
  return PanelAbove(session, index, ParentArea(session, index));
}

}  // namespace

bool TakesKeys(ControlKind kind) {
  return kind == ControlKind::Button || kind == ControlKind::ListBox || kind == ControlKind::RadioButton;
}

bool Shown(const Session& session, std::size_t index) {
  for (std::optional<std::size_t> at = index; at; at = session.ParentOf(*at)) {
    if (session.Control(*at).Width <= 0 || UnderAPanel(session, *at)) return false;
  }
  return true;
}

bool OutOfSightByOthers(const Session& session, std::size_t index) {
  const ControlKind kind = session.Definition(index).kind;
  if (kind == ControlKind::Timer || kind == ControlKind::MediaPlayer) return false;
  if (UnderACover(session, index)) return true;
  for (std::optional<std::size_t> at = session.ParentOf(index); at; at = session.ParentOf(*at)) {
    if (session.Control(*at).Width <= 0 || UnderACover(session, *at)) return true;
  }
  return false;
}

bool Focusable(const Session& session, std::size_t index) {
  if (!TakesKeys(session.Definition(index).kind)) return false;
  for (std::optional<std::size_t> at = index; at; at = session.ParentOf(*at)) {
    if (!session.Control(*at).Enabled) return false;
  }
  return Shown(session, index);
}

namespace {

bool InGroupOf(const Session& session, std::size_t index, std::size_t member) {
  return session.Definition(index).kind == ControlKind::RadioButton &&
         session.ParentOf(index) == session.ParentOf(member);
}

// The member of `member`'s radio group that Tab lands on.
std::optional<std::size_t> GroupStop(const Session& session, std::size_t member) {
  std::optional<std::size_t> first;
  for (std::size_t i = 0; i < session.ControlCount(); ++i) {
    if (!InGroupOf(session, i, member) || !Focusable(session, i)) continue;
    if (static_cast<const TRadioButton&>(session.Control(i)).Checked) return i;
    if (!first) first = i;
  }
  return first;
}

// Where a control stands in the Tab order: a radio button at its group's
// first focusable member, so nothing else comes between two of them.
std::size_t TabPlace(const Session& session, std::size_t index) {
  if (session.Definition(index).kind != ControlKind::RadioButton) return index;
  for (std::size_t i = 0; i < index; ++i) {
    if (InGroupOf(session, i, index) && Focusable(session, i)) return i;
  }
  return index;
}

bool TabStop(const Session& session, std::size_t index) {
  if (!Focusable(session, index)) return false;
  return session.Definition(index).kind != ControlKind::RadioButton || GroupStop(session, index) == index;
}

}  // namespace

std::optional<std::size_t> NextFocus(const Session& session, std::optional<std::size_t> from, bool backwards) {
  const std::optional<std::size_t> from_place = from ? std::optional(TabPlace(session, *from)) : std::nullopt;
  std::optional<std::size_t> best;
  std::size_t best_place = 0;
  for (std::size_t i = 0; i < session.ControlCount(); ++i) {
    if (!TabStop(session, i)) continue;
    const std::size_t place = TabPlace(session, i);
    if (from_place && (backwards ? place >= *from_place : place <= *from_place)) continue;
    if (!best || (backwards ? place > best_place : place < best_place)) {
      best = i;
      best_place = place;
    }
  }
  return best;
}

std::size_t NextInGroup(const Session& session, std::size_t from, bool backwards) {
  const std::size_t count = session.ControlCount();
  for (std::size_t step = 1; step < count; ++step) {
    const std::size_t i = backwards ? (from + count - step) % count : (from + step) % count;
    if (InGroupOf(session, i, from) && Focusable(session, i)) return i;
  }
  return from;
}

FocusRing FocusRingOf(ControlKind kind) {
  // Inside a button's bevel, as buttons have always shown it; around the
  // others, whose edge is their own (the list box's sunken border).
  FocusRing ring;
  ring.inset = kind == ControlKind::Button ? 3 : -1;
  return ring;
}

}  // namespace magicshop::view
