/*
 * Gets the places of the control, of the visible page and of a line to keep clear of, if the
 * session names one, lets view::PlaceHint choose the spot and sends that back to the page.
 */
#include "frontends/web/page_hints.h"

#include <optional>

#include "frontends/web/page_calls.h"
#include "view/hint_place.h"

namespace magicshop::web {

namespace {
std::optional<view::Area> AreaOf(int index) {
  double area[4];
  if (!PageRect(index, area)) return std::nullopt;
  return view::Area{area[0], area[1], area[2], area[3]};
}
}  // namespace

void PlaceHint(const view::Session& session, int index, double width, double height) {
  const std::optional<view::Area> control = AreaOf(index);
  if (!control) return;
  double page[4];
  PageView(page);
  std::optional<view::Area> kept;
  // `kept` also stays empty when that line has no element on the page.
  if (const std::optional<std::size_t> line = session.HintKeepsClearOf()) kept = AreaOf(static_cast<int>(*line));
  const view::HintSpot spot =
      view::PlaceHint(*control, {width, height}, view::Area{page[0], page[1], page[2], page[3]}, kept);
  PageHintAt(index, spot.left, spot.top);
}

}  // namespace magicshop::web
