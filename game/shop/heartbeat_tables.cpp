/*
 * Supplies the heartbeat's lookup data: the grade letter is worked out on every tick, while the
 * pictures and special customers are read when someone is admitted.
 */
#include "game/shop/heartbeat_tables.h"

namespace magicshop {

const std::array<std::string_view, 9> kGradeLetters = {"A", "B", "C", "D", "E", "F", "G", "H", "I"};

[[gnu::hot]] std::string_view GradeLetter(std::int32_t reputation) {
  if (reputation < 0) return {};
  // For example, 37 gives band 3, a D; 95 gives band 9, past the end, and is held at the last
  // letter, I.
  const std::int32_t band = reputation / 10;
  return kGradeLetters[band < static_cast<std::int32_t>(kGradeLetters.size()) ? static_cast<std::size_t>(band)
                                                                                : kGradeLetters.size() - 1];
}

const std::array<std::string_view, 4> kCustomerPictures = {
    "/img/kyaku.jpg",
    "/img/kyaku1.jpg",
    "/img/kyaku2.jpg",
    "/img/kyaku3.jpg",
};

// The ranges do not overlap, so one draw raises at most one flag; draws 4 to 44 match no row.
const std::array<SpecialCustomer, 5> kSpecialCustomers = {{
    {0, 0, "/img/gaku.jpg", &GameState::StudentFlag},
    {1, 1, "/img/oomori.jpg", &GameState::BigEaterFlag},
    {2, 2, "/img/pass.jpg", &GameState::PassFlag},
    {3, 3, "/img/zunbara.jpg", &GameState::JokeFlag},
    {45, 49, "/img/sara.jpg", &GameState::BulkFlag},
}};

}  // namespace magicshop
