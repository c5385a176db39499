/*
 * Paints each ground from the back forwards: the backdrop, the distant shapes, then the strip at
 * kGroundY and its details. Later calls cover earlier ones, so their order decides what stays
 * visible. The functions share nothing but the canvas they are given. A shadow has to be painted
 * after the ground, which would otherwise hide it.
 */
#include "battle_grounds.h"

#include "palette.h"
#include "parts.h"

namespace artgen::grounds {

void Forest(Canvas& c) {
  Sky(c, Mix(pal::kSkyTop, pal::kLeafLight, 0.25f), Mix(pal::kSkyLow, pal::kLeafLight, 0.3f), kGroundY);
  // The ridge at 46 is mixed with the sky colour by 0.4, the nearer one at 58 by 0.2.
  Ridge(c, 46, 4, 4, Mix(pal::kLeafDark, pal::kSkyLow, 0.4f), 401, false);
  Ridge(c, 58, 3, 6, Mix(pal::kLeafDark, pal::kSkyLow, 0.2f), 402, false);
  Ridge(c, kGroundY, 1.5f, 1, pal::kLeaf, 403);
  Speckle(c, 0, kGroundY + 4, 100, 24, 30, 0.8f, pal::kLeafDark, 0.35f, 404);
  GrassTuft(c, {10, 92}, 6);
  GrassTuft(c, {90, 90}, 5);
}

void Mountain(Canvas& c) {
  Sky(c, pal::kSkyTop, pal::kSkyLow, kGroundY);
  Cloud(c, {76, 18}, 9);
  Peaks(c, kGroundY, {{24, 30}, {72, 40}}, Mix(pal::kStone, pal::kSkyTop, 0.3f), true);
  Ridge(c, kGroundY, 2, 1.3f, pal::kStone, 411);
  Speckle(c, 0, kGroundY + 4, 100, 24, 24, 1.0f, pal::kStoneDark, 0.4f, 412);
  Rock(c, {90, 86}, 14, 9, 413);
}

void River(Canvas& c) {
  Sky(c, pal::kSkyTop, pal::kSkyLow, 50);
  Ridge(c, 46, 2, 3, Mix(pal::kLeaf, pal::kSkyLow, 0.3f), 421, false);
  // The water spans 54 to 84, and the sand painted later at 80 overlaps its lower edge.
  Water(c, RectPath(-2, 54, 104, 30), 54, 80);
  Ripples(c, 0, 58, 100, 16, 6, 422);
  Ridge(c, kGroundY + 4, 2, 1.2f, pal::kSand, 423);
  Speckle(c, 0, kGroundY + 8, 100, 18, 24, 0.8f, pal::kEarth, 0.4f, 424);
  GrassTuft(c, {8, 90}, 7, pal::kLeaf);
}

void Ruins(Canvas& c) {
  c.FillAll(Paint::Linear({0, 0}, {0, kGroundY}, Darker(pal::kStoneDark, 0.45f), pal::kStoneDark));
  // Blocks of the old wall.
  for (int row = 0; row < 6; ++row) {
    float y = float(row) * 13;
    // Odd rows shift by half a block, so i starts at -1: in row 1 that block spans -13 to 13 and
    // fills the left edge.
    for (int i = -1; i < 5; ++i) {
      float x = float(i) * 26 + (row % 2 ? 13 : 0);
      c.Stroke(RectPath(x, y, 26, 13), 0.8f, Paint::Solid(Darker(pal::kStoneDark, 0.5f), 0.8f), true);
    }
  }
  for (float x : {10.0f, 90.0f}) Glow(c, {x, 30}, 2.5f, pal::kGold, pal::kDusk, 22);
  Ridge(c, kGroundY, 0.5f, 1, pal::kStone, 431);
  for (float x : {-10.0f, 20.0f, 50.0f, 80.0f}) c.Stroke({{x, 100}, {x + 8, kGroundY}}, 0.8f, Paint::Solid(pal::kStoneDark, 0.8f));
}

void Shadow(Canvas& c, Pt p, float rx, float ry) {
  // Both stops are the same ink, so only the opacity fades.
  c.Fill(EllipsePath(p, rx, ry, 32), Paint::Radial(p, rx, pal::kInk, pal::kInk, 0.45f, 0.0f));
}

}  // namespace artgen::grounds
