#pragma once
// Reading the bell's standard MIDI file before the synthesizer sees it, so a
// missing or broken file is reported where the customer arrives.
#include <cstdint>
#include <string>
#include <vector>

namespace magicshop::media {

// The whole file; throws PlatformError naming it when it cannot be opened or
// read, or does not start with a standard MIDI header.
std::vector<std::uint8_t> ReadMidiFile(const std::string& path);

}  // namespace magicshop::media
