// The bell's SoundFont cut from the General MIDI one: one preset, its
// instrument and sample, still a SoundFont the cutter itself reads back.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "asset_files.h"
#include "tools/bellfont/sf2_preset.h"

namespace magicshop::testing {
namespace {

constexpr const char* kGeneralMidi = "/usr/share/sounds/sf2/TimGM6mb.sf2";

TEST(BellFont, KeepsOnlyTheTubularBellsAndReadsBackTheSame) {
  if (!std::filesystem::exists(kGeneralMidi)) GTEST_SKIP() << "no General MIDI SoundFont installed";
  const std::vector<std::uint8_t> gm = ReadBytes(kGeneralMidi);
  const std::vector<std::uint8_t> bell = bellfont::KeepOnePreset(gm, 0, 14);
  EXPECT_LT(bell.size(), gm.size() / 20);
  EXPECT_EQ(bellfont::KeepOnePreset(bell, 0, 14), bell) << "a second cut changes nothing";
  EXPECT_THROW(bellfont::KeepOnePreset(bell, 0, 0), std::runtime_error) << "the piano is gone";
  EXPECT_EQ(ReadBytes(AssetDir() + "/midi/bell.sf2"), bell) << "the build's bell.sf2";
}

TEST(BellFont, RejectsWhatIsNoSoundFont) {
  std::vector<std::uint8_t> cut;
  if (std::filesystem::exists(kGeneralMidi)) {
    cut = ReadBytes(kGeneralMidi);
    cut.resize(cut.size() / 2);  // the preset data at the end is lost
  }
  const std::vector<std::vector<std::uint8_t>> bad = {
      {}, {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, {'R', 'I', 'F', 'F', 4, 0, 0, 0, 's', 'f', 'b', 'k'}, cut};
  for (const auto& bytes : bad) EXPECT_THROW(bellfont::KeepOnePreset(bytes, 0, 14), std::runtime_error) << bytes.size();
}

}  // namespace
}  // namespace magicshop::testing
