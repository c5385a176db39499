// The river and its views.
#include "palette.h"
#include "parts.h"
#include "pictures.h"

namespace artgen {

namespace {
void View(Canvas& c, int n) {
  Sky(c, pal::kSkyTop, pal::kSkyLow, 100);
  Ridge(c, 110, 3, 1, pal::kLeaf, 60 + n);
  Water(c, {{0, 130}, {200, 125 + float(n)}, {200, 170}, {0, 175}}, 125, 175);
  Ripples(c, 10, 135, 180, 30, 6 + n, 70 + n);
}
}  // namespace

void DrawKawa(Canvas& c) { View(c, 0); }
void DrawKawa1(Canvas& c) { View(c, 1); }
void DrawKawa2(Canvas& c) { View(c, 2); }
void DrawKawa3(Canvas& c) { View(c, 3); }
void DrawKawa4(Canvas& c) { View(c, 4); }
void DrawKawa5(Canvas& c) { View(c, 5); }
void DrawKawa6(Canvas& c) { View(c, 6); }
void DrawKawa7(Canvas& c) { View(c, 7); }
void DrawKawa8(Canvas& c) { View(c, 8); }
void DrawKawa9(Canvas& c) { View(c, 9); }

}  // namespace artgen
