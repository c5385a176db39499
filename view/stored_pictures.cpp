#include "view/stored_pictures.h"

#include <exception>
#include <optional>

#include "view/focus.h"
#include "view/session.h"

namespace magicshop::view {

namespace {

// The window's image of that name, or nothing.
TImage* ImageNamed(Session& session, std::string_view name) {
  const std::optional<std::size_t> index = session.IndexOf(name);
  if (!index) return nullptr;
  const ControlDefinition& definition = session.Definition(*index);
  if (definition.kind != ControlKind::Image) return nullptr;
  return &static_cast<TImage&>(definition.get(session.Form()));
}

}  // namespace

void PutPictures(Session& session, std::span<const media::DecodedPicture> pictures) {
  for (const media::DecodedPicture& decoded : pictures) {
    if (TImage* image = ImageNamed(session, decoded.image)) image->Picture = decoded.picture;
  }
}

void PutStoredPictures(Session& session, std::span<const media::StoredPicture> stored, bool seen) {
  for (const media::StoredPicture& picture : stored) {
    const std::optional<std::size_t> index = session.IndexOf(picture.image);
    if (!index || Shown(session, *index) != seen) continue;
    try {
      const media::DecodedPicture decoded = media::Decode(picture);
      PutPictures(session, std::span(&decoded, 1));
    } catch (const std::exception& error) {
      session.Report(error.what());
    }
  }
}

}  // namespace magicshop::view
