// The mountain: the trail up, then its nine views. All share the high blue
// sky, the far snowy range behind y 110 and the grey-brown rock.
#include <cmath>

#include "palette.h"
#include "parts.h"
#include "pictures.h"
#include "rng.h"

namespace artgen {

namespace {

constexpr float kRangeBase = 112;
const Rgb kFarRock = Mix(pal::kStone, pal::kSkyLow, 0.45f);

// The seed moves only the cloud and feeds no random generator: seed % 5 picks one of five x
// positions from 40 to 140, so seed 7 gives 40 + 2 * 25 = 90, just as seed 2 does. Call it before
// drawing anything else, because Sky covers the whole canvas.
void Backdrop(Canvas& c, std::uint32_t seed, bool range = true) {
  Sky(c, pal::kSkyTop, pal::kSkyLow, kRangeBase + 10);
  Cloud(c, {40.0f + float(seed % 5) * 25, 24}, 18);
  if (range) Peaks(c, kRangeBase, {{50, 56}, {120, 40}, {178, 62}}, kFarRock, true);
}

// The near slope: a brown-grey band with scattered stones.
void Slope(Canvas& c, float y, std::uint32_t seed) {
  Ridge(c, y, 5, 1.3f, Mix(pal::kEarth, pal::kStone, 0.5f), seed);
  // The 8-unit offset keeps the stones below the wavy edge: with amplitude 5, Ridge dips at most 5
  // * 1.35 = 6.75 under y. The two layers need different seeds, because equal ones would put the
  // light stones on the centres of the dark ones.
  Speckle(c, 0, y + 8, 200, 200 - y, 50, 1.4f, pal::kStoneDark, 0.45f, seed + 1);
  Speckle(c, 0, y + 8, 200, 200 - y, 30, 1.2f, pal::kStoneLight, 0.5f, seed + 2);
}

// The gradient is fixed in canvas coordinates, not fitted to the face, so two cliffs in one
// picture are shaded as parts of one rock mass.
void Cliff(Canvas& c, const Contour& face) {
  c.FillOutlined(face, Paint::Linear({0, 60}, {60, 200}, pal::kStone, pal::kStoneDark), kOutline, pal::kInk);
}

}  // namespace

// The rocky trail up.
void DrawYama(Canvas& c) {
  Backdrop(c, 0);
  Slope(c, 125, 100);
  Trail(c, {{120, 215}, {60, 170}, {140, 150}, {100, 128}}, 60, 8, pal::kSand);
  Rock(c, {30, 170}, 46, 30, 101);
  Rock(c, {168, 160}, 38, 26, 102);
  Rock(c, {150, 196}, 54, 24, 103, pal::kStoneDark);
  GrassTuft(c, {60, 190}, 10, pal::kLeafDark);
}

// A cliff edge with clouds below.
void DrawYama1(Canvas& c) {
  Sky(c, pal::kSkyTop, pal::kSkyLow, 150);
  Peaks(c, 140, {{150, 70}, {60, 96}}, kFarRock, true);
  // Each cloud is about 57 wide and they stand 38 apart, so they merge into one bank. It hides the
  // foot of the peaks at y 140, and the cliff drawn next stands in front of it.
  for (int i = 0; i < 6; ++i) Cloud(c, {float(i) * 38 - 5, 140.0f + float(i % 2) * 10}, 28);
  Cliff(c, {{-4, 120}, {40, 118}, {70, 130}, {84, 150}, {96, 170}, {92, 204}, {-4, 204}});
  GrassTuft(c, {30, 121}, 10, pal::kLeaf);
  Rock(c, {60, 130}, 18, 10, 111);
}

// A cave mouth in the rock face.
void DrawYama2(Canvas& c) {
  Backdrop(c, 2);
  Cliff(c, {{-4, 70}, {60, 40}, {140, 48}, {204, 80}, {204, 204}, {-4, 204}});
  Contour mouth = {{60, 182}, {58, 140}, {74, 112}, {100, 104}, {126, 112}, {142, 140}, {140, 182}};
  c.FillOutlined(mouth, Paint::Radial({100, 170}, 70, pal::kInk, pal::kStoneDark), kOutline, pal::kInk);
  Slope(c, 178, 120);
  Rock(c, {46, 186}, 34, 18, 121);
  Rock(c, {160, 184}, 40, 22, 122);
}

// A rope bridge over a chasm.
void DrawYama3(Canvas& c) {
  Backdrop(c, 3);
  c.Fill(RectPath(0, 112, 200, 90), Paint::Linear({0, 112}, {0, 200}, Mix(pal::kSkyLow, pal::kStone, 0.3f), pal::kStoneDark));
  Cliff(c, {{-4, 96}, {40, 92}, {54, 110}, {48, 204}, {-4, 204}});
  Cliff(c, {{204, 100}, {156, 98}, {146, 118}, {152, 204}, {204, 204}});
  // Planks hang on two ropes in a shallow curve.
  for (int i = 0; i <= 16; ++i) {
    float t = float(i) / 16;
    // 4t(1 - t) is a parabola that is 0 at both ends and 1 in the middle, so the deck sags from y
    // 104 at the cliffs to 126 at x 100. Steps of 104 / 16 = 6.5 leave gaps of 0.9 between planks
    // 5.6 wide.
    float x = 48 + 104 * t, y = 104 + 22 * 4 * t * (1 - t);
    Plank(c, RectPath(x - 2.8f, y - 1, 5.6f, 5), pal::kWoodLight, 130 + std::uint32_t(i));
  }
  Contour rope;
  for (int i = 0; i <= 20; ++i) {
    float t = float(i) / 20;
    // The hand rope repeats the deck's curve 14 units higher. The hangers below use 88, which is
    // 22 * 4, so all three formulas must change together.
    rope.push_back({48 + 104 * t, 90 + 22 * 4 * t * (1 - t)});
  }
  c.Stroke(rope, 1.2f, Paint::Solid(pal::kWoodDark));
  for (int i = 0; i <= 8; ++i) {
    float t = float(i) / 8;
    float x = 48 + 104 * t;
    c.Stroke({{x, 90 + 88 * t * (1 - t)}, {x, 104 + 88 * t * (1 - t)}}, 0.8f, Paint::Solid(pal::kWoodDark));
  }
  for (float x : {48.0f, 152.0f})
    c.FillOutlined(RectPath(x - 2.5f, 84, 5, 22), Paint::Solid(pal::kWood), kOutline, pal::kInk);
}

// A scree slope.
void DrawYama4(Canvas& c) {
  Backdrop(c, 4);
  Contour slope = {{-4, 70}, {204, 170}, {204, 204}, {-4, 204}};
  c.FillOutlined(slope, Paint::Linear({0, 80}, {0, 200}, pal::kStone, pal::kStoneDark), kOutline, pal::kInk);
  Rng rng(140);
  for (int i = 0; i < 70; ++i) {
    float x = rng.Range(0, 200);
    // Follows the upper edge of the contour, which falls 100 over 208 units, about 0.48 per unit,
    // from y 72 at x 0. If the contour changes, this line must too.
    float top = 72 + x * 0.48f;
    float y = rng.Range(top + 4, 200);
    // Rocks grow with distance below the edge, from about 2.3 to 11, which makes the lower ones
    // look nearer. The 4-unit margin above exceeds the height of the smallest rock, so none breaks
    // the skyline.
    float s = 2 + (y - top) * 0.07f;
    Rock(c, {x, y}, s * 2, s, rng.Next(), i % 3 ? pal::kStoneLight : pal::kStone);
  }
}

// A lone pine on a ridge under an evening sky.
void DrawYama5(Canvas& c) {
  Sky(c, Mix(pal::kSkyTop, pal::kPurple, 0.3f), pal::kDusk, 150);
  Glow(c, {150, 120}, 12, pal::kCream, pal::kGold, 50);
  Peaks(c, 150, {{40, 96}, {170, 110}}, Mix(kFarRock, pal::kPurple, 0.3f), false);
  Contour ridge = {{-4, 170}, {60, 150}, {100, 140}, {140, 150}, {204, 176}, {204, 204}, {-4, 204}};
  c.FillOutlined(ridge, Paint::Linear({0, 140}, {0, 200}, Mix(pal::kEarth, pal::kStone, 0.4f), pal::kStoneDark), kOutline, pal::kInk);
  Pine(c, {100, 142}, 90);
}

// The snowy summit with a cairn and a flag.
void DrawYama6(Canvas& c) {
  Sky(c, Darker(pal::kSkyTop, 0.15f), pal::kSkyLow, 160);
  for (int i = 0; i < 3; ++i) Cloud(c, {float(i) * 80 + 10, 150}, 22);
  Contour summit = {{-4, 200}, {-4, 150}, {60, 90}, {96, 60}, {120, 72}, {160, 110}, {204, 140}, {204, 204}};
  c.FillOutlined(summit, Paint::Linear({60, 60}, {160, 200}, pal::kSnow, Mix(pal::kSnow, pal::kSkyTop, 0.45f)), kOutline, pal::kInk);
  c.Fill({{96, 60}, {120, 72}, {160, 110}, {204, 140}, {204, 204}, {140, 204}}, Paint::Solid(pal::kSkyTop, 0.2f));
  for (int i = 0; i < 3; ++i) Rock(c, {96, 60.0f - 6 * float(i)}, 14.0f - 3 * float(i), 6, 160 + std::uint32_t(i));
  // The pole starts at y 44, inside the top stone: that stone rises at least 0.82 * 6 = 4.9 above
  // y 48, which leaves no gap.
  c.Stroke({{96, 44}, {96, 18}}, 1.6f, Paint::Solid(pal::kWoodDark));
  c.FillOutlined({{96, 18}, {116, 23}, {96, 28}}, Paint::Solid(pal::kRed), kOutline * 0.8f, pal::kInk);
  Speckle(c, 0, 0, 200, 200, 30, 0.9f, pal::kSnow, 0.8f, 161);  // blowing snow
}

// A mountain hut with smoke from its chimney.
void DrawYama7(Canvas& c) {
  Backdrop(c, 7);
  Ridge(c, 130, 3, 1, Mix(pal::kLeaf, pal::kStone, 0.3f), 170);
  c.FillOutlined(RectPath(58, 110, 84, 50), Paint::Solid(pal::kWood), kOutline, pal::kInk);
  for (int i = 0; i < 5; ++i) c.Stroke({{58, 118.0f + 9 * float(i)}, {142, 118.0f + 9 * float(i)}}, 0.7f, Paint::Solid(pal::kWoodDark, 0.8f));
  // Goes before the roof, which hides its foot: the roof's edge passes x 128 at about y 96, above
  // the chimney's end at 100.
  c.FillOutlined(RectPath(118, 70, 10, 30), Paint::Solid(pal::kStone), kOutline, pal::kInk);
  c.FillOutlined({{48, 114}, {100, 76}, {152, 114}}, Paint::Linear({60, 80}, {150, 114}, pal::kRed, Darker(pal::kRed, 0.35f)), kOutline, pal::kInk);
  c.FillOutlined(RoundedRectPath(90, 130, 20, 30, 3), Paint::Solid(pal::kWoodDark), kOutline, pal::kInk);
  c.FillOutlined(RectPath(66, 124, 14, 12), Paint::Solid(pal::kGold), kOutline, pal::kInk);
  c.FillOutlined(RectPath(120, 124, 14, 12), Paint::Solid(pal::kGold), kOutline, pal::kInk);
  for (int i = 0; i < 4; ++i) {
    float k = float(i);
    // Puffs drift right and up, grow and thin out. Opacity runs 0.75, 0.6, 0.45, 0.3 and would
    // reach 0 at k = 5, which limits how many can be added.
    c.Fill(EllipsePath({126 + 6 * k, 62 - 12 * k}, 5 + 2 * k, 4 + 1.5f * k, 20), Paint::Solid(pal::kCloud, 0.75f - 0.15f * k));
  }
  Pine(c, {30, 160}, 60);
  Pine(c, {176, 158}, 50);
  Trail(c, {{100, 215}, {100, 190}, {100, 175}, {100, 160}}, 40, 20, pal::kSand);
}

// Big boulders.
void DrawYama8(Canvas& c) {
  Backdrop(c, 8);
  Slope(c, 130, 180);
  Rock(c, {60, 180}, 100, 70, 181);
  Rock(c, {150, 170}, 70, 50, 182, Mix(pal::kStone, pal::kEarth, 0.3f));
  Rock(c, {120, 196}, 60, 30, 183, pal::kStoneLight);
  Rock(c, {180, 140}, 30, 16, 184);
  GrassTuft(c, {100, 140}, 10, pal::kLeafDark);
}

// A narrow pass between rock walls.
void DrawYama9(Canvas& c) {
  Sky(c, pal::kSkyTop, pal::kSkyLow, 120);
  Peaks(c, 120, {{100, 60}}, kFarRock, true);
  Cliff(c, {{-4, -4}, {60, -4}, {70, 40}, {82, 90}, {86, 140}, {76, 204}, {-4, 204}});
  // The walls come closest at y 140, from x 86 to 114. The trail has to be narrower than this
  // 28-unit gap there; its far width is 16.
  Cliff(c, {{204, -4}, {142, -4}, {128, 50}, {118, 100}, {114, 140}, {124, 204}, {204, 204}});
  for (float y : {40.0f, 90.0f, 150.0f}) {
    c.Stroke({{10, y}, {40, y + 6}, {60, y + 2}}, 0.9f, Paint::Solid(pal::kInk, 0.5f));
    c.Stroke({{190, y + 10}, {160, y + 14}, {140, y + 8}}, 0.9f, Paint::Solid(pal::kInk, 0.5f));
  }
  Trail(c, {{100, 215}, {100, 180}, {100, 150}, {100, 130}}, 44, 16, pal::kSand);
  Rock(c, {88, 186}, 16, 8, 191);
}

}  // namespace artgen
