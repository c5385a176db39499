#pragma once
// Cuts one preset out of a SoundFont 2 file: the preset, the instruments it
// plays and their samples, written as a SoundFont of its own. The bell needs
// one instrument of a General MIDI set, and the synthesizer's memory grows with
// every sample the file holds.
#include <cstdint>
#include <span>
#include <vector>

namespace bellfont {

// Throws std::runtime_error when `sf2` is no well-formed SoundFont 2 file or
// holds no preset `program` in `bank`.
std::vector<std::uint8_t> KeepOnePreset(std::span<const std::uint8_t> sf2, int bank, int program);

}  // namespace bellfont
