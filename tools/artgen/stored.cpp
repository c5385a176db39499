// The pictures stored with the window: the shop front, the bodyguard, the
// stand-in monster, game over and the title.
#include "lettering.h"
#include "palette.h"
#include "parts.h"
#include "pictures.h"

namespace artgen {

void DrawShopFront(Canvas& c) {
  Sky(c, pal::kSkyTop, pal::kSkyLow, 120);
  c.FillOutlined(RectPath(30, 40, 140, 140), Paint::Solid(pal::kWood), kOutline, pal::kInk);
  Ridge(c, 180, 0, 1, pal::kStone, 1);
}

void DrawBodyguard(Canvas& c) {
  Sky(c, pal::kSkyTop, pal::kSkyLow, 60);
  Ridge(c, 80, 2, 1, pal::kLeaf, 2);
  Bust(c, {50, 40}, 1.0f, {});
}

void DrawShadowMonster(Canvas& c) {
  c.FillAll(Paint::Linear({0, 0}, {0, 100}, pal::kStoneDark, pal::kNight));
  c.FillOutlined(EllipsePath({50, 60}, 30, 25, 40), Paint::Solid(pal::kInk), kOutline, pal::kInk);
}

void DrawGameOver(Canvas& c) {
  c.FillAll(Paint::Linear({0, 0}, {0, 400}, pal::kNight, pal::kPurple));
  LetterStyle style{60, 10, pal::kRed, Darker(pal::kRed, 0.4f), pal::kInk, 3, pal::kInk, 4, 0.1f};
  float w = MeasureLettering("GAME OVER", style);
  DrawLettering(c, "GAME OVER", {200 - w / 2, 40}, style);
}

void DrawTitle(Canvas& c) {
  c.FillAll(Paint::Linear({0, 0}, {0, 100}, pal::kPurple, pal::kNight));
  LetterStyle style{60, 9, Lighter(pal::kGold, 0.4f), Darker(pal::kGold, 0.3f), pal::kInk, 2.5f, pal::kInk, 3, 0.12f};
  float w = MeasureLettering("ルピナート", style);
  DrawLettering(c, "ルピナート", {200 - w / 2, 20}, style);
}

}  // namespace artgen
