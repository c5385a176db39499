#pragma once
// Which control has the keyboard, and where the keys move it, for every front
// end. The focus goes through the controls in the window definition's order;
// only a shown, enabled button, list box or radio button that no shown panel
// lies over can take it.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "game/form/controls.h"

namespace magicshop::view {

class Session;

// The keys the window answers; the rest belong to the front end.
enum class Key { Tab, BackTab, Enter, Space, Up, Down, Left, Right };

// Shown: Width above 0, in shown parents, and no shown panel stacked above it
// (or above one of its parents) lies over it: the title, ending and
// game-over panels cover the whole window, the battle panel the shop's side.
bool Shown(const Session& session, std::size_t index);

// Out of sight because of other controls alone: a parent is hidden, or a shown
// panel stacked above it (or above one of its parents) lies over the whole of
// that parent, as the title's, ending's and game-over panels lie over the
// window. Whatever such a control holds, it is not shown and uncovers nothing;
// it can be seen again only once one of those others moves. The heartbeat and
// the media player, which are not drawn, are never out of sight.
bool OutOfSightByOthers(const Session& session, std::size_t index);

// Can take the focus: shown, enabled with its parents, and of a kind that
// takes keys.
bool Focusable(const Session& session, std::size_t index);
bool TakesKeys(ControlKind kind);

// The next Tab stop after `from` in the definition's order (before it, when
// `backwards`), not going round; from nothing: the first (last). Nothing when
// there is none. A group of radio buttons is one stop, at its first member's
// place, and Tab lands on its checked member (the first, with none checked);
// the arrows go among the others.
std::optional<std::size_t> NextFocus(const Session& session, std::optional<std::size_t> from, bool backwards);

// The radio button after (before) `from` among the focusable ones of its
// group (same parent), going round; `from` itself when it is alone.
std::size_t NextInGroup(const Session& session, std::size_t from, bool backwards);

// How the focus rectangle is drawn: a dotted outline of alternating dark and
// light dots, visible on every background, `inset` pixels inside the
// control's box (negative: outside it).
struct FocusRing {
  int inset = 0;
  std::uint32_t dark = 0x000000;
  std::uint32_t light = 0xFFFFFF;
};
FocusRing FocusRingOf(ControlKind kind);

}  // namespace magicshop::view
