// The door bell rendered once, when the game is built, for a program that
// cannot render it where it runs (the Windows build plays it with the
// system's own sound calls): the bell's MIDI file through FluidSynth with its
// SoundFont, at the level the desktop rings it, as a 16-bit WAV file.
// Usage: magicshop_chime BELL.mid BELL.sf2 OUTPUT.wav
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "media/bell/bell_player.h"
#include "media/bell/chime_render.h"

namespace {

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: magicshop_chime BELL.mid BELL.sf2 OUTPUT.wav\n";
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  const std::vector<std::uint8_t> midi{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::string why;
  const auto chime = magicshop::media::RenderChimeHere(
      midi, {argv[2]}, magicshop::media::BellPlayer::DefaultOptions().libraries, why);
  if (!chime || chime->samples.empty()) {
    std::cerr << "magicshop_chime: the bell could not be rendered: " << why << '\n';
    return 1;
  }
  using Chime = magicshop::media::Chime;
  const std::uint32_t data = static_cast<std::uint32_t>(chime->samples.size() * sizeof(std::int16_t));
  std::ofstream out(argv[3], std::ios::binary);
  out.write("RIFF", 4);
  Put(out, 36 + data, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, Chime::kChannels, 2);
  Put(out, Chime::kRate, 4);
  Put(out, Chime::kRate * Chime::kChannels * 2, 4);
  Put(out, Chime::kChannels * 2, 2);
  Put(out, 16, 2);
  out.write("data", 4);
  Put(out, data, 4);
  for (std::int16_t sample : chime->samples) Put(out, static_cast<std::uint16_t>(sample), 2);
  return out ? 0 : 1;
}
