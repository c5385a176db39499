#pragma once
// How long a standard MIDI file plays: the time of its last event, through
// its tempo changes. The bell's chime is rendered this long plus the
// instrument's ring.
#include <cstdint>
#include <vector>

namespace magicshop::media {

// Seconds from the start to the last event of any track. A file cut short or
// malformed counts up to where it can still be read.
double MidiSeconds(const std::vector<std::uint8_t>& midi);

}  // namespace magicshop::media
