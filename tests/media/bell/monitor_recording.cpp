/*
 * Records a PulseAudio monitor through a child parec that writes into a pipe. A reader thread
 * turns the bytes into samples and notes the running total and the time after each read; the
 * queries search those pairs to go from sample to time and back. One mutex guards the samples, the
 * pairs and the count of short reads. The free functions work on a copy of the samples and take no
 * lock.
 */
#include "tests/media/bell/monitor_recording.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <numbers>

#include "tests/media/bell/sound_server.h"

namespace magicshop::testing {

std::int64_t MonotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

MonitorRecording::MonitorRecording() {
  int fds[2];
  if (pipe(fds) != 0) return;
  // Short fragments: each read is then a tight bound on when its samples came.
  pid_ = Spawn({"parec", "-d", "test.monitor", "--raw", "--format=s16le", "--rate=44100", "--channels=1",
                "--latency-msec=5"},
               fds[1]);
  // The child has its own copy of the write end. With ours left open, the reader would not see the
  // pipe end when parec exits, and the join in Stop() would hang.
  close(fds[1]);
  if (pid_ <= 0) {
    close(fds[0]);
    return;
  }
  reader_ = std::thread([this, fd = fds[0]] { Read(fd); });
}

MonitorRecording::~MonitorRecording() { Stop(); }

void MonitorRecording::Stop() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  if (reader_.joinable()) reader_.join();
}

void MonitorRecording::Read(int fd) {
  std::vector<std::int16_t> chunk(4096);
  std::uint8_t odd_byte = 0;
  bool has_odd = false;
  std::vector<std::uint8_t> bytes(8192);
  for (;;) {
    const ssize_t n = read(fd, bytes.data(), bytes.size());
    if (n <= 0) break;
    // Taken before the lock, so that waiting for a query does not make the samples look later.
    const std::int64_t now = MonotonicNs();
    std::lock_guard lock(mutex_);
    std::size_t i = 0;
    // A read may end inside a sample: 441 bytes give 220 samples and a low byte, which joins the
    // first byte of the next read.
    if (has_odd) {
      samples_.push_back(std::int16_t(odd_byte | bytes[0] << 8));
      i = 1;
      has_odd = false;
    }
    for (; i + 1 < std::size_t(n); i += 2) samples_.push_back(std::int16_t(bytes[i] | bytes[i + 1] << 8));
    if (i < std::size_t(n)) {
      odd_byte = bytes[i];
      has_odd = true;
    }
    // 2 * 44100 / 50 = 1764 bytes, or 882 samples, last 20 ms; one longer read starts the count
    // again.
    short_reads_ = n <= 2 * kRecordRate / 50 ? short_reads_ + 1 : 0;
    reads_.emplace_back(samples_.size(), now);
  }
  close(fd);
}

bool MonitorRecording::WaitUntilFlowing() {
  for (int i = 0; i < 500; ++i) {
    {
      std::lock_guard lock(mutex_);
      if (short_reads_ >= 10) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

std::vector<std::int16_t> MonitorRecording::Samples() {
  std::lock_guard lock(mutex_);
  return samples_;
}

std::int64_t MonitorRecording::SampleTimeNs(std::size_t index) {
  std::lock_guard lock(mutex_);
  // With reads ending at totals 220 and 440, index 219 gets the first time and 220 the second; a
  // sample not delivered yet gets INT64_MAX.
  auto read = std::upper_bound(reads_.begin(), reads_.end(), index,
                               [](std::size_t i, const auto& r) { return i < r.first; });
  return read != reads_.end() ? read->second : INT64_MAX;
}

std::size_t MonitorRecording::IndexAt(std::int64_t ns) {
  std::lock_guard lock(mutex_);
  std::size_t delivered = 0;
  for (const auto& [samples, at] : reads_) {
    if (at > ns) break;
    delivered = samples;
  }
  return delivered;
}

double TonePower(const std::vector<std::int16_t>& s, std::size_t begin, std::size_t end, double hz) {
  end = std::min(end, s.size());
  if (begin >= end) return 0;
  const double coeff = 2 * std::cos(2 * std::numbers::pi * hz / kRecordRate);
  double prev = 0, prev2 = 0;
  for (std::size_t i = begin; i < end; ++i) {
    const double v = s[i] + coeff * prev - prev2;
    prev2 = prev;
    prev = v;
  }
  const double n = double(end - begin);
  // Dividing by the squared length makes windows of different lengths comparable: a sine of
  // amplitude 1000 at `hz`, over whole cycles, gives about 1000² / 4 = 250000.
  return (prev * prev + prev2 * prev2 - coeff * prev * prev2) / (n * n);
}

double Rms(const std::vector<std::int16_t>& s, std::size_t begin, std::size_t end) {
  end = std::min(end, s.size());
  if (begin >= end) return 0;
  double sum = 0;
  for (std::size_t i = begin; i < end; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(end - begin));
}

std::size_t FirstLoud(const std::vector<std::int16_t>& s, std::size_t from, int threshold) {
  for (std::size_t i = from; i < s.size(); ++i) {
    if (std::abs(int(s[i])) >= threshold) return i;
  }
  return s.size();
}

}  // namespace magicshop::testing
