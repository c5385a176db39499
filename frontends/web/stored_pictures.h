#pragma once
// Where an image's stored picture lies, under a folder of the game's files:
// the game's folder in the program's pack, or the generator's folder, from
// which the build's record of the title takes it (tools/title_frame/).
#include <string>
#include <string_view>

namespace magicshop::web {

inline std::string StoredPicture(std::string_view image_name) {
  return "stored/" + std::string(image_name) + ".jpg";
}

}  // namespace magicshop::web
