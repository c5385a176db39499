/*
 * Loads the whole bell file and accepts it on its size and first four bytes alone; the chunks
 * after them are not parsed here.
 */
#include "media/midi_file.h"

#include <cstring>

#include "media/load_messages.h"
#include "files/regular_file.h"
#include "game/form/platform.h"

namespace magicshop::media {

namespace {
constexpr std::size_t kHeaderBytes = 14;  // "MThd", length 6, format, tracks, division
}  // namespace

std::vector<std::uint8_t> ReadMidiFile(const std::string& path, const std::string& shown_name) {
  files::FileRead file = files::ReadRegularFile(path, kMaxMidiFileBytes);
  if (!file.ok) throw PlatformError(LoadFailureMessage(Asset::Bell, LoadFaultOf(file.fault), shown_name));
  // Size is tested first, so memcmp stays within the buffer; an empty file is therefore reported
  // as WrongKind.
  if (file.bytes.size() < kHeaderBytes || std::memcmp(file.bytes.data(), "MThd", 4) != 0) {
    throw PlatformError(LoadFailureMessage(Asset::Bell, LoadFault::WrongKind, shown_name));
  }
  return std::move(file.bytes);
}

}  // namespace magicshop::media
