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
#include <unistd.h>

namespace magicshop::bench {

namespace {

constexpr int kSettleMs = 4000;  // lets background loading and a first bell finish

double NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<double>(ts.tv_sec) * 1e9 + static_cast<double>(ts.tv_nsec);
}

// The whole process's CPU time, threads that ended included, in the
// scheduler's nanoseconds.
double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

double PeakRssMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return -1;
}

// Each thread's voluntary context switches and CPU time so far, by thread id.
// Each switch is a sleep, so their growth counts the wake-ups. The CPU time is
// the scheduler's own nanoseconds (schedstat), exact where the tick-sampled
// utime/stime of a thread that runs in short bursts is not.
struct ThreadUse {
  std::string name;
  long switches = 0;
  double cpu_s = 0;
};
using ThreadUses = std::map<std::string, ThreadUse>;  // by thread id

ThreadUses ReadThreadUses() {
  ThreadUses uses;
  const std::string main_tid = std::to_string(getpid());
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
    const std::string tid = task.path().filename().string();
    ThreadUse& use = uses[tid];
    std::ifstream status(task.path() / "status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind("Name:", 0) == 0) use.name = line.substr(line.find_first_not_of(" \t", 5));
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) use.switches = std::stol(line.substr(24));
    }
    if (tid == main_tid) use.name = "main";
    double ns = 0;
    std::ifstream(task.path() / "schedstat") >> ns;
    use.cpu_s = ns / 1e9;
  }
  return uses;
}

// "total name:figure,name:figure" of what each thread used since `before`,
// busiest first; threads of one name are summed. `rest`, if not zero, is
// shown under the name "exited": what threads that ended meanwhile used.
template <typename Figure>
std::string PerThread(const ThreadUses& before, const ThreadUses& now, Figure figure, double rest, const char* format) {
  std::map<std::string, double> by_name;
  double total = rest;
  for (const auto& [tid, use] : now) {
    auto it = before.find(tid);
    const double used = figure(use) - (it != before.end() ? figure(it->second) : 0);
    total += used;
    by_name[use.name] += used;
  }
  if (rest > 0) by_name["exited"] += rest;
  std::vector<std::pair<double, std::string>> threads;
  for (const auto& [name, used] : by_name) {
    if (used > 0) threads.emplace_back(used, name);
  }
  std::sort(threads.rbegin(), threads.rend());
  char number[32];
  std::snprintf(number, sizeof number, format, total);
  std::string out = std::string(number) + " ";
  for (const auto& [used, name] : threads) {
    std::snprintf(number, sizeof number, format, used);
    out += name + ":" + number + ",";
  }
  out.pop_back();
  return out;
}

class FirstFrame : public QObject {
 public:
  FirstFrame(QWidget& window, const char* label, int idle_seconds, std::function<void()> on_first_frame,
             std::function<int()> count_bells)
      : QObject(&window), window_(window), label_(label), idle_seconds_(idle_seconds),
        on_first_frame_(std::move(on_first_frame)), count_bells_(std::move(count_bells)) {}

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
      // The threads are read before the clock starts and after it stops: the
      // probe's own reading of /proc costs more in a process of more threads
      // and is no part of the idle figure.
      threads_start_ = ReadThreadUses();
      cpu_start_ = CpuSeconds();
      if (count_bells_) bells_start_ = count_bells_();
      QTimer::singleShot(idle_seconds_ * 1000, this, [this] { Report(); });
    });
  }

  void Report() {
    const double cpu = CpuSeconds() - cpu_start_;
    const ThreadUses now = ReadThreadUses();
    double live = 0;
    for (const auto& [tid, use] : now) {
      auto it = threads_start_.find(tid);
      live += use.cpu_s - (it != threads_start_.end() ? it->second.cpu_s : 0);
    }
    const std::string bells = count_bells_ ? " bells=" + std::to_string(count_bells_() - bells_start_) : "";
    auto switches = [](const ThreadUse& use) { return double(use.switches); };
    auto cpu_s = [](const ThreadUse& use) { return use.cpu_s; };
    // The sum over threads keeps "wakeups=" last on the line (the script splits there).
    // An idle window uses a few milliseconds a minute: to the millisecond, the
    // rounding alone would move a ratio of two by up to a sixth.
    std::printf("%-8s first_frame_ms=%.1f peak_rss_mb=%.1f idle_cpu_s=%.5f over %d s%s cpu_s_by_thread=%s wakeups=%s\n",
                label_, first_frame_ms_, PeakRssMb(), cpu, idle_seconds_, bells.c_str(),
                PerThread(threads_start_, now, cpu_s, std::max(0.0, cpu - live), "%.5f").c_str(),
                PerThread(threads_start_, now, switches, 0, "%.0f").c_str());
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
  std::function<int()> count_bells_;
  ThreadUses threads_start_;
  int bells_start_ = 0;
};

}  // namespace

void InstallFrameProbe(QWidget& window, const char* label, int idle_seconds, std::function<void()> on_first_frame,
                       std::function<int()> count_bells) {
  QApplication::instance()->installEventFilter(
      new FirstFrame(window, label, idle_seconds, std::move(on_first_frame), std::move(count_bells)));
}

}  // namespace magicshop::bench
