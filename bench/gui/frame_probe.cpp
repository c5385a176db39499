#include "bench/gui/frame_probe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace magicshop::bench {

namespace {

constexpr int kSettleMs = 3000;  // lets background loading (the SoundFont) finish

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
      QTimer::singleShot(idle_seconds_ * 1000, this, [this] { Report(); });
    });
  }

  void Report() {
    const double cpu = CpuSeconds() - cpu_start_;
    std::printf("%-8s first_frame_ms=%.1f peak_rss_mb=%.1f idle_cpu_percent=%.3f (%.3f s over %d s)\n", label_,
                first_frame_ms_, PeakRssMb(), 100.0 * cpu / idle_seconds_, cpu, idle_seconds_);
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
};

}  // namespace

void InstallFrameProbe(QWidget& window, const char* label, int idle_seconds, std::function<void()> on_first_frame) {
  QApplication::instance()->installEventFilter(new FirstFrame(window, label, idle_seconds, std::move(on_first_frame)));
}

}  // namespace magicshop::bench
