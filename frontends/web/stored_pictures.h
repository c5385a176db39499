#pragma once
// Where an image's stored picture lies: under the game's folder in the
// program's pack, and in the site for the page's drawing of the title (both
// from the generator's stored/ folder).
#include <string>
#include <string_view>

namespace magicshop::web {

inline std::string StoredPicture(std::string_view image_name) {
  return "stored/" + std::string(image_name) + ".jpg";
}

}  // namespace magicshop::web
