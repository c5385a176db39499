#pragma once
// Where and in which order a front end puts the controls: stacking within each
// parent, and the box a label takes once its caption is measured.
#include <cstddef>
#include <vector>

#include "game/form/controls.h"
#include "game/form/window_definition.h"

namespace magicshop::view {

// Labels and images are drawn on their parent's surface, under its other
// controls.
bool DrawnOnParent(ControlKind kind);

// Indexes into `controls`, bottom to top within each parent: the drawn
// controls first, then the windowed ones, each in the definition's order.
std::vector<std::size_t> StackingOrder(const std::vector<ControlDefinition>& controls);

struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Box&, const Box&) = default;
};

// A label grows to the right with its caption and is never clipped; one with
// a background of its own keeps its defined height, so coloured strips line up
// as defined. An empty caption keeps the defined box. `text_width` and
// `text_height` are the caption measured in the label's font.
Box LabelBox(const TLabel& label, int text_width, int text_height);

// The box of any other control: as the model says. Inline: the mirror takes
// every control's box at every tick.
inline Box ControlBox(const TControl& control) noexcept {
  return Box{control.Left, control.Top, control.Width, control.Height};
}

}  // namespace magicshop::view
