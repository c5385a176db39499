// ShowPicture of a 200 x 200 JPEG: decoding into the model, and with the view
// following (the image widget repainted).
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "tests/media/jpeg_fixtures.h"
#include "frontends/qt/window/game_window.h"
#include "frontends/qt/window/qt_platform.h"

namespace {

using magicshop::media::BellPlayer;

struct Scene {
  Scene() {
    dir = std::filesystem::temp_directory_path() / "magicshop-bench";
    std::filesystem::create_directories(dir / "img");
    magicshop::testing::WriteBytes(dir / "img" / "mise.jpg", magicshop::testing::EncodeJpeg({200, 200, false, false}));
  }
  ~Scene() { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

BellPlayer::Options Silent() {
  BellPlayer::Options options = BellPlayer::DefaultOptions();
  options.server_libraries.clear();  // no sound server is tried
  return options;
}

void BM_ShowPicture(benchmark::State& state) {
  Scene scene;
  magicshop::qt::QtPlatform platform(Silent());
  magicshop::TForm1 form(platform);
  form.State.BaseDir = scene.dir.string();
  for (auto _ : state) {
    form.ShowPicture(form.Image1, "/img/mise.jpg");
    benchmark::DoNotOptimize(form.Image1.Picture);
  }
}
BENCHMARK(BM_ShowPicture)->Unit(benchmark::kMicrosecond);

void BM_ShowPictureOnScreen(benchmark::State& state) {
  Scene scene;
  magicshop::qt::QtPlatform platform(Silent());
  magicshop::qt::GameWindow window(platform);
  window.show();
  window.Form().Panel6.Width = 0;
  window.Form().State.BaseDir = scene.dir.string();
  QWidget* image = window.WidgetOf("Image1");
  for (auto _ : state) {
    window.Form().ShowPicture(window.Form().Image1, "/img/mise.jpg");
    window.Sync();
    image->repaint();
  }
}
BENCHMARK(BM_ShowPictureOnScreen)->Unit(benchmark::kMicrosecond);

// Counts the paint events widgets receive.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

// A heartbeat tick on the title as the window takes it: the rules, the
// mirror, the widgets that changed, and the paint that follows ("paints":
// widgets painted per tick; the title shows nothing that changes).
void BM_TitleTickInWindow(benchmark::State& state) {
  Scene scene;
  magicshop::qt::QtPlatform platform(Silent());
  magicshop::qt::GameWindow window(platform);
  window.show();
  window.Sync();
  QCoreApplication::processEvents();
  PaintCounter counter;
  QCoreApplication::instance()->installEventFilter(&counter);
  for (auto _ : state) {
    window.Session().Tick();
    QCoreApplication::processEvents();
  }
  state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TitleTickInWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
