// How loud the desktop's bell reaches the sound server: the peak of a
// recording of the null sink, in dBFS. The rendered chime is brought to its
// level before it is uploaded, so the sink must see about that peak, unclipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "media/bell/bell_player.h"
#include "media/bell/chime_level.h"
#include "tests/media/bell/monitor_recording.h"
#include "tests/media/bell/sound_server.h"

namespace magicshop {
namespace {

// The server's mixing and resampling may move the peak a little.
constexpr double kToleranceDb = 1.0;
constexpr int kFullScale = 32767;

double Dbfs(int peak) { return 20.0 * std::log10(std::max(peak, 1) / double(kFullScale)); }

TEST(BellLoudness, PeaksAtTheChimesLevelAtTheSinkWithoutClipping) {
  testing::SoundServer server;
  ASSERT_TRUE(server.Start());
  testing::MonitorRecording recording;
  ASSERT_TRUE(recording.WaitUntilFlowing());
  media::BellPlayer::Options options = media::BellPlayer::DefaultOptions();
  options.soundfonts = {std::string(MAGICSHOP_ASSET_DIR) + "/midi/bell.sf2"};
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
  EXPECT_NEAR(dbfs, media::kChimePeakDbfs, kToleranceDb);
  EXPECT_EQ(at_full_scale, 0u) << "clipped";
}

}  // namespace
}  // namespace magicshop
