#pragma once
// Reads the system's font configuration on a second thread while the
// application starts up. Drawing the first text needs it, and a bare start-up
// does not, so the two overlap instead of following each other.
#include <thread>

namespace magicshop::qt {

class FontConfigPreload {
 public:
  FontConfigPreload();   // starts reading
  ~FontConfigPreload();  // waits for the reading to end
  FontConfigPreload(const FontConfigPreload&) = delete;
  FontConfigPreload& operator=(const FontConfigPreload&) = delete;

 private:
  std::thread thread_;
};

}  // namespace magicshop::qt
