#pragma once
// The six pictures stored with the window: JPEG bytes built into the program,
// decoded at start-up into the images that show them.
#include <cstdint>
#include <span>
#include <string_view>

namespace magicshop {
class TForm1;
}

namespace magicshop::qt {

struct StoredPicture {
  std::string_view image;  // the image control's name
  std::span<const std::uint8_t> jpeg;
};

// The built-in pictures (empty when the build had none to embed).
std::span<const StoredPicture> StoredPictures();

// Decodes each stored picture into its image's Picture. Throws PlatformError
// if one cannot be decoded.
void LoadStoredPictures(TForm1& form);

}  // namespace magicshop::qt
