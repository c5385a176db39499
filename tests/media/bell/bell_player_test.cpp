#include "media/bell/bell_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <thread>

#include "tests/media/jpeg_fixtures.h"
#include "tests/media/load_error.h"
#include "tests/support/scratch_folder.h"
#include "media/bell/child_process.h"
#include "media/bell/chime_render.h"
#include "media/midi_file.h"
#include "game/form/platform.h"

namespace magicshop {
namespace {

// A type 0 file: one tubular-bell note, then the end of the track.
const std::vector<std::uint8_t> kChime = {
    'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,                      // header
    'M', 'T', 'r', 'k', 0, 0, 0, 15,                                         // track, 15 bytes
    0x00, 0xC0, 14, 0x00, 0x90, 76, 100, 0x60, 0x80, 76, 0, 0x00, 0xFF, 0x2F, 0x00};

media::BellPlayer::Options Silent() {
  media::BellPlayer::Options options = media::BellPlayer::DefaultOptions();
  options.server_libraries.clear();  // no sound server: the bell is silent, as on a machine without audio
  return options;
}

bool FluidSynthMapped() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find("libfluidsynth") != std::string::npos) return true;
  }
  return false;
}

// The chime of `midi` rendered in a child process, as the bell renders it.
std::optional<media::Chime> RenderInChild(const std::vector<std::uint8_t>& midi,
                                          const std::vector<std::string>& soundfonts,
                                          const std::vector<std::string>& libraries, std::string& why) {
  const std::optional<std::string> bytes = media::RunInChild(
      [&](std::string& reason) -> std::optional<std::string> {
        const std::optional<media::Chime> chime = media::RenderChimeHere(midi, soundfonts, libraries, reason);
        if (!chime) return std::nullopt;
        return std::string(reinterpret_cast<const char*>(chime->samples.data()),
                           chime->samples.size() * sizeof(std::int16_t));
      },
      std::chrono::seconds(20), std::size_t(1) << 24, why);
  if (!bytes) return std::nullopt;
  media::Chime chime;
  chime.samples.resize(bytes->size() / sizeof(std::int16_t));
  std::memcpy(chime.samples.data(), bytes->data(), chime.samples.size() * sizeof(std::int16_t));
  return chime;
}

bool WaitFor(const std::function<bool()>& condition) {
  for (int i = 0; i < 500 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return condition();
}

TEST(BellPlayer, BadBellFilesThrowAJapaneseMessageNamingTheFileAndTheFault) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> arrange;  // makes what lies at the bell's path
    const char* message;
  };
  const Case cases[] = {
      {"missing", [](const fs::path&) {}, "ドアベルの音を開けませんでした: midi/bell.mid"},
      {"text", [](const fs::path& p) { testing::WriteBytes(p, std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'}); },
       "ドアベルの音が MIDI ファイルではありません: midi/bell.mid"},
      {"cut short", [](const fs::path& p) { testing::WriteBytes(p, std::span(kChime).first(10)); },
       "ドアベルの音が MIDI ファイルではありません: midi/bell.mid"},
      {"folder", [](const fs::path& p) { fs::create_directory(p); },
       "ドアベルの音がファイルではありません: midi/bell.mid"},
      {"named pipe", testing::MakePipe, "ドアベルの音がファイルではありません: midi/bell.mid"},
      {"over 4 MB", [](const fs::path& p) { testing::MakeSparseFile(p, media::kMaxMidiFileBytes + 1); },
       "ドアベルの音が大きすぎます: midi/bell.mid"},
  };
  media::BellPlayer bell(Silent());
  for (const Case& c : cases) {
    testing::ScratchFolder dir;
    const fs::path path = dir.path() / "bell.mid";
    c.arrange(path);
    EXPECT_EQ(testing::LoadError([&] { bell.Play(path.string(), "midi/bell.mid"); }, path), c.message) << c.what;
  }
  EXPECT_EQ(bell.BellsStarted(), 0);
}

TEST(BellPlayer, EachArrivalStartsTheBellAndNoDeviceMeansSilence) {
  testing::ScratchFolder dir;
  const std::string path = (dir.path() / "bell.mid").string();
  testing::WriteBytes(path, kChime);
  media::BellPlayer bell(Silent());
  bell.Play(path);  // may come before the SoundFont is loaded
  EXPECT_FALSE(bell.HasAudioOutput());
  EXPECT_TRUE(WaitFor([&] { return bell.BellsStarted() == 1; }));
  bell.Play(path);
  EXPECT_TRUE(WaitFor([&] { return bell.BellsStarted() == 2; }));
}

// The chime is rendered off line: the file's notes and two seconds of ring,
// in memory, without FluidSynth ever mapped here; and again, as for a bell
// file that changed (a FluidSynth opened a second time in one process hangs).
TEST(ChimeRender, RendersTheNotesAndTheRingWithoutMappingTheSynthesizer) {
  const media::BellPlayer::Options options = media::BellPlayer::DefaultOptions();
  if (!std::filesystem::exists(options.soundfonts.back())) GTEST_SKIP() << "no General MIDI SoundFont installed";
  // The General MIDI fallback, loaded on use (the bell's own is tried on a server).
  const std::vector<std::string> soundfonts(options.soundfonts.begin() + 1, options.soundfonts.end());
  for (int round = 1; round <= 2; ++round) {
    std::string why;
    const std::optional<media::Chime> chime = RenderInChild(kChime, soundfonts, options.libraries, why);
    ASSERT_TRUE(chime.has_value()) << why;
    // One beat at 120 per minute, then the ring.
    EXPECT_EQ(chime->samples.size(), std::size_t(2.5 * media::Chime::kRate) * media::Chime::kChannels);
    const auto loudest = std::max_element(chime->samples.begin(), chime->samples.end(),
                                          [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(*loudest), 1000) << "the note sounds, round " << round;
  }
  EXPECT_FALSE(FluidSynthMapped());
}

TEST(ChimeRender, WithoutTheLibraryOrASoundFontNothingIsRendered) {
  struct Case {
    const char* what;
    std::vector<std::string> soundfonts;
    std::vector<std::string> libraries;
    const char* why;
  };
  const media::BellPlayer::Options defaults = media::BellPlayer::DefaultOptions();
  const Case cases[] = {
      {"no library", defaults.soundfonts, {"libmagicshop-no-such-synth.so.3"}, "libmagicshop-no-such-synth.so.3"},
      {"no SoundFont", {"/nonexistent/bell.sf2"}, defaults.libraries, "no SoundFont loads"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(RenderInChild(kChime, c.soundfonts, c.libraries, why).has_value()) << c.what;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
  }
  EXPECT_FALSE(FluidSynthMapped());
}

}  // namespace
}  // namespace magicshop
