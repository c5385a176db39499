// The bell on a real sound server: a PulseAudio server of the test's own with
// a null sink, the generated bell.mid and bell.sf2, and a recording of what the
// sink played.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "tests/media/bell/monitor_recording.h"
#include "tests/media/bell/sound_server.h"
#include "media/bell/bell_player.h"

namespace magicshop {
namespace {

using std::chrono::milliseconds;

// A tubular bell's pitch is heard from its partials near two and four times
// the note (the strike tone), with little sound at the note itself.
constexpr double kE5 = 659.26, kC5 = 523.25;
constexpr int kLoud = 300;  // of 32767: far above the null sink's silence, far below the bell's peaks

std::string Asset(const std::string& name) { return std::string(MAGICSHOP_ASSET_DIR) + "/" + name; }

media::BellPlayer::Options BellOptions() {
  media::BellPlayer::Options options = media::BellPlayer::DefaultOptions();
  options.soundfonts = {Asset("midi/bell.sf2")};
  return options;
}

bool WaitFor(const std::function<bool()>& condition, int ms = 5000) {
  for (int i = 0; i < ms / 10 && !condition(); ++i) std::this_thread::sleep_for(milliseconds(10));
  return condition();
}

double StrikeTone(const std::vector<std::int16_t>& s, std::size_t begin, std::size_t end, double note) {
  return testing::TonePower(s, begin, end, 2 * note) + testing::TonePower(s, begin, end, 4 * note);
}

// Sound from sample `onset` on, in windows of the bell's time (seconds).
struct Heard {
  const std::vector<std::int16_t>& s;
  std::size_t onset;
  std::size_t At(double seconds) const { return onset + std::size_t(seconds * testing::kRecordRate); }
  double E(double from, double to) const { return StrikeTone(s, At(from), At(to), kE5); }
  double C(double from, double to) const { return StrikeTone(s, At(from), At(to), kC5); }
  double Rms(double from, double to) const { return testing::Rms(s, At(from), At(to)); }
  // End of the last 100 ms window, before `until`, at least `fraction` as loud as the loudest.
  double LastLoud(double fraction, double until) const {
    double peak = 0, last = 0;
    for (double t = 0; t < until; t += 0.1) peak = std::max(peak, Rms(t, t + 0.1));
    for (double t = 0; t < until; t += 0.1) {
      if (Rms(t, t + 0.1) >= fraction * peak) last = t + 0.1;
    }
    return last;
  }
};

// What the sink played from `onset` on, without the runs of exact silence a
// starved stream leaves (on a loaded machine the sink plays zeros where the
// bell's next samples were late, then the samples): the bell in its own time.
// The ringing bell is never exactly zero for this long.
std::vector<std::int16_t> WithoutDropouts(const std::vector<std::int16_t>& s, std::size_t onset) {
  constexpr std::size_t kDropout = 64;
  std::vector<std::int16_t> bell;
  std::size_t zeros = 0;
  for (std::size_t i = onset; i < s.size(); ++i) {
    if (s[i] == 0) {
      ++zeros;
      continue;
    }
    if (zeros > 0 && zeros < kDropout) bell.insert(bell.end(), zeros, 0);
    zeros = 0;
    bell.push_back(s[i]);
  }
  return bell;
}

// The chime the generator wrote, through the bell's own SoundFont: E5 alone,
// then C5 half a second later over E5's fading ring, 1.44 s of notes, then the
// ring for two seconds until the device is let go.
void ExpectTheChime(const std::vector<std::int16_t>& recorded, std::size_t onset) {
  const std::vector<std::int16_t> bell = WithoutDropouts(recorded, onset);
  const Heard h{bell, 0};
  EXPECT_GT(h.E(0, 0.45), 5 * h.C(0, 0.45)) << "E5 first";
  EXPECT_GT(h.C(0.55, 1.3), 3 * h.E(0.55, 1.3)) << "then C5";
  const double end = h.LastLoud(0.1, 3.5);
  EXPECT_GE(end, 1.2) << "the notes ring about 1.44 s";
  EXPECT_LE(end, 2.0) << "and then fade";
  const double sounded = double(bell.size()) / testing::kRecordRate;
  EXPECT_GE(sounded, 3.0) << "the ring is kept two seconds";
  EXPECT_LE(sounded, 4.0) << "and then the chime ends";
}

bool Mapped(const std::string& library) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find(library) != std::string::npos) return true;
  }
  return false;
}

TEST(BellSound, RingsEFiveThenCFiveForAboutTheBellsLength) {
  testing::SoundServer server;
  ASSERT_TRUE(server.Start());
  testing::MonitorRecording recording;
  ASSERT_TRUE(recording.WaitUntilFlowing());
  media::BellPlayer bell(BellOptions());
  ASSERT_TRUE(bell.HasAudioOutput());
  const std::int64_t played = testing::MonotonicNs();
  bell.Play(Asset("midi/bell.mid"));
  std::this_thread::sleep_for(milliseconds(5400));
  recording.Stop();
  EXPECT_EQ(bell.BellsHeard(), 1);
  EXPECT_FALSE(Mapped("libfluidsynth")) << "the synthesizer never stays in the game's process";

  const std::vector<std::int16_t> s = recording.Samples();
  const std::size_t onset = testing::FirstLoud(s, recording.IndexAt(played), kLoud);
  ASSERT_LT(onset, s.size()) << "the sink played nothing loud";
  ExpectTheChime(s, onset);
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The server dies while the bell sounds: the game goes on with a silent bell,
// says so once however many customers come meanwhile, and rings again at the
// first arrival after a server is back.
TEST(BellSound, ALostServerSilencesTheBellOnceSaidUntilOneIsBack) {
  testing::SoundServer server;
  ASSERT_TRUE(server.Start());
  media::BellPlayer bell(BellOptions());
  ASSERT_TRUE(bell.HasAudioOutput());
  ::testing::internal::CaptureStderr();
  bell.Play(Asset("midi/bell.mid"));
  ASSERT_TRUE(WaitFor([&] { return bell.BellsHeard() == 1; }));
  std::this_thread::sleep_for(milliseconds(300));
  server.Kill();
  std::this_thread::sleep_for(milliseconds(1000));
  for (int arrivals = 2; arrivals <= 3; ++arrivals) {
    bell.Play(Asset("midi/bell.mid"));
    EXPECT_TRUE(WaitFor([&] { return bell.BellsStarted() == arrivals; }));
  }
  EXPECT_EQ(bell.BellsHeard(), 1);

  ASSERT_TRUE(server.Start());
  testing::MonitorRecording recording;
  ASSERT_TRUE(recording.WaitUntilFlowing());
  const std::int64_t played = testing::MonotonicNs();
  bell.Play(Asset("midi/bell.mid"));
  EXPECT_TRUE(WaitFor([&] { return bell.BellsHeard() == 2; }));
  std::this_thread::sleep_for(milliseconds(5400));
  recording.Stop();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Count(said, "the bell is silent"), 1) << said;

  const std::vector<std::int16_t> s = recording.Samples();
  const std::size_t onset = testing::FirstLoud(s, recording.IndexAt(played), kLoud);
  ASSERT_LT(onset, s.size()) << "the returned server played nothing loud";
  ExpectTheChime(s, onset);
}

// Many customers: the chime is rendered once and kept in the server's cache,
// each arrival starts it again from its beginning, and the tenth still rings.
TEST(BellSound, TheTenthArrivalStillRingsTheChimeRenderedOnce) {
  testing::SoundServer server;
  ASSERT_TRUE(server.Start());
  testing::MonitorRecording recording;
  ASSERT_TRUE(recording.WaitUntilFlowing());
  media::BellPlayer bell(BellOptions());
  bell.Prepare(Asset("midi/bell.mid"));
  ASSERT_TRUE(bell.HasAudioOutput());
  for (int arrivals = 1; arrivals <= 9; ++arrivals) {
    bell.Play(Asset("midi/bell.mid"));
    ASSERT_TRUE(WaitFor([&] { return bell.BellsHeard() == arrivals; }));
    std::this_thread::sleep_for(milliseconds(150));
  }
  std::this_thread::sleep_for(milliseconds(4000));  // the ninth rings out
  const std::int64_t played = testing::MonotonicNs();
  bell.Play(Asset("midi/bell.mid"));
  std::this_thread::sleep_for(milliseconds(5400));
  recording.Stop();
  EXPECT_EQ(bell.BellsHeard(), 10);
  EXPECT_EQ(bell.ChimesRendered(), 1);

  const std::vector<std::int16_t> s = recording.Samples();
  const std::size_t onset = testing::FirstLoud(s, recording.IndexAt(played), kLoud);
  ASSERT_LT(onset, s.size()) << "the tenth bell played nothing loud";
  ExpectTheChime(s, onset);
}

// The player may put another bell in the folder while the game runs: the next
// arrival renders it and rings it. The same file again is not rendered again,
// even when it is written anew.
TEST(BellSound, AChangedBellFileIsRenderedAgain) {
  testing::SoundServer server;
  ASSERT_TRUE(server.Start());
  testing::MonitorRecording recording;
  ASSERT_TRUE(recording.WaitUntilFlowing());
  const std::filesystem::path path = server.Folder() / "bell.mid";
  std::filesystem::copy_file(Asset("midi/bell.mid"), path);
  media::BellPlayer bell(BellOptions());
  bell.Play(path.string());
  ASSERT_TRUE(WaitFor([&] { return bell.BellsHeard() == 1; }));
  EXPECT_EQ(bell.ChimesRendered(), 1);
  std::this_thread::sleep_for(milliseconds(4000));

  // One tubular-bell C5 for a beat, at 120 beats a minute.
  const std::vector<char> c5 = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
                                'M', 'T', 'r', 'k', 0, 0, 0, 15,
                                0x00, char(0xC0), 14, 0x00, char(0x90), 72, 100, 0x60, char(0x80), 72, 0,
                                0x00, char(0xFF), 0x2F, 0x00};
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(c5.data(), std::streamsize(c5.size()));
  const std::int64_t played = testing::MonotonicNs();
  bell.Play(path.string());
  ASSERT_TRUE(WaitFor([&] { return bell.BellsHeard() == 2; }));
  EXPECT_EQ(bell.ChimesRendered(), 2);
  std::this_thread::sleep_for(milliseconds(1000));
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(c5.data(), std::streamsize(c5.size()));
  bell.Play(path.string());
  ASSERT_TRUE(WaitFor([&] { return bell.BellsHeard() == 3; }));
  EXPECT_EQ(bell.ChimesRendered(), 2);
  recording.Stop();

  const std::vector<std::int16_t> s = recording.Samples();
  const std::size_t onset = testing::FirstLoud(s, recording.IndexAt(played), kLoud);
  ASSERT_LT(onset, s.size()) << "the new bell played nothing loud";
  const Heard h{s, onset};
  EXPECT_GT(h.C(0, 0.45), 5 * h.E(0, 0.45)) << "the new bell is a C5";
}

// No sound server: neither the synthesizer nor libpulse is ever loaded, and
// every arrival still starts its (silent) bell. In a child process, so that no
// other test has loaded FluidSynth before.
TEST(BellSoundDeathTest, WithoutAServerFluidSynthIsNeverLoaded) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        testing::SoundServer no_server;  // its folder only: nobody answers there
        media::BellPlayer bell(BellOptions());
        bell.Prepare();
        bell.Play(Asset("midi/bell.mid"));
        bell.Play(Asset("midi/bell.mid"));
        const bool all_started = WaitFor([&] { return bell.BellsStarted() >= 1; });
        std::exit(all_started && !bell.HasAudioOutput() && !Mapped("libfluidsynth") && !Mapped("libpulse") ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "the bell is silent");
}

}  // namespace
}  // namespace magicshop
