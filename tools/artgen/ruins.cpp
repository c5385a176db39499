// The ruins: the broken entrance, the torch-lit hall, and the altar at the end.
// All share the cold grey stone and the darkness inside.
#include <cmath>

#include "palette.h"
#include "parts.h"
#include "pictures.h"
#include "rng.h"

namespace artgen {

namespace {

// Base tone for steps, shafts, walls, floors and rubble, so a change recolours all three views
// together. The feet and caps in Column use pal::kStone instead.
const Rgb kRuinStone = Mix(pal::kStone, pal::kSand, 0.3f);

// A wall of stone blocks in staggered courses over the rectangle.
void BlockWall(Canvas& c, float x, float y, float w, float h, float block, Rgb stone, std::uint32_t seed) {
  // This darker fill shows through as mortar: blocks are inset by 0.8 px on each side, which
  // leaves joints of 1.6 px.
  c.Fill(RectPath(x, y, w, h), Paint::Solid(Darker(stone, 0.25f)));
  Rng rng(seed);
  int row = 0;
  // A course is 0.6 of a block high, so `block` must be positive or the loop would not advance.
  // The last course is not cut off: with block 22 and height 150, twelve courses of 13.2 px reach
  // 158.4, so draw the floor after the wall.
  for (float by = y; by < y + h; by += block * 0.6f, ++row) {
    // Odd courses start half a block to the left of `x`, which staggers the upright joints.
    for (float bx = x - (row % 2 ? block / 2 : 0); bx < x + w; bx += block) {
      Rgb tone = Mix(stone, Darker(stone, 0.2f), rng.Range(0, 1));
      c.Fill(RoundedRectPath(bx + 0.8f, by + 0.8f, block - 1.6f, block * 0.6f - 1.6f, 1.2f), Paint::Solid(tone));
    }
  }
}

// `x` is the centre line and `base` the ground. `height` includes the 8 px foot but not the 7 px
// cap, which only an unbroken column gets. The seed matters only for a broken one.
void Column(Canvas& c, float x, float base, float height, float w, bool broken, std::uint32_t seed) {
  Rng rng(seed);
  c.FillOutlined(RectPath(x - w * 0.7f, base - 8, w * 1.4f, 8), Paint::Solid(pal::kStone), kOutline, pal::kInk);
  Contour shaft = {{x - w / 2, base - 8}, {x + w / 2, base - 8}};
  if (broken) {
    // The break runs from right to left. Adding to y lowers a point and subtracting raises it, so
    // low and high points alternate and the edge is always jagged.
    shaft.push_back({x + w / 2, base - height + rng.Range(0, 10)});
    shaft.push_back({x + w * 0.1f, base - height - rng.Range(4, 10)});
    shaft.push_back({x - w * 0.2f, base - height + rng.Range(2, 8)});
    shaft.push_back({x - w / 2, base - height - rng.Range(0, 6)});
  } else {
    shaft.push_back({x + w / 2, base - height});
    shaft.push_back({x - w / 2, base - height});
  }
  // The gradient runs across the shaft, light on the left, to make it look round.
  c.FillOutlined(shaft, Paint::Linear({x - w / 2, 0}, {x + w / 2, 0}, Lighter(kRuinStone, 0.2f), Darker(kRuinStone, 0.3f)), kOutline, pal::kInk);
  for (float k : {-0.2f, 0.15f}) c.Stroke({{x + k * w, base - 10}, {x + k * w, base - height * 0.9f}}, 0.7f, Paint::Solid(pal::kInk, 0.4f));
  if (!broken) c.FillOutlined(RectPath(x - w * 0.7f, base - height - 7, w * 1.4f, 7), Paint::Solid(pal::kStone), kOutline, pal::kInk);
}

// `p` is the middle of the handle's upper edge. The glow goes first so that handle and flame stay
// crisp on top of it.
void Torch(Canvas& c, Pt p) {
  Glow(c, {p.x, p.y - 8}, 3, pal::kGold, pal::kDusk, 34);
  c.FillOutlined({{p.x - 3, p.y}, {p.x + 3, p.y}, {p.x + 1.5f, p.y + 14}, {p.x - 1.5f, p.y + 14}}, Paint::Solid(pal::kWoodDark), kOutline * 0.7f, pal::kInk);
  Contour flame = BezierPath({p.x - 4, p.y}, {p.x - 6, p.y - 8}, {p.x, p.y - 10}, {p.x + 1, p.y - 18}, 8);
  // Starts at the tip where the first curve ended and comes down the right side.
  Append(flame, BezierPath({p.x + 1, p.y - 18}, {p.x + 6, p.y - 8}, {p.x + 6, p.y - 4}, {p.x + 4, p.y}, 8));
  c.FillOutlined(flame, Paint::Linear({0, p.y - 18}, {0, p.y}, pal::kCream, pal::kDusk), kOutline * 0.6f, pal::kInk);
}

}  // namespace

// Broken columns and a stairway down into the dark.
void DrawIseki(Canvas& c) {
  Sky(c, Mix(pal::kSkyTop, pal::kStone, 0.35f), pal::kSkyLow, 110);
  Ridge(c, 100, 5, 2, Mix(pal::kLeafDark, pal::kStone, 0.4f), 400, false);
  Ridge(c, 122, 2, 1, Mix(pal::kLeaf, pal::kStone, 0.35f), 401);
  // The stairway: steps narrowing into a black opening.
  c.FillOutlined({{62, 124}, {138, 124}, {160, 204}, {40, 204}}, Paint::Solid(pal::kInk), kOutline, pal::kInk);
  for (int i = 0; i < 6; ++i) {
    float t = float(i) / 6;
    // The rise shrinks with each step to suggest depth: y goes 200, 181, 166, 154, 145, 140, while
    // the width falls from 120 to 70 px and the stone darkens.
    float y = 200 - 62 * t * (2 - t);
    float half = 60 - 30 * t;
    c.FillOutlined(RectPath(100 - half, y - 7, half * 2, 7), Paint::Linear({0, y - 7}, {0, y}, Lighter(kRuinStone, 0.15f), Darker(kRuinStone, 0.35f + 0.4f * t)),
                   kOutline * 0.8f, pal::kInk);
  }
  // Laid over the finished steps, so the farthest ones fade into the dark.
  c.Fill({{66, 124}, {134, 124}, {130, 142}, {70, 142}}, Paint::Linear({0, 124}, {0, 146}, pal::kInk, pal::kInk, 1.0f, 0.0f));
  Column(c, 30, 170, 110, 18, false, 402);
  Column(c, 170, 168, 70, 18, true, 403);
  Column(c, 58, 130, 40, 12, true, 404);
  Rock(c, {150, 190}, 30, 12, 405, kRuinStone);
  Rock(c, {130, 130}, 18, 8, 406, kRuinStone);
  GrassTuft(c, {20, 182}, 12);
  GrassTuft(c, {180, 178}, 10);
}

// The inner hall, lit by torches.
void DrawIseki1(Canvas& c) {
  BlockWall(c, 0, 0, 200, 150, 22, Darker(kRuinStone, 0.2f), 410);
  c.FillOutlined(RoundedRectPath(76, 60, 48, 92, 22), Paint::Linear({0, 60}, {0, 150}, pal::kInk, Darker(pal::kStoneDark, 0.5f)), kOutline, pal::kInk);
  // Floor tiles in perspective.
  c.FillOutlined({{-4, 150}, {204, 150}, {204, 204}, {-4, 204}}, Paint::Linear({0, 150}, {0, 200}, Darker(kRuinStone, 0.45f), Darker(kRuinStone, 0.15f)), kOutline, pal::kInk);
  // The lines are 12 px apart at the wall and 60 px at the bottom, as if they met at one point
  // above the floor's edge. The cross lines below also spread out towards the viewer.
  for (int i = -4; i <= 4; ++i) c.Stroke({{100 + 12 * float(i), 150}, {100 + 60 * float(i), 204}}, 0.8f, Paint::Solid(pal::kInk, 0.5f));
  for (float y : {160.0f, 174.0f, 192.0f}) c.Stroke({{-4, y}, {204, y}}, 0.8f, Paint::Solid(pal::kInk, 0.5f));
  // With height equal to base the shaft ends at y 0 and the cap falls outside the picture, so the
  // column seems to go on upward.
  Column(c, 28, 170, 170, 22, false, 411);
  Column(c, 172, 170, 170, 22, false, 412);
  Torch(c, {58, 80});
  Torch(c, {142, 80});
  // Must stay last: it darkens the finished hall towards the corners and leaves the middle clear.
  c.Fill(RectPath(0, 0, 200, 200), Paint::Radial({100, 90}, 140, pal::kDusk, pal::kInk, 0.0f, 0.45f));
}

// The altar with the glowing orb of magic.
void DrawIseki2(Canvas& c) {
  BlockWall(c, 0, 0, 200, 140, 26, Mix(Darker(kRuinStone, 0.35f), pal::kPurple, 0.2f), 420);
  c.FillOutlined({{-4, 140}, {204, 140}, {204, 204}, {-4, 204}}, Paint::Linear({0, 140}, {0, 200}, Darker(kRuinStone, 0.5f), Darker(kRuinStone, 0.2f)), kOutline, pal::kInk);
  // Steps up to the altar.
  c.FillOutlined(RectPath(40, 170, 120, 12), Paint::Solid(kRuinStone), kOutline, pal::kInk);
  // Overlaps the lower step by 2 px and hides that step's top edge, so the order of the two
  // matters.
  c.FillOutlined(RectPath(52, 160, 96, 12), Paint::Solid(Lighter(kRuinStone, 0.1f)), kOutline, pal::kInk);
  c.FillOutlined({{66, 160}, {134, 160}, {128, 118}, {72, 118}}, Paint::Linear({70, 0}, {130, 0}, Lighter(kRuinStone, 0.15f), Darker(kRuinStone, 0.3f)), kOutline, pal::kInk);
  c.FillOutlined(RectPath(62, 110, 76, 10), Paint::Solid(kRuinStone), kOutline, pal::kInk);
  c.Stroke(EllipsePath({100, 140}, 9, 9, 20), 1.2f, Paint::Solid(pal::kGold, 0.8f), true);  // a rune
  c.Stroke({{100, 131}, {100, 149}}, 1.0f, Paint::Solid(pal::kGold, 0.8f));
  Glow(c, {100, 86}, 16, Lighter(pal::kPurple, 0.4f), pal::kGold, 70);
  c.Stroke(EllipsePath({100, 86}, 16, 16, 40), kOutline, Paint::Solid(pal::kInk), true);
  // Drawn after the orb, whose lowest point is y 102, so the stand's upper edge at 100 grips it;
  // its foot rests on the slab's top at 110.
  c.FillOutlined({{88, 110}, {112, 110}, {106, 100}, {94, 100}}, Paint::Solid(pal::kGold), kOutline, pal::kInk);  // the orb's stand
  Speckle(c, 50, 30, 100, 90, 30, 0.9f, pal::kCream, 0.85f, 421);
  Torch(c, {26, 100});
  Torch(c, {174, 100});
}

}  // namespace artgen
