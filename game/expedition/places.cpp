/*
 * Keeps one row per destination, reached by position through Places or by scene through
 * PlaceOfScene.
 */
#include "game/expedition/places.h"

#include "game/core/modes.h"

namespace magicshop {

namespace {

// Rows must follow PlaceIndex, which the travel buttons index by. The texts repeat the fee as
// digits, so change both together.
constexpr std::array<Place, 4> kPlaces = {{
    {kForestScene, 100, 50, 10, 10, "/img/mori.jpg", "用心棒代100必要です。", "森に行く", "治療代100支払った"},
    {kMountainScene, 500, 250, 30, 20, "/img/yama.jpg", "用心棒代500必要です。", "山に行く", "治療代500支払った"},
    {kRiverScene, 1000, 500, 50, 30, "/img/kawa.jpg", "用心棒代1000必要です。", "川に行く", "治療代1000支払った"},
    {kRuinsScene, 5000, 2500, 90, 100, "/img/iseki.jpg", "用心棒代5000必要です。", "遺跡に行く", "治療代5000支払った"},
}};

}  // namespace

const std::array<Place, 4>& Places() { return kPlaces; }

const Place* PlaceOfScene(std::int32_t scene) {
  for (const Place& place : kPlaces) {
    if (place.scene == scene) return &place;
  }
  return nullptr;
}

}  // namespace magicshop
