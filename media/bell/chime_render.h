#pragma once
// The bell's MIDI file rendered to sound once, off line, in a child process:
// FluidSynth is loaded there, plays the file into memory with the bell's
// SoundFont, and leaves with the child. The game's process never maps it; the
// sound server then plays the rendered chime at every arrival.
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

// The file's notes and, after them, the instrument's ring; `soundfonts` are
// tried in order, `libraries` are FluidSynth's shared-object names. Nothing
// (and why in `why`) when no library or no SoundFont loads. Blocks while the
// child renders: call it off the window's thread.
std::optional<Chime> RenderChime(const std::vector<std::uint8_t>& midi, const std::vector<std::string>& soundfonts,
                                 const std::vector<std::string>& libraries, std::string& why);

}  // namespace magicshop::media
