// The forest: the path in, then its eight views. All share the green sky, the
// far tree line at y 95 and the same ground; each shows something else.
#include <cmath>

#include "palette.h"
#include "parts.h"
#include "pictures.h"
#include "rng.h"

namespace artgen {

namespace {

constexpr float kTreeLine = 95;
// Trees set near this height stand on the horizon; larger y values bring things nearer to the
// viewer.
constexpr float kGroundY = 128;

void Backdrop(Canvas& c, std::uint32_t seed, bool dark = false) {
  Rgb skyTop = dark ? Darker(pal::kLeafDark, 0.4f) : Mix(pal::kSkyTop, pal::kLeafLight, 0.25f);
  Rgb skyLow = dark ? pal::kLeafDark : Mix(pal::kSkyLow, pal::kLeafLight, 0.3f);
  Sky(c, skyTop, skyLow, kGroundY);
  // Layers go from far to near. The far ridge takes 0.45 of the low sky colour and the next 0.25,
  // which gives haze with distance; the dark variant takes only 0.2 and 0.05.
  Ridge(c, kTreeLine, 7, 6, Mix(pal::kLeafDark, skyLow, dark ? 0.2f : 0.45f), seed, false);
  Ridge(c, kTreeLine + 14, 5, 9, Mix(pal::kLeafDark, skyLow, dark ? 0.05f : 0.25f), seed + 1, false);
  Ridge(c, kGroundY, 2, 1.2f, dark ? Darker(pal::kLeaf, 0.45f) : pal::kLeaf, seed + 2);
  Speckle(c, 0, kGroundY + 6, 200, 70, 60, 1.2f, pal::kLeafDark, dark ? 0.5f : 0.35f, seed + 3);
}

void Log(Canvas& c, Pt left, float length, float r) {
  // The left point is the middle of that end, so the log lies r above and below it. In DrawMori4,
  // {28, 160} with 130 and 16 covers x 28 to 158 and y 144 to 176.
  Contour body = RoundedRectPath(left.x, left.y - r, length, 2 * r, r * 0.3f);
  c.FillOutlined(body, Paint::Linear({0, left.y - r}, {0, left.y + r}, pal::kWoodLight, pal::kWoodDark), kOutline, pal::kInk);
  for (int i = 0; i < 4; ++i) {
    float x = left.x + length * (0.15f + 0.2f * float(i));
    c.Stroke({{x, left.y - r * 0.6f}, {x + 6, left.y - r * 0.2f}, {x + 2, left.y + r * 0.5f}}, 0.8f,
             Paint::Solid(pal::kWoodDark, 0.7f));
  }
  Pt end{left.x + length, left.y};
  c.FillOutlined(EllipsePath(end, r * 0.45f, r, 24), Paint::Solid(pal::kSand), kOutline, pal::kInk);
  for (float k : {0.65f, 0.35f}) c.Stroke(EllipsePath(end, r * 0.45f * k, r * k, 20), 0.7f, Paint::Solid(pal::kWood), true);
  // Moss on the top.
  for (int i = 0; i < 5; ++i) {
    Pt m{left.x + length * (0.08f + 0.19f * float(i)), left.y - r * 0.9f};
    c.FillOutlined(EllipsePath(m, 9, 4.5f, 16), Paint::Shaded(m, 9, pal::kLeafLight), kOutline * 0.7f, pal::kInk);
  }
}

void Signpost(Canvas& c, Pt base) {
  c.FillOutlined(RectPath(base.x - 2.5f, base.y - 46, 5, 46), Paint::Solid(pal::kWood), kOutline, pal::kInk);
  // The upper board points right and the lower one left, matching the two branches in DrawMori7.
  // Their facing edges lie 34 and 32 above the foot at the closest, a gap of 2.
  Plank(c, {{base.x - 2, base.y - 44}, {base.x + 26, base.y - 46}, {base.x + 32, base.y - 40}, {base.x + 26, base.y - 34}, {base.x - 2, base.y - 34}},
        pal::kWoodLight, 301);
  Plank(c, {{base.x + 2, base.y - 30}, {base.x - 26, base.y - 32}, {base.x - 32, base.y - 26}, {base.x - 26, base.y - 20}, {base.x + 2, base.y - 20}},
        pal::kWoodLight, 302);
}

}  // namespace

// The path in, between tall trees.
void DrawMori(Canvas& c) {
  Backdrop(c, 10);
  Trail(c, {{92, 215}, {120, 170}, {80, 145}, {100, 128}}, 110, 8, pal::kSand);
  Tree(c, {128, 126}, 60, 11);
  Tree(c, {72, 128}, 66, 12, pal::kLeafLight);
  // The two large trees have their feet near the bottom edge and come after the small ones on the
  // horizon, so near overlaps far.
  Tree(c, {22, 200}, 190, 13);
  Tree(c, {182, 204}, 200, 14, Darker(pal::kLeaf, 0.1f));
  GrassTuft(c, {60, 190}, 10);
  GrassTuft(c, {140, 185}, 9);
}

// A clearing with mushrooms.
void DrawMori1(Canvas& c) {
  Backdrop(c, 20);
  Tree(c, {20, 126}, 70, 21);
  Tree(c, {178, 128}, 76, 22);
  c.Fill(EllipsePath({100, 168}, 80, 26, 40), Paint::Solid(pal::kLeafLight, 0.45f));
  Mushroom(c, {70, 170}, 30, pal::kRed);
  Mushroom(c, {100, 178}, 22, pal::kRed);
  Mushroom(c, {128, 166}, 18, pal::kGold);
  Mushroom(c, {146, 176}, 26, pal::kRed);
  for (Pt p : {Pt{40, 180}, Pt{170, 160}, Pt{30, 150}}) Flower(c, p, 5, pal::kCream);
  GrassTuft(c, {90, 192}, 9);
}

// A huge old tree with roots and a hollow.
void DrawMori2(Canvas& c) {
  Backdrop(c, 30);
  Contour trunk = {{40, 196}, {62, 182}, {74, 120}, {70, 60}, {130, 60}, {126, 120}, {138, 182}, {162, 196}};
  c.FillOutlined(trunk, Paint::Linear({60, 0}, {140, 0}, pal::kWoodLight, pal::kWoodDark), kOutline, pal::kInk);
  for (float x : {84.0f, 100.0f, 114.0f}) c.Stroke(BezierPath({x, 70}, {x - 4, 110}, {x + 4, 140}, {x - 2, 185}), 1.0f, Paint::Solid(pal::kWoodDark, 0.7f));
  c.FillOutlined(EllipsePath({102, 140}, 11, 16, 30), Paint::Linear({0, 124}, {0, 156}, pal::kInk, Darker(pal::kWoodDark, 0.4f)), kOutline, pal::kInk);
  // The crown comes after the trunk to hide its flat top edge at y 60.
  Crown(c, {100, 30}, 82, 31);
  Fern(c, {30, 196}, 26, -0.3f);
  Fern(c, {176, 196}, 24, 0.3f);
}

// A fern thicket.
void DrawMori3(Canvas& c) {
  Backdrop(c, 40);
  Tree(c, {150, 128}, 80, 41);
  Tree(c, {40, 126}, 62, 42);
  Rng rng(43);
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 7; ++i) {
      // Rows run back to front, at y 150, 172 and 194 with sizes 30, 40 and 50, so nearer ferns
      // overlap farther ones. Each fern takes two random values, x and then lean; an extra draw
      // here would change the ferns that follow.
      float x = 10 + 30 * float(i) + rng.Range(-8, 8) + float(row) * 12;
      float y = 150 + 22 * float(row);
      Fern(c, {x, y}, 30 + 10 * float(row), rng.Range(-0.5f, 0.5f), row == 2 ? pal::kLeafLight : pal::kLeaf);
    }
  }
}

// A mossy log across the ground.
void DrawMori4(Canvas& c) {
  Backdrop(c, 50);
  Tree(c, {30, 128}, 80, 51);
  Tree(c, {170, 130}, 84, 52);
  Log(c, {28, 160}, 130, 16);
  Mushroom(c, {60, 180}, 12, pal::kGold);
  Fern(c, {178, 196}, 30, -0.2f);
  GrassTuft(c, {100, 190}, 10);
}

// A sunbeam through the leaves.
void DrawMori5(Canvas& c) {
  Backdrop(c, 60, true);
  // x also sets depth and seed: 30, 80 and 160 give feet at y 143, 148 and 156, and seeds 91, 141
  // and 221.
  for (float x : {30.0f, 80.0f, 160.0f}) Tree(c, {x, 140 + x * 0.1f}, 150, std::uint32_t(61 + x));
  // The canopy closes over the top.
  Rng rng(62);
  for (int i = 0; i < 9; ++i) {
    // Centres are at most 35 apart after the shifts while each clump is 44 wide, so neighbours
    // overlap. Braces evaluate left to right, which fixes the order of the two random draws.
    Pt p{float(i) * 25 + rng.Range(-5, 5), rng.Range(-6, 14)};
    c.FillOutlined(EllipsePath(p, 22, 18, 28), Paint::Shaded(p, 22, pal::kLeafDark), kOutline, pal::kInk);
  }
  Contour beam = {{60, 0}, {95, 0}, {150, 200}, {90, 200}};
  // The beam goes over trees and canopy as translucent paint, widening from 35 pixels at the top
  // to 60 at the bottom while its opacity fades from 0.55 to 0.15.
  c.Fill(beam, Paint::Linear({70, 0}, {120, 200}, pal::kCream, pal::kGold, 0.55f, 0.15f));
  c.Fill({{100, 0}, {112, 0}, {178, 200}, {160, 200}}, Paint::Linear({100, 0}, {160, 200}, pal::kCream, pal::kGold, 0.35f, 0.05f));
  c.Fill(EllipsePath({122, 184}, 36, 9, 32), Paint::Solid(pal::kGold, 0.4f));
  Flower(c, {120, 182}, 5, pal::kCream);
  Speckle(c, 70, 40, 80, 140, 25, 0.9f, pal::kCream, 0.7f, 63);
}

// A small forest pond.
void DrawMori6(Canvas& c) {
  Backdrop(c, 70);
  Tree(c, {26, 130}, 96, 71);
  Tree(c, {178, 128}, 88, 72, pal::kLeafLight);
  Contour pond = EllipsePath({100, 160}, 72, 24, 48);
  // This ellipse is larger than the pond and 2 lower, so the bank shows 1 pixel at the back and 5
  // at the front.
  c.Fill(EllipsePath({100, 162}, 76, 27, 48), Paint::Solid(pal::kEarth));
  // 136 and 184 are the pond's top and bottom, 160 minus and plus 24, and must follow any change
  // to its ellipse.
  Water(c, pond, 136, 184);
  c.Fill(EllipsePath({80, 150}, 26, 4, 20), Paint::Solid(pal::kLeafDark, 0.3f));  // the trees' reflection
  Ripples(c, 50, 150, 90, 20, 6, 73);
  for (Pt p : {Pt{70, 166}, Pt{124, 158}, Pt{140, 170}}) {
    c.FillOutlined(EllipsePath(p, 7, 3, 16), Paint::Solid(pal::kLeafLight), kOutline * 0.7f, pal::kInk);
  }
  for (float x : {30.0f, 38.0f, 168.0f}) GrassTuft(c, {x, 172}, 16, pal::kLeafDark);
}

// A fork in the path, with a signpost.
void DrawMori7(Canvas& c) {
  Backdrop(c, 80);
  // Both trails share their first two points and colour, so they read as one path until they split
  // beyond y 165. The tree painted after them stands between the branches.
  Trail(c, {{100, 215}, {100, 165}, {80, 140}, {40, 129}}, 70, 10, pal::kSand);
  Trail(c, {{100, 215}, {100, 165}, {120, 140}, {166, 129}}, 70, 10, pal::kSand);
  Tree(c, {100, 132}, 70, 81);
  Tree(c, {16, 190}, 150, 82);
  Tree(c, {190, 196}, 160, 83);
  Signpost(c, {104, 178});
}

// Dense dark woods, with eyes in the gloom.
void DrawMori8(Canvas& c) {
  Backdrop(c, 90, true);
  Rng rng(91);
  for (int i = 0; i < 7; ++i) {
    float x = 8 + 31 * float(i) + rng.Range(-6, 6);
    float w = rng.Range(8, 14);
    // Trunks start above the picture and end between y 148 and 188, which scatters their feet in
    // depth.
    c.FillOutlined(RectPath(x - w / 2, -2, w, 150 + rng.Range(0, 40)), Paint::Linear({x - w, 0}, {x + w, 0}, Darker(pal::kWood, 0.3f), Darker(pal::kWoodDark, 0.5f)),
                   kOutline, pal::kInk);
  }
  for (int i = 0; i < 8; ++i) {
    Pt p{float(i) * 28 + rng.Range(-4, 4), rng.Range(0, 30)};
    c.FillOutlined(EllipsePath(p, 24, 22, 28), Paint::Shaded(p, 24, Darker(pal::kLeafDark, 0.3f)), kOutline, pal::kInk);
  }
  Bush(c, {40, 190}, 70, 92, Darker(pal::kLeafDark, 0.2f));
  Bush(c, {160, 196}, 80, 93, Darker(pal::kLeafDark, 0.2f));
  // The eyes come last so that no trunk or bush covers them. Each pair is 8 apart between centres,
  // leaving a gap of 3.6.
  for (Pt e : {Pt{92, 150}, Pt{150, 120}}) {
    for (float dx : {-4.0f, 4.0f}) c.Fill(EllipsePath({e.x + dx, e.y}, 2.2f, 1.4f, 10), Paint::Solid(pal::kGold));
  }
}

}  // namespace artgen
