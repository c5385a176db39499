#pragma once
// The pictures decoded last, by path, for a platform whose files cannot change
// while it runs (the web page's pack): a customer who comes back costs no
// decoding, and the same picture object comes back, so the page can keep what
// it drew of it. A failed load is not kept; it fails again next time.
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <utility>

#include "game/form/platform.h"

namespace magicshop::media {

class RecentPictures {
 public:
  using Decode = std::function<Picture(const std::string& path)>;

  RecentPictures(std::size_t capacity, Decode decode) : capacity_(capacity), decode_(std::move(decode)) {}

  // The picture at `path`, decoded now unless it is among the last
  // `capacity` different paths asked for. Throws what decoding throws.
  std::shared_ptr<const Picture> Get(const std::string& path);

 private:
  std::size_t capacity_;
  Decode decode_;
  std::list<std::pair<std::string, std::shared_ptr<const Picture>>> recent_;  // the latest first
};

}  // namespace magicshop::media
