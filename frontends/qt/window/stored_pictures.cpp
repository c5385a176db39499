/*
 * Turns the built-in JPEG bytes into pictures in one step and hands them to the form's images in a
 * second, so that the first needs no form.
 */
#include "frontends/qt/window/stored_pictures.h"

#include <memory>
#include <string>

#include "game/form/form1.h"
#include "media/jpeg_decoder.h"

namespace magicshop::qt {

std::vector<DecodedPicture> DecodeStoredPictures() {
  std::vector<DecodedPicture> decoded;
  for (const StoredPicture& stored : StoredPictures()) {
    const std::string source = "stored picture of " + std::string(stored.image);
    decoded.push_back({stored.image, std::make_shared<const Picture>(media::DecodeJpeg(stored.jpeg, source))});
  }
  return decoded;
}

void PutStoredPictures(TForm1& form, const std::vector<DecodedPicture>& pictures) {
  for (const DecodedPicture& decoded : pictures) {
    // A name that finds no TImage on the form is skipped silently.
    if (auto* image = dynamic_cast<TImage*>(form.FindControl(decoded.image))) image->Picture = decoded.picture;
  }
}

}  // namespace magicshop::qt
