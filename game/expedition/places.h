#pragma once
// The four places the bodyguard can be sent to, with what setting out there
// costs and what a lost battle there costs. One row per travel button.
#include <array>
#include <cstdint>
#include <string_view>

namespace magicshop {

struct Place {
  std::int32_t scene;          // the Scene of an expedition there
  std::int32_t fee;            // the bodyguard fee; a lost battle costs the same again
  std::int32_t costsAddition;  // only half the fee counts as costs
  std::int32_t monsterAttack;
  std::int32_t explorations;
  std::string_view picture;    // shown in Image1 on setting out
  std::string_view question;
  std::string_view caption;    // of the question box, the button's own caption
  std::string_view treatmentMessage;
};

enum PlaceIndex : std::size_t { kForest, kMountain, kRiver, kRuins };

const std::array<Place, 4>& Places();

// The place of an expedition's Scene (2 to 5), or nullptr for any other scene.
const Place* PlaceOfScene(std::int32_t scene);

}  // namespace magicshop
