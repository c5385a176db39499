#include "bench/gui/frame_probe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace magicshop::bench {

namespace {

constexpr int kSettleMs = 4000;  // lets background loading and a first bell finish

double NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<double>(ts.tv_sec) * 1e9 + static_cast<double>(ts.tv_nsec);
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& tv) { return static_cast<double>(tv.tv_sec) + tv.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double PeakRssMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return -1;
}

// Voluntary context switches of each thread so far, by thread id: each is a
// sleep, so their growth counts the wake-ups.
struct ThreadSwitches {
  std::map<std::string, std::pair<std::string, long>> by_tid;  // tid -> (name, switches)
};

ThreadSwitches ReadThreadSwitches() {
  ThreadSwitches t;
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
    std::ifstream status(task.path() / "status");
    std::string line, name;
    long switches = 0;
    while (std::getline(status, line)) {
      if (line.rfind("Name:", 0) == 0) name = line.substr(line.find_first_not_of(" \t", 5));
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) switches = std::stol(line.substr(24));
    }
    t.by_tid[task.path().filename().string()] = {name, switches};
  }
  return t;
}

// "total name:count,name:count" of the wake-ups since `before`, busiest first.
std::string WakeupsSince(const ThreadSwitches& before) {
  const ThreadSwitches now = ReadThreadSwitches();
  std::vector<std::pair<long, std::string>> threads;
  long total = 0;
  for (const auto& [tid, entry] : now.by_tid) {
    auto it = before.by_tid.find(tid);
    const long woke = entry.second - (it != before.by_tid.end() ? it->second.second : 0);
    total += woke;
    if (woke > 0) threads.emplace_back(woke, entry.first);
  }
  std::sort(threads.rbegin(), threads.rend());
  std::string out = std::to_string(total) + " ";
  for (const auto& [woke, name] : threads) out += name + ":" + std::to_string(woke) + ",";
  if (!threads.empty()) out.pop_back();
  return out;
}

class FirstFrame : public QObject {
 public:
  FirstFrame(QWidget& window, const char* label, int idle_seconds, std::function<void()> on_first_frame)
      : QObject(&window), window_(window), label_(label), idle_seconds_(idle_seconds), on_first_frame_(std::move(on_first_frame)) {}

  // Watches every widget: a window whose children cover it entirely never gets
  // a paint event of its own.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
      seen_ = true;
      // Report after this paint has been flushed to the screen.
      QTimer::singleShot(0, this, [this] { FrameShown(); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void FrameShown() {
    const char* launch = std::getenv("MAGICSHOP_LAUNCH_NS");
    first_frame_ms_ = launch != nullptr ? (NowNs() - std::strtod(launch, nullptr)) / 1e6 : -1;
    if (on_first_frame_) on_first_frame_();
    QTimer::singleShot(kSettleMs, this, [this] {
      cpu_start_ = CpuSeconds();
      switches_start_ = ReadThreadSwitches();
      QTimer::singleShot(idle_seconds_ * 1000, this, [this] { Report(); });
    });
  }

  void Report() {
    const double cpu = CpuSeconds() - cpu_start_;
    std::printf("%-8s first_frame_ms=%.1f peak_rss_mb=%.1f idle_cpu_s=%.3f over %d s wakeups=%s\n", label_,
                first_frame_ms_, PeakRssMb(), cpu, idle_seconds_, WakeupsSince(switches_start_).c_str());
    std::fflush(stdout);
    QApplication::quit();
  }

  QWidget& window_;
  const char* label_;
  int idle_seconds_;
  std::function<void()> on_first_frame_;
  bool seen_ = false;
  double first_frame_ms_ = 0;
  double cpu_start_ = 0;
  ThreadSwitches switches_start_;
};

}  // namespace

void InstallFrameProbe(QWidget& window, const char* label, int idle_seconds, std::function<void()> on_first_frame) {
  QApplication::instance()->installEventFilter(new FirstFrame(window, label, idle_seconds, std::move(on_first_frame)));
}

}  // namespace magicshop::bench
