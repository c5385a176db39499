#pragma once
#include <cstdint>
#include <vector>

namespace artgen {

// The shop door chime as a Standard MIDI File (type 0, one track).
std::vector<std::uint8_t> BellMidi();

}  // namespace artgen
