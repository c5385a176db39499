#include "ui/media/bell_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "tests/ui/jpeg_fixtures.h"
#include "tests/ui/scratch_dir.h"
#include "ui/platform.h"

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

TEST(BellPlayer, BadBellFilesThrowAndNameTheFile) {
  testing::ScratchDir dir;
  const std::string text = (dir / "notes.mid").string();
  const std::string cut = (dir / "cut.mid").string();
  testing::WriteBytes(text, std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'});
  testing::WriteBytes(cut, std::span(kChime).first(10));
  media::BellPlayer bell(Silent());
  for (const std::string& path : {(dir / "missing.mid").string(), text, cut, dir.path().string()}) {
    try {
      bell.Play(path);
      ADD_FAILURE() << "played " << path;
    } catch (const PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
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
  if (options.soundfont.empty()) GTEST_SKIP() << "no General MIDI SoundFont installed";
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
