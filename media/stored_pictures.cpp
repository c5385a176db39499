/*
 * Turns embedded JPEG bytes into shared, read-only pictures, each carrying its larger drawing when
 * one is stored and matches.
 */
#include "media/stored_pictures.h"

#include <string>
#include <utility>

#include "media/double_drawing.h"
#include "media/jpeg_decoder.h"

namespace magicshop::media {

DecodedPicture Decode(const StoredPicture& stored) {
  // Named apart by language too: a front end may keep pictures by their source.
  std::string source = "stored picture of " + std::string(stored.image);
  if (!stored.language.empty()) source += " (" + std::string(stored.language) + ")";
  Picture picture = DecodeJpeg(stored.jpeg, source);
  if (!stored.jpeg_double.empty()) {
    // A larger drawing that does not match is dropped, but one that cannot be decoded throws here,
    // unlike in DecodeWithDouble.
    picture = WithDouble(std::move(picture), std::make_shared<const Picture>(
                                                 DecodeJpeg(stored.jpeg_double, source + " at twice its size")));
  }
  // The image and language remain views, so the text they point to must outlive the result.
  return {stored.image, std::make_shared<const Picture>(std::move(picture)), stored.language};
}

std::vector<DecodedPicture> Decode(std::span<const StoredPicture> stored) {
  std::vector<DecodedPicture> decoded;
  decoded.reserve(stored.size());
  // One failure throws out of the loop and discards the pictures already decoded.
  for (const StoredPicture& picture : stored) decoded.push_back(Decode(picture));
  return decoded;
}

}  // namespace magicshop::media
