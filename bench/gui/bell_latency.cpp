// The bell's latency on a real sound server: from Play (as an arrival calls
// it) to the first sample the sink plays that is not silence. Starts its own
// PulseAudio server with a null sink, records the sink's monitor, and plays
// the bell `count` times, each after the previous one has ended, as customers
// come in the shop. Prints every latency, the median and the worst.
//   magicshop_bell_latency <folder with midi/bell.mid and midi/bell.sf2> [count, default 20]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/media/bell/monitor_recording.h"
#include "tests/media/bell/sound_server.h"
#include "media/bell/bell_player.h"

namespace {

// Well after the bell and its two-second ring have ended, so each bell starts
// on a quiet sink as an arrival in the shop does.
constexpr auto kBetweenBells = std::chrono::milliseconds(4000);
// The null sink plays exact zeros while nothing sounds; anything above this
// (of 32767) is the bell.
constexpr int kNotSilent = 8;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <folder with midi/> [count]\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  const int count = argc > 2 ? std::atoi(argv[2]) : 20;
  namespace t = magicshop::testing;
  t::SoundServer server;
  if (!server.Start()) {
    std::fprintf(stderr, "cannot start pulseaudio\n");
    return 1;
  }
  t::MonitorRecording recording;
  if (!recording.WaitUntilFlowing()) {
    std::fprintf(stderr, "parec records nothing\n");
    return 1;
  }
  magicshop::media::BellPlayer::Options options = magicshop::media::BellPlayer::DefaultOptions();
  options.soundfonts.insert(options.soundfonts.begin(), folder + "/midi/bell.sf2");
  magicshop::media::BellPlayer bell(options);
  bell.Prepare(folder + "/midi/bell.mid");  // as the game does once its window shows
  bell.WaitUntilReady();
  std::vector<std::int64_t> played;
  for (int i = 0; i < count; ++i) {
    played.push_back(t::MonotonicNs());
    bell.Play(folder + "/midi/bell.mid");
    std::this_thread::sleep_for(kBetweenBells);
  }
  recording.Stop();

  const std::vector<std::int16_t> samples = recording.Samples();
  std::vector<double> ms;
  for (std::size_t i = 0; i < played.size(); ++i) {
    const std::size_t onset = t::FirstLoud(samples, recording.IndexAt(played[i]), kNotSilent);
    const std::size_t next = i + 1 < played.size() ? recording.IndexAt(played[i + 1]) : samples.size();
    if (onset >= next) {
      std::printf("bell %zu: not heard\n", i + 1);
      continue;
    }
    ms.push_back(double(recording.SampleTimeNs(onset) - played[i]) / 1e6);
    std::printf("bell %zu: %.1f ms\n", i + 1, ms.back());
  }
  if (ms.empty()) return 1;
  std::sort(ms.begin(), ms.end());
  const double median = ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
  std::printf("bell_latency heard=%zu/%d median_ms=%.1f worst_ms=%.1f\n", ms.size(), count, median, ms.back());
  return ms.size() == std::size_t(count) ? 0 : 1;
}
