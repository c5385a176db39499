#include "ui/media/midi_file.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "ui/platform.h"

namespace magicshop::media {

namespace {
// A door chime is a few hundred bytes; anything this large is not our bell.
constexpr std::streamoff kMaxMidiBytes = 4 * 1024 * 1024;
constexpr std::size_t kHeaderBytes = 14;  // "MThd", length 6, format, tracks, division
}  // namespace

std::vector<std::uint8_t> ReadMidiFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw PlatformError("Cannot open the sound " + path);
  const std::streamoff size = in.tellg();
  if (size < 0) throw PlatformError("Cannot read the sound " + path);
  if (size > kMaxMidiBytes) throw PlatformError(path + " is too large for a MIDI file");
  in.seekg(0);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
    throw PlatformError("Cannot read the sound " + path);
  }
  if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), "MThd", 4) != 0) {
    throw PlatformError(path + " is not a standard MIDI file");
  }
  return bytes;
}

}  // namespace magicshop::media
