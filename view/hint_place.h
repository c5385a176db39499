#pragma once
// Where a control's hint is drawn, for every front end: beside the control
// where it fits on the screen, and never over the counter's message line
// (Label3) while it shows a line, where a waiting customer's request stands
// and must stay readable. A front end measures in its own units (a page's
// pixels, a desktop's screen pixels); the choice is made here.
#include <optional>
#include <string_view>

namespace magicshop::view {

struct Area {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

struct HintSize {
  double width = 0;
  double height = 0;
};

struct HintSpot {
  double left = 0;
  double top = 0;
  friend bool operator==(const HintSpot&, const HintSpot&) = default;
};

// The room between a control and its hint, and between a hint and the
// screen's edge.
inline constexpr double kHintGap = 4;

// The control whose text a hint never covers while it shows one.
inline constexpr std::string_view kHintKeepsClearOf = "Label3";

// Where a hint of `size` for the control at `control` goes: below, above,
// right of or left of it, the first of those inside `screen` and clear of
// `kept` (the line above, when it shows one); else the first clear of it;
// else below. Beside the control, it starts level with its left (below or
// above) or its top (right or left), moved in as far as the screen needs.
HintSpot PlaceHint(const Area& control, HintSize size, const Area& screen, const std::optional<Area>& kept);

}  // namespace magicshop::view
