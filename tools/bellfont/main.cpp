// Writes the door bell's own SoundFont: the one preset it plays, cut out of
// the system's General MIDI SoundFont.
//   magicshop_bellfont <General MIDI .sf2> <bank> <program> <output .sf2>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "sf2_preset.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <General MIDI .sf2> <bank> <program> <output .sf2>\n", argv[0]);
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    const std::vector<std::uint8_t> gm{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::vector<std::uint8_t> bell = bellfont::KeepOnePreset(gm, std::stoi(argv[2]), std::stoi(argv[3]));
    const std::filesystem::path out_path = argv[4];
    std::filesystem::create_directories(out_path.parent_path());
    std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bell.data()), std::streamsize(bell.size()));
    if (!out) throw std::runtime_error("cannot write " + out_path.string());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "magicshop_bellfont: %s\n", e.what());
    return 1;
  }
  return 0;
}
