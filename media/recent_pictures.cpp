/*
 * Keeps decoded pictures in a list ordered by last use, searched linearly; a hit moves to the
 * front, a miss may push out the back one.
 */
#include "media/recent_pictures.h"

namespace magicshop::media {

std::shared_ptr<const Picture> RecentPictures::Get(const std::string& path) {
  for (auto it = recent_.begin(); it != recent_.end(); ++it) {
    if (it->first != path) continue;
    recent_.splice(recent_.begin(), recent_, it);
    return recent_.front().second;
  }
  // Decoded before the list is touched, so a throw leaves the kept pictures as they were.
  auto picture = std::make_shared<const Picture>(decode_(path));
  if (capacity_ == 0) return picture;
  if (recent_.size() >= capacity_) recent_.pop_back();
  recent_.emplace_front(path, picture);
  return picture;
}

}  // namespace magicshop::media
