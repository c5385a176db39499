/*
 * Holds one row each for forest, mountain and river, looked up by scene; the ruins have none, so
 * callers must handle null.
 */
#include "game/expedition/exploring_grounds.h"

namespace magicshop {

namespace {

constexpr std::array<ExploringGround, 3> kGrounds = {{
    {2, 100, 9, "/img/mori", 1, {"/img/suraimu.jpg", "/img/aomusi.jpg", "/img/goki.jpg"}},
    {3, 400, 10, "/img/yama", 2, {"/img/sirogoki.jpg", "/img/mukade.jpg", "/img/tori.jpg"}},
    {4, 900, 10, "/img/kawa", 3, {"/img/torimas.jpg", "/img/hebi.jpg", "/img/kapa.jpg"}},
}};

}  // namespace

const ExploringGround* GroundOfScene(std::int32_t scene) {
  for (const ExploringGround& ground : kGrounds) {
    if (ground.scene == scene) return &ground;
  }
  return nullptr;
}

std::string SceneryPicture(const ExploringGround& ground, std::int32_t view) {
  std::string path(ground.scenery);
  // View 0 keeps the bare name: the forest gives /img/mori.jpg for view 0 and /img/mori3.jpg for
  // view 3.
  if (view > 0) path += std::to_string(view);
  path += ".jpg";
  return path;
}

}  // namespace magicshop
