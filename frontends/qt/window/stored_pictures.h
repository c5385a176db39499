#pragma once
// The six pictures stored with the window: JPEG bytes built into the program,
// decoded at start-up into the images that show them.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "game/form/platform.h"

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

// Decodes each stored picture (touching no game state, so on any thread);
// throws PlatformError if one cannot be decoded.
struct DecodedPicture {
  std::string_view image;
  std::shared_ptr<const Picture> picture;
};
std::vector<DecodedPicture> DecodeStoredPictures();

// Puts the decoded pictures into their images.
void PutStoredPictures(TForm1& form, const std::vector<DecodedPicture>& pictures);

}  // namespace magicshop::qt
