#pragma once
// The bell's MIDI file rendered to sound, off line: FluidSynth plays the file
// into memory with the bell's SoundFont.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace magicshop::media {

// One channel: the bell stands in the middle, and the server spreads it over
// the speakers; half the memory of two equal channels, here and in the server.
struct Chime {
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 1;
  std::vector<std::int16_t> samples;  // 16 bit
};

// The file's notes and, after them, the instrument's ring, at the bell's
// level; `soundfonts` are tried in order, `libraries` are FluidSynth's
// shared-object names. Nothing (and why in `why`) when no library or no
// SoundFont loads. FluidSynth stays loaded in this process for good, and
// libinstpatch, which it brings in, makes a second FluidSynth in the same
// process hang: only for a process that ends after it (RunInChild's).
std::optional<Chime> RenderChimeHere(const std::vector<std::uint8_t>& midi,
                                     const std::vector<std::string>& soundfonts,
                                     const std::vector<std::string>& libraries, std::string& why);

}  // namespace magicshop::media
