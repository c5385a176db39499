/*
 * Collects matching slots in ascending order and stops at 100, so count never runs past the array.
 */
#include "game/expedition/find_candidates.h"

#include <algorithm>

#include "game/expedition/exploring_grounds.h"

namespace magicshop {

FindCandidates BuildFindCandidates(const GameState& state, std::size_t catalogue_lines, std::int32_t rank) {
  FindCandidates found;
  // ItemRank has 1024 entries, so a longer list must not drive the index past it.
  const std::size_t slots = std::min(catalogue_lines, static_cast<std::size_t>(kCatalogueSlots));
  for (std::size_t i = 0; i < slots && found.count < FindCandidates::kCapacity; ++i) {
    const std::int32_t item_rank = state.ItemRank[i];
    if (item_rank == rank || item_rank == kHerbRank) found.slots[found.count++] = static_cast<int>(i);
  }
  return found;
}

}  // namespace magicshop
