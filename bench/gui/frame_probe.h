#pragma once
// Measures a window the way a player meets it: time from launch to the first
// frame on screen, peak resident memory, CPU used while idle and the wake-ups
// and CPU time of each thread meanwhile. Prints one line of figures and quits
// the application.
#include <QWidget>
#include <functional>

namespace magicshop::bench {

// `label` names the program in the output. The launch time is taken from the
// environment variable MAGICSHOP_LAUNCH_NS (CLOCK_REALTIME nanoseconds, set by
// the script just before it starts the program). `idle_seconds` of idle CPU are
// measured after a settling pause; `on_first_frame` runs once the first frame
// is shown, before the pause. `count_bells`, if given, tells how many bells
// the program has asked for so far; the line then shows those of the idle time.
void InstallFrameProbe(QWidget& window, const char* label, int idle_seconds, std::function<void()> on_first_frame = {},
                       std::function<int()> count_bells = {});

}  // namespace magicshop::bench
