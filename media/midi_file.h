#pragma once
// Reading the bell's standard MIDI file before the synthesizer sees it, so a
// missing or broken file is reported where the customer arrives.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace magicshop::media {

// A door chime is a few hundred bytes; anything this large is not our bell.
inline constexpr std::size_t kMaxMidiFileBytes = 4 * 1024 * 1024;

// The whole file; throws PlatformError calling it `shown_name` when it is no
// regular file, cannot be opened or read, is larger than kMaxMidiFileBytes or
// does not start with a standard MIDI header.
std::vector<std::uint8_t> ReadMidiFile(const std::string& path, const std::string& shown_name);

}  // namespace magicshop::media
