#pragma once
// The door bell on Windows: the bell file is checked as on every desktop (a
// missing or broken one is the player's error), then the chime built into
// the program, rendered from that bell when the game was built, is played by
// Windows' own sound calls without waiting. No sound device: no sound and no
// message.
#include <string>

namespace magicshop::win {

class Bell {
 public:
  // Throws PlatformError calling the file `shown_name` when it is no bell.
  void Play(const std::string& path, const std::string& shown_name);
  // Whether the program has a chime to play.
  static bool HasChime();
};

}  // namespace magicshop::win
