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

// The picture of `picture`'s image for the game in `language`: its own
// language's, else the one for every language.
template <typename Pictures>
bool ForLanguage(const Pictures& pictures, const typename Pictures::value_type& picture, std::string_view language) {
  if (!picture.language.empty()) return picture.language == language;
  for (const auto& other : pictures) {
    if (other.image == picture.image && !other.language.empty() && other.language == language) return false;
  }
  return true;
}

// Whether `image` has a picture of its own for some language.
bool HasLanguages(std::span<const media::StoredPicture> stored, std::string_view image) {
  for (const media::StoredPicture& picture : stored) {
    if (picture.image == image && !picture.language.empty()) return true;
  }
  return false;
}

// Decodes each of `stored` for the session's language that `wanted` names and
// puts it into its image.
template <typename Wanted>
void Put(Session& session, std::span<const media::StoredPicture> stored, Wanted wanted) {
  for (const media::StoredPicture& picture : stored) {
    const std::optional<std::size_t> index = session.IndexOf(picture.image);
    if (!index || !wanted(picture, *index) || !ForLanguage(stored, picture, session.Language())) continue;
    try {
      const media::DecodedPicture decoded = media::Decode(picture);
      if (TImage* image = ImageNamed(session, decoded.image)) image->Picture = decoded.picture;
    } catch (const std::exception& error) {
      session.Report(error.what());
    }
  }
}

}  // namespace

void PutPictures(Session& session, std::span<const media::DecodedPicture> pictures) {
  for (const media::DecodedPicture& decoded : pictures) {
    if (!ForLanguage(pictures, decoded, session.Language())) continue;
    if (TImage* image = ImageNamed(session, decoded.image)) image->Picture = decoded.picture;
  }
}

void PutStoredPictures(Session& session, std::span<const media::StoredPicture> stored, bool seen) {
  Put(session, stored, [&session, seen](const media::StoredPicture&, std::size_t index) {
    return Shown(session, index) == seen;
  });
}

void PutLanguagePictures(Session& session, std::span<const media::StoredPicture> stored) {
  Put(session, stored, [stored](const media::StoredPicture& picture, std::size_t) {
    return HasLanguages(stored, picture.image);
  });
}

}  // namespace magicshop::view
