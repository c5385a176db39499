/*
 * Decodes the embedded JPEGs and gives each to the image control it names.
 */
#include "ui/qt/stored_pictures.h"

#include <memory>
#include <string>

#include "ui/form1.h"
#include "ui/media/jpeg_decoder.h"

namespace magicshop::qt {

void LoadStoredPictures(TForm1& form) {
  for (const StoredPicture& stored : StoredPictures()) {
    auto* image = dynamic_cast<TImage*>(form.FindControl(stored.image));
    // An unknown name, or a control that is no TImage, is skipped before its JPEG is decoded.
    if (image == nullptr) continue;
    const std::string source = "stored picture of " + std::string(stored.image);
    image->Picture = std::make_shared<const Picture>(media::DecodeJpeg(stored.jpeg, source));
  }
}

}  // namespace magicshop::qt
