// The ruins and their end.
#include "palette.h"
#include "parts.h"
#include "pictures.h"

namespace artgen {

namespace {
void View(Canvas& c, int n) {
  c.FillAll(Paint::Linear({0, 0}, {0, 200}, pal::kStoneDark, pal::kNight));
  for (int i = 0; i < 3; ++i) Rock(c, {40.0f + 60 * float(i), 170}, 30, 60.0f + 10 * float(n), 80 + n * 3 + i, pal::kStone);
  if (n == 2) Glow(c, {100, 90}, 14, pal::kPurple, pal::kGold, 40);
}
}  // namespace

void DrawIseki(Canvas& c) { View(c, 0); }
void DrawIseki1(Canvas& c) { View(c, 1); }
void DrawIseki2(Canvas& c) { View(c, 2); }

}  // namespace artgen
