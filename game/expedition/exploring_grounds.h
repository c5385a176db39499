#pragma once
// What an exploration step meets at the forest, the mountain and the river,
// and the ruins' own constants.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace magicshop {

struct ExploringGround {
  std::int32_t scene;
  std::int32_t monsterHp;
  std::int32_t sceneryViews;   // the scenery draw is taken modulo this
  std::string_view scenery;    // base of the view pictures: base.jpg, base1.jpg, ...
  std::int32_t findRank;       // items of this rank, and the herbs, can be found
  std::array<std::string_view, 3> monsters;
};

// The ground of an expedition's Scene (2 to 4), or nullptr.
const ExploringGround* GroundOfScene(std::int32_t scene);

// View v of a ground: v 0 is the picture setting out showed, 1 to 9 add the digit.
std::string SceneryPicture(const ExploringGround& ground, std::int32_t view);

inline constexpr std::int32_t kRuinsMonsterHp = 2500;
inline constexpr std::string_view kRuinsPictures[2] = {"/img/iseki.jpg", "/img/iseki1.jpg"};
inline constexpr std::string_view kRuinsEndPicture = "/img/iseki2.jpg";
inline constexpr std::string_view kRuinsMonster = "/img/devi.jpg";

// Items of this rank are found at every place.
inline constexpr std::int32_t kHerbRank = 11;

}  // namespace magicshop
