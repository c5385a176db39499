#pragma once
// What the test server's null sink plays, recorded from its monitor with
// parec (mono, 16 bit, 44.1 kHz), with each sample's time on the monotonic
// clock; and the small analyses the bell's checks need.
#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <utility>
#include <mutex>
#include <thread>
#include <vector>

namespace magicshop::testing {

inline constexpr int kRecordRate = 44100;

std::int64_t MonotonicNs();

class MonitorRecording {
 public:
  // Starts recording "test.monitor" of the server this process points at.
  MonitorRecording();
  ~MonitorRecording();
  MonitorRecording(const MonitorRecording&) = delete;
  MonitorRecording& operator=(const MonitorRecording&) = delete;

  bool Started() const { return pid_ > 0; }
  // Waits until sound flows in short fragments; false if it did not within a
  // few seconds. An idle null sink renders in blocks of up to two seconds and
  // takes a new stream only at the end of the block under way, so a first
  // sound would otherwise wait for it.
  bool WaitUntilFlowing();
  // Ends the recording; the samples so far stay.
  void Stop();
  std::vector<std::int16_t> Samples();
  // The monotonic time at which sample `index` had reached us: when the read
  // that returned it ended. The sink hands the monitor what it takes from the
  // streams, parec passes it on in 5 ms fragments, so this is when the sink
  // took the sample, plus at most a fragment and a pipe's delay.
  std::int64_t SampleTimeNs(std::size_t index);
  // How many samples had reached us by monotonic time `ns`: a sound started at
  // `ns` lies at this index or later.
  std::size_t IndexAt(std::int64_t ns);

 private:
  void Read(int fd);

  pid_t pid_ = -1;
  std::thread reader_;
  std::mutex mutex_;
  std::vector<std::int16_t> samples_;
  std::vector<std::pair<std::size_t, std::int64_t>> reads_;  // samples so far, time, after each read
  int short_reads_ = 0;  // reads of at most 20 ms of sound since the last long one
};

// Power of the frequency `hz` in samples [begin, end) (Goertzel), divided by
// the window's length.
double TonePower(const std::vector<std::int16_t>& s, std::size_t begin, std::size_t end, double hz);
// Root mean square of samples [begin, end).
double Rms(const std::vector<std::int16_t>& s, std::size_t begin, std::size_t end);
// First index at or after `from` whose magnitude reaches `threshold`, or the size.
std::size_t FirstLoud(const std::vector<std::int16_t>& s, std::size_t from, int threshold);

}  // namespace magicshop::testing
