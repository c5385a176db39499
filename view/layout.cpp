/*
 * Sorts controls into drawing order and sizes labels by their measured captions.
 */
#include "view/layout.h"

#include <algorithm>

namespace magicshop::view {

bool DrawnOnParent(ControlKind kind) { return kind == ControlKind::Label || kind == ControlKind::Image; }

std::vector<std::size_t> StackingOrder(const std::vector<ControlDefinition>& controls) {
  std::vector<std::size_t> order;
  order.reserve(controls.size());
  // Two passes rather than a sort keep the definition's order within each group.
  for (bool drawn : {true, false}) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (DrawnOnParent(controls[i].kind) == drawn) order.push_back(i);
    }
  }
  return order;
}

Box LabelBox(const TLabel& label, int text_width, int text_height) {
  Box box = ControlBox(label);
  if (label.Caption.empty()) return box;
  box.width = std::max(text_width, 0);
  // A 40 by 12 label with a caption of 90 by 16 becomes 90 by 16, or 90 by 12 with its own
  // background.
  if (label.Style.background.role == ColorRole::Inherit) box.height = std::max(label.Height.value(), text_height);
  return box;
}

}  // namespace magicshop::view
