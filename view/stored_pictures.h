#pragma once
// The pictures stored with the window (media/stored_pictures.h) put into its
// images, by the images' names, for every front end.
#include <cstddef>
#include <span>

#include "media/stored_pictures.h"

namespace magicshop::view {

class Session;

// Puts each decoded picture into the window's image of its name, the one for
// the session's language where an image has one (the title's lettering); a
// name that is no image of the window is passed over.
void PutPictures(Session& session, std::span<const media::DecodedPicture> pictures);

// Decodes and puts in the stored pictures of the images that can be seen now
// (`seen`), or of the others: a first frame needs only those it shows. A
// picture that cannot be decoded goes to the session's error box, and the
// others still go in.
void PutStoredPictures(Session& session, std::span<const media::StoredPicture> stored, bool seen);

// The same for `stored[which]` alone, so that a front end can decode them
// one at a time, each in a short task of its own.
void PutStoredPicture(Session& session, std::span<const media::StoredPicture> stored, std::size_t which, bool seen);
// After a change of the session's language: the images that have a picture of
// their own for some language (the title's and the ending's lettering) take
// the one for the new language again; the others are left as they are.
void PutLanguagePictures(Session& session, std::span<const media::StoredPicture> stored);

}  // namespace magicshop::view
