/*
 * Tests for a sound server by connecting to its Unix socket and closing at once, sending nothing.
 * A path in PULSE_SERVER is tried alone; without that variable, the user's runtime folder comes
 * before the system socket.
 */
#include "media/bell/audio_probe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace magicshop::media {

namespace {

bool Accepts(const std::string& socket_path) {
  sockaddr_un address{};
  // Leaves room for the ending zero that the copy below includes.
  if (socket_path.size() >= sizeof(address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, socket_path.c_str(), socket_path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool accepted = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  close(fd);
  return accepted;
}

std::string RuntimeDir() {
  if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir != nullptr && *dir != '\0') return dir;
  return "/run/user/" + std::to_string(getuid());
}

}  // namespace

bool SoundServerAnswers() {
  if (const char* server = std::getenv("PULSE_SERVER"); server != nullptr && *server != '\0') {
    std::string_view name = server;
    if (name.starts_with("unix:")) name.remove_prefix(5);
    // Only a single absolute path is tested: unix:/tmp/p connects to /tmp/p, while a host name or
    // a list with spaces returns true untried.
    if (!name.starts_with("/") || name.find(' ') != std::string_view::npos) return true;
    return Accepts(std::string(name));
  }
  return Accepts(RuntimeDir() + "/pulse/native") || Accepts("/var/run/pulse/native");
}

}  // namespace magicshop::media
