// The mountain and its views.
#include "palette.h"
#include "parts.h"
#include "pictures.h"

namespace artgen {

namespace {
void View(Canvas& c, int n) {
  Sky(c, pal::kSkyTop, pal::kSkyLow, 120);
  Peaks(c, 150, {{60.0f + 5 * float(n), 40}, {150, 60}}, pal::kStone, true);
  Ridge(c, 160, 3, 1, pal::kEarth, 40 + n);
  Rock(c, {40.0f + 12 * float(n), 180}, 40, 25, 50 + n);
}
}  // namespace

void DrawYama(Canvas& c) { View(c, 0); }
void DrawYama1(Canvas& c) { View(c, 1); }
void DrawYama2(Canvas& c) { View(c, 2); }
void DrawYama3(Canvas& c) { View(c, 3); }
void DrawYama4(Canvas& c) { View(c, 4); }
void DrawYama5(Canvas& c) { View(c, 5); }
void DrawYama6(Canvas& c) { View(c, 6); }
void DrawYama7(Canvas& c) { View(c, 7); }
void DrawYama8(Canvas& c) { View(c, 8); }
void DrawYama9(Canvas& c) { View(c, 9); }

}  // namespace artgen
