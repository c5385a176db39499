// The forest and its views.
#include "palette.h"
#include "parts.h"
#include "pictures.h"

namespace artgen {

namespace {
void View(Canvas& c, int n) {
  Sky(c, pal::kSkyTop, pal::kSkyLow, 120);
  Ridge(c, 140, 4, 1.5f, pal::kLeaf, 20 + n);
  for (int i = 0; i < 3; ++i) Tree(c, {30.0f + 60 * float(i) + float(n) * 3, 150}, 110, 30 + n * 3 + i);
}
}  // namespace

void DrawMori(Canvas& c) { View(c, 0); }
void DrawMori1(Canvas& c) { View(c, 1); }
void DrawMori2(Canvas& c) { View(c, 2); }
void DrawMori3(Canvas& c) { View(c, 3); }
void DrawMori4(Canvas& c) { View(c, 4); }
void DrawMori5(Canvas& c) { View(c, 5); }
void DrawMori6(Canvas& c) { View(c, 6); }
void DrawMori7(Canvas& c) { View(c, 7); }
void DrawMori8(Canvas& c) { View(c, 8); }

}  // namespace artgen
