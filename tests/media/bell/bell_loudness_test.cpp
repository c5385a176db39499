// How loud the desktop's bell reaches the sound server: the peak of a
// recording of the null sink, in dBFS. The chime file asks for all the
// loudness MIDI has (full velocity, channel volume and expression); the bell
// must reach the sink at least that loud and never clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "media/bell/bell_player.h"
#include "tests/media/bell/monitor_recording.h"
#include "tests/media/bell/sound_server.h"

namespace magicshop {
namespace {

// Through FluidSynth's usual gain the file at its loudest peaks near -16 dBFS
// (at velocity 100 and the default volume it was -24.5 dBFS).
constexpr double kLoudestFileDbfs = -17.0;
constexpr int kFullScale = 32767;

double Dbfs(int peak) { return 20.0 * std::log10(std::max(peak, 1) / double(kFullScale)); }

TEST(BellLoudness, ReachesTheSinkAsLoudAsTheFileAsksWithoutClipping) {
  testing::SoundServer server;
  ASSERT_TRUE(server.Start());
  testing::MonitorRecording recording;
  ASSERT_TRUE(recording.WaitUntilFlowing());
  media::BellPlayer::Options options = media::BellPlayer::DefaultOptions();
  options.soundfonts = {std::string(MAGICSHOP_ASSET_DIR) + "/midi/bell.sf2"};
  options.drivers = {"pulseaudio"};
  media::BellPlayer bell(options);
  ASSERT_TRUE(bell.HasAudioOutput());
  bell.Play(std::string(MAGICSHOP_ASSET_DIR) + "/midi/bell.mid");
  std::this_thread::sleep_for(std::chrono::milliseconds(4000));
  recording.Stop();

  const std::vector<std::int16_t> s = recording.Samples();
  int peak = 0;
  std::size_t at_full_scale = 0;
  for (std::int16_t v : s) {
    peak = std::max(peak, std::abs(int(v)));
    if (v >= kFullScale || v <= -kFullScale) ++at_full_scale;
  }
  const double dbfs = Dbfs(peak);
  RecordProperty("peak_dbfs", std::to_string(dbfs));
  std::printf("the bell's peak at the sink: %.2f dBFS\n", dbfs);
  EXPECT_GE(dbfs, kLoudestFileDbfs);
  EXPECT_EQ(at_full_scale, 0u) << "clipped";
}

}  // namespace
}  // namespace magicshop
