#include "media/bell/audio_probe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace magicshop::media {

namespace {

bool Accepts(const std::string& socket_path) {
  sockaddr_un address{};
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

// Where libpulse looks: $PULSE_SERVER, the user's runtime folder, the system
// daemon. A server named by host or in a list is left for libpulse to find.
bool PulseServerAnswers() {
  if (const char* server = std::getenv("PULSE_SERVER"); server != nullptr && *server != '\0') {
    std::string_view name = server;
    if (name.starts_with("unix:")) name.remove_prefix(5);
    if (!name.starts_with("/") || name.find(' ') != std::string_view::npos) return true;
    return Accepts(std::string(name));
  }
  return Accepts(RuntimeDir() + "/pulse/native") || Accepts("/var/run/pulse/native");
}

bool PipeWireAnswers() {
  const char* remote = std::getenv("PIPEWIRE_REMOTE");
  std::string name = remote != nullptr && *remote != '\0' ? remote : "pipewire-0";
  return Accepts(name.starts_with("/") ? name : RuntimeDir() + "/" + name);
}

// A playback PCM node of a sound card: /dev/snd/pcmC<card>D<device>p.
bool SoundCardPresent() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("pcmC") && name.ends_with("p")) return true;
  }
  return false;
}

bool OssPresent() {
  std::error_code ec;
  return std::filesystem::exists("/dev/dsp", ec);
}

}  // namespace

bool AudioOutputMayOpen(const std::string& driver) {
  if (driver == "pulseaudio") return PulseServerAnswers();
  if (driver == "pipewire") return PipeWireAnswers();
  if (driver == "alsa") return SoundCardPresent() || PulseServerAnswers();  // ALSA's default may be the server
  if (driver == "oss") return OssPresent();
  if (driver == "sdl2") return PulseServerAnswers() || PipeWireAnswers() || SoundCardPresent();
  return true;
}

}  // namespace magicshop::media
