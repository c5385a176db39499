#include "media/bell/bell_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "tests/media/jpeg_fixtures.h"
#include "tests/media/load_error.h"
#include "tests/media/scratch_dir.h"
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
  options.drivers.clear();  // no device: the worker plays nothing, as on a machine without audio
  return options;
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
    testing::ScratchDir dir;
    const fs::path path = dir / "bell.mid";
    c.arrange(path);
    EXPECT_EQ(testing::LoadError([&] { bell.Play(path.string(), "midi/bell.mid"); }, path), c.message) << c.what;
  }
  EXPECT_EQ(bell.BellsStarted(), 0);
}

TEST(BellPlayer, EachArrivalStartsTheBellAndNoDeviceMeansSilence) {
  testing::ScratchDir dir;
  const std::string path = (dir / "bell.mid").string();
  testing::WriteBytes(path, kChime);
  media::BellPlayer bell(Silent());
  bell.Play(path);  // may come before the SoundFont is loaded
  EXPECT_FALSE(bell.HasAudioOutput());
  EXPECT_TRUE(WaitFor([&] { return bell.BellsStarted() == 1; }));
  bell.Play(path);
  EXPECT_TRUE(WaitFor([&] { return bell.BellsStarted() == 2; }));
}

// A machine without FluidSynth is one without sound: the game goes on and
// every arrival still starts its (silent) bell.
TEST(BellPlayer, WithoutTheSynthesizerLibraryTheBellIsSilent) {
  testing::ScratchDir dir;
  const std::string path = (dir / "bell.mid").string();
  testing::WriteBytes(path, kChime);
  media::BellPlayer::Options options = media::BellPlayer::DefaultOptions();
  options.libraries = {"libmagicshop-no-such-synth.so.3"};
  options.drivers = {"file"};  // an output that always answers, so the library is looked for
  options.audio_file = (dir / "bell.raw").string();
  media::BellPlayer bell(options);
  EXPECT_FALSE(bell.HasAudioOutput());
  bell.Play(path);
  EXPECT_TRUE(WaitFor([&] { return bell.BellsStarted() == 1; }));
}

// FluidSynth's "file" driver stands in for a sound card: the whole path of a
// heard bell runs, restarts included, and what it rendered can be checked.
TEST(BellPlayer, WithAnAudioOutputTheBellIsRenderedAndRestarted) {
  testing::ScratchDir dir;
  const std::string path = (dir / "bell.mid").string();
  testing::WriteBytes(path, kChime);
  media::BellPlayer::Options options = media::BellPlayer::DefaultOptions();
  if (!std::filesystem::exists(options.soundfonts.back())) GTEST_SKIP() << "no General MIDI SoundFont installed";
  options.soundfonts.erase(options.soundfonts.begin());  // the General MIDI fallback, loaded on use
  options.drivers = {"no-such-driver", "file"};
  options.audio_file = (dir / "bell.raw").string();
  {
    media::BellPlayer bell(options);
    ASSERT_TRUE(bell.HasAudioOutput());
    bell.Play(path);
    // A second customer while the first bell rings: it starts again. (Two
    // calls back to back may merge: a bell not yet started gives way.)
    ASSERT_TRUE(WaitFor([&] { return bell.BellsStarted() == 1; }));
    bell.Play(path);
    EXPECT_TRUE(WaitFor([&] { return bell.BellsStarted() == 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  EXPECT_GT(std::filesystem::file_size(dir / "bell.raw"), 0u);
}

}  // namespace
}  // namespace magicshop
