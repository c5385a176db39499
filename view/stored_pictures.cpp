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

// Decodes `picture` into its image when it is the one for the session's
// language.
void Put(Session& session, std::span<const media::StoredPicture> stored, const media::StoredPicture& picture) {
  if (!ForLanguage(stored, picture, session.Language())) return;
  try {
    const media::DecodedPicture decoded = media::Decode(picture);
    if (TImage* image = ImageNamed(session, decoded.image)) image->Picture = decoded.picture;
  } catch (const std::exception& error) {
    session.Report(error.what());
  }
}

}  // namespace

void PutPictures(Session& session, std::span<const media::DecodedPicture> pictures) {
  for (const media::DecodedPicture& decoded : pictures) {
    if (!ForLanguage(pictures, decoded, session.Language())) continue;
    if (TImage* image = ImageNamed(session, decoded.image)) image->Picture = decoded.picture;
  }
}

void PutStoredPicture(Session& session, std::span<const media::StoredPicture> stored, std::size_t which, bool seen) {
  const media::StoredPicture& picture = stored[which];
  const std::optional<std::size_t> index = session.IndexOf(picture.image);
  if (index && Shown(session, *index) == seen) Put(session, stored, picture);
}

void PutStoredPictures(Session& session, std::span<const media::StoredPicture> stored, bool seen) {
  for (std::size_t which = 0; which < stored.size(); ++which) PutStoredPicture(session, stored, which, seen);
}

void PutLanguagePictures(Session& session, std::span<const media::StoredPicture> stored) {
  for (const media::StoredPicture& picture : stored) {
    if (HasLanguages(stored, picture.image)) Put(session, stored, picture);
  }
}

}  // namespace magicshop::view
