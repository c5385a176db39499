#pragma once
// The pictures stored with the window, one for each of its images, under the
// image's name: JPEG bytes built into the program (the magicshop_stored_pictures
// library, from the generator's stored/ folder), so that the title draws before
// any file is read.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "game/form/platform.h"

namespace magicshop::media {

struct StoredPicture {
  std::string_view image;  // the image control's name
  std::span<const std::uint8_t> jpeg;
  // The language whose game shows it, in place of the one without a language;
  // empty: every other language's.
  std::string_view language = {};
  // The same picture drawn at twice its size; empty where the build has none.
  std::span<const std::uint8_t> jpeg_double = {};
};

// The built-in pictures (empty when the build had none to embed).
std::span<const StoredPicture> StoredPictures();

struct DecodedPicture {
  std::string_view image;
  std::shared_ptr<const Picture> picture;
  std::string_view language = {};
};

// Decodes one stored picture and its larger drawing (Picture::Double), touching
// no game state, so on any thread; throws PlatformError naming the image if
// it cannot be decoded.
DecodedPicture Decode(const StoredPicture& stored);

// Decodes them all, as Decode does.
std::vector<DecodedPicture> Decode(std::span<const StoredPicture> stored);

}  // namespace magicshop::media
