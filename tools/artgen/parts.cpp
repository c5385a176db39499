/*
 * Draws the reusable pieces of scenery and people from which pictures are put together. Each
 * function turns a position and a size into contours and paints them on the canvas at once, so
 * later calls cover earlier ones and the order of calls sets the depth. Nothing is kept between
 * calls: irregular shapes vary through a generator built afresh from the seed argument, so equal
 * arguments give equal shapes. Adding, removing or reordering a random draw therefore changes the
 * later draws in that function.
 */
#include "parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rng.h"

namespace artgen {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

struct Blob {
  Pt centre;
  float rx, ry;
};

// Overlapping ellipses drawn as one body: a shared ink rim first, then the
// fill, so the outline follows only the outside of the union.
void BlobGroup(Canvas& c, const std::vector<Blob>& blobs, const Paint& paint, float outline) {
  // The whole rim is filled before any body. Filling blob by blob would leave ink lines where one
  // ellipse crosses another. The ink also lies beneath the body, so a translucent paint would let
  // it show through.
  Shape rim, body;
  for (const Blob& b : blobs) {
    rim.push_back(EllipsePath(b.centre, b.rx + outline, b.ry + outline, 28));
    body.push_back(EllipsePath(b.centre, b.rx, b.ry, 28));
  }
  c.Fill(rim, Paint::Solid(pal::kInk));
  c.Fill(body, paint);
}
}  // namespace

void Sky(Canvas& c, Rgb top, Rgb low, float horizon) {
  c.FillAll(Paint::Linear({0, 0}, {0, horizon}, top, low));
}

void Cloud(Canvas& c, Pt p, float s) {
  std::vector<Blob> blobs = {{{p.x - s * 0.55f, p.y + s * 0.1f}, s * 0.45f, s * 0.32f},
                             {{p.x, p.y - s * 0.12f}, s * 0.55f, s * 0.45f},
                             {{p.x + s * 0.6f, p.y + s * 0.08f}, s * 0.42f, s * 0.3f},
                             {{p.x + s * 0.1f, p.y + s * 0.2f}, s * 0.8f, s * 0.22f}};
  Shape body;
  for (const Blob& b : blobs) body.push_back(EllipsePath(b.centre, b.rx, b.ry, 28));
  c.Fill(body, Paint::Linear({p.x, p.y - s * 0.5f}, {p.x, p.y + s * 0.45f}, pal::kCloud,
                             Mix(pal::kCloud, pal::kSkyTop, 0.35f)));
}

void Glow(Canvas& c, Pt p, float r, Rgb core, Rgb halo, float haloRadius) {
  c.Fill(EllipsePath(p, haloRadius, haloRadius, 48), Paint::Radial(p, haloRadius, halo, halo, 0.55f, 0.0f));
  c.Fill(EllipsePath(p, r, r, 40), Paint::Radial({p.x - r * 0.3f, p.y - r * 0.3f}, r * 1.3f, Lighter(core, 0.6f), core));
}

void Ridge(Canvas& c, float y, float amplitude, float waves, Rgb colour, std::uint32_t seed, bool outlined) {
  Rng rng(seed);
  float phase = rng.Range(0, 2 * kPi), phase2 = rng.Range(0, 2 * kPi);
  float w = float(c.Width()), h = float(c.Height());
  Contour edge;
  for (int i = 0; i <= 40; ++i) {
    float x = -4 + (w + 8) * float(i) / 40;
    float t = x / w;
    // Two sines with random phases, the second making about 0.84 times as many cycles as the
    // first, keep the edge from looking evenly repeated. It strays from y by at most 1.35 *
    // amplitude.
    edge.push_back({x, y - amplitude * std::sin(t * waves * 2 * kPi + phase) -
                           amplitude * 0.35f * std::sin(t * waves * 5.3f + phase2)});
  }
  Contour area = edge;
  area.push_back({w + 4, h + 4});
  area.push_back({-4, h + 4});
  c.Fill(area, Paint::Linear({0, y - amplitude}, {0, h}, Lighter(colour, 0.08f), Darker(colour, 0.25f)));
  if (outlined) c.Stroke(edge, kOutline, Paint::Solid(pal::kInk));
}

void Peaks(Canvas& c, float baseY, const std::vector<Pt>& tops, Rgb colour, bool snowCaps) {
  for (const Pt& t : tops) {
    // Expects tops above baseY, that is, with a smaller y. A top at (120, 40) over base 112 is 72
    // high, so half is 79.2 and the foot runs from 40.8 to 199.2. Later tops cover earlier ones.
    float half = (baseY - t.y) * 1.1f;
    Contour m = {{t.x - half, baseY}, {t.x - half * 0.35f, t.y + (baseY - t.y) * 0.45f}, t,
                 {t.x + half * 0.45f, t.y + (baseY - t.y) * 0.4f}, {t.x + half, baseY}};
    c.FillOutlined(m, Paint::Solid(colour), kOutline, pal::kInk);
    // Shadowed right flank: light comes from the upper left.
    Contour shade = {t, {t.x + half * 0.45f, t.y + (baseY - t.y) * 0.4f}, {t.x + half, baseY},
                     {t.x + half * 0.1f, baseY}};
    c.Fill(shade, Paint::Solid(Darker(colour, 0.22f), 0.9f));
    if (snowCaps) {
      float d = (baseY - t.y) * 0.28f;
      // The zigzag cap must stay inside the rock. At depth d, 0.28 of the height, it reaches 0.21
      // of the height to the right, where the flank is already about 0.35 out.
      Contour cap = {t, {t.x + d * 0.75f, t.y + d}, {t.x + d * 0.3f, t.y + d * 0.8f}, {t.x, t.y + d * 1.05f},
                     {t.x - d * 0.3f, t.y + d * 0.8f}, {t.x - d * 0.6f, t.y + d * 0.95f}};
      c.FillOutlined(cap, Paint::Linear(t, {t.x + d, t.y + d}, pal::kSnow, Mix(pal::kSnow, pal::kSkyTop, 0.4f)),
                     kOutline * 0.8f, pal::kInk);
    }
  }
}

void Tree(Canvas& c, Pt base, float height, std::uint32_t seed, Rgb leaf) {
  Rng rng(seed);
  float trunkW = height * 0.11f;
  float crownY = base.y - height * 0.62f;
  Contour trunk = {{base.x - trunkW * 0.8f, base.y + 1}, {base.x - trunkW * 0.45f, crownY},
                   {base.x + trunkW * 0.45f, crownY}, {base.x + trunkW * 0.8f, base.y + 1}};
  c.FillOutlined(trunk, Paint::Linear({base.x - trunkW, 0}, {base.x + trunkW, 0}, pal::kWoodLight, pal::kWoodDark),
                 kOutline, pal::kInk);
  // For a height of 100 the trunk ends 62 above the base and the crown is centred 75 above it with
  // radius 36. The crown's main blob hangs down to about 46, so it hides the trunk's top and must
  // be drawn second.
  Crown(c, {base.x, crownY - height * 0.13f}, height * 0.36f, rng.Next(), leaf);
}

void Crown(Canvas& c, Pt centre, float r, std::uint32_t seed, Rgb leaf) {
  Rng rng(seed);
  std::vector<Blob> blobs;
  blobs.push_back({centre, r * 0.95f, r * 0.8f});
  for (int i = 0; i < 6; ++i) {
    // The angles run from 0.95 to 2.05 pi before the jitter. As y grows downwards, this is the
    // upper half from left to right with a little overhang at both ends, so the lobes crowd the
    // top and sides while the first blob fills the middle.
    float a = kPi * (0.95f + 1.1f * float(i) / 5.0f) + rng.Range(-0.2f, 0.2f);
    float d = r * rng.Range(0.55f, 0.75f);
    blobs.push_back({{centre.x + std::cos(a) * d * 1.1f, centre.y + std::sin(a) * d * 0.85f},
                     r * rng.Range(0.42f, 0.55f), r * rng.Range(0.36f, 0.48f)});
  }
  BlobGroup(c, blobs, Paint::Shaded(centre, r * 1.05f, leaf), kOutline);
  // A few leaf clumps catching the light.
  for (int i = 0; i < 4; ++i) {
    Pt p{centre.x + rng.Range(-r * 0.75f, r * 0.1f), centre.y + rng.Range(-r * 0.7f, 0.0f)};
    c.Stroke(ArcPath(p, r * 0.18f, r * 0.12f, kPi * 1.1f, kPi * 1.8f, 6), kOutline * 0.9f,
             Paint::Solid(Lighter(leaf, 0.35f), 0.8f));
  }
}

void Pine(Canvas& c, Pt base, float height, Rgb leaf) {
  float trunkW = height * 0.07f;
  c.FillOutlined(RectPath(base.x - trunkW / 2, base.y - height * 0.2f, trunkW, height * 0.2f + 1),
                 Paint::Solid(pal::kWoodDark), kOutline, pal::kInk);
  for (int i = 0; i < 3; ++i) {
    // Each tier starts 0.24 of the height below the last but is 0.42 high, so it overlaps the one
    // above by 0.18 and, being drawn later, covers that tier's lower edge. The lowest ends 0.1
    // above the base and hides the top of the trunk, which is 0.2 high.
    float top = base.y - height + height * 0.24f * float(i);
    float bottom = top + height * 0.42f;
    float half = height * (0.18f + 0.08f * float(i));
    Contour tier = {{base.x, top}, {base.x + half, bottom}, {base.x + half * 0.3f, bottom - height * 0.04f},
                    {base.x - half * 0.3f, bottom - height * 0.04f}, {base.x - half, bottom}};
    c.FillOutlined(tier, Paint::Linear({base.x - half, top}, {base.x + half, bottom}, Lighter(leaf, 0.2f), Darker(leaf, 0.25f)),
                   kOutline, pal::kInk);
  }
}

void Bush(Canvas& c, Pt base, float width, std::uint32_t seed, Rgb leaf) {
  Rng rng(seed);
  std::vector<Blob> blobs;
  int n = 4;
  for (int i = 0; i < n; ++i) {
    // Spreads the blobs over t = -0.5 to 0.5; n must stay above 1 because of the division by n -
    // 1.
    float t = float(i) / float(n - 1) - 0.5f;
    float r = width * rng.Range(0.22f, 0.3f);
    blobs.push_back({{base.x + t * width * 0.7f, base.y - r * (0.7f + 0.5f * (0.5f - std::abs(t)))}, r, r * 0.85f});
  }
  BlobGroup(c, blobs, Paint::Shaded({base.x, base.y - width * 0.3f}, width * 0.55f, leaf), kOutline);
}

void GrassTuft(Canvas& c, Pt base, float size, Rgb colour) {
  for (int i = -2; i <= 2; ++i) {
    float lean = float(i) * 0.35f;
    Contour blade = {{base.x + float(i) * size * 0.12f - size * 0.06f, base.y},
                     {base.x + float(i) * size * 0.12f + lean * size * 0.6f, base.y - size * (1.0f - 0.12f * std::abs(float(i)))},
                     {base.x + float(i) * size * 0.12f + size * 0.06f, base.y}};
    c.Fill(blade, Paint::Solid(i % 2 ? Darker(colour, 0.15f) : Lighter(colour, 0.1f)));
  }
}

void Flower(Canvas& c, Pt p, float s, Rgb petal) {
  for (int i = 0; i < 5; ++i) {
    float a = 2 * kPi * float(i) / 5 - kPi / 2;
    c.FillOutlined(EllipsePath({p.x + std::cos(a) * s * 0.5f, p.y + std::sin(a) * s * 0.5f}, s * 0.38f, s * 0.38f, 12),
                   Paint::Solid(petal), kOutline * 0.5f, pal::kInk);
  }
  c.Fill(EllipsePath(p, s * 0.3f, s * 0.3f, 12), Paint::Solid(pal::kGold));
}

void Mushroom(Canvas& c, Pt base, float s, Rgb cap) {
  Contour stem = {{base.x - s * 0.18f, base.y}, {base.x - s * 0.14f, base.y - s * 0.6f},
                  {base.x + s * 0.14f, base.y - s * 0.6f}, {base.x + s * 0.18f, base.y}};
  c.FillOutlined(stem, Paint::Linear({base.x - s * 0.2f, 0}, {base.x + s * 0.2f, 0}, pal::kCream, Darker(pal::kCream, 0.2f)),
                 kOutline * 0.8f, pal::kInk);
  Contour top = ArcPath({base.x, base.y - s * 0.55f}, s * 0.5f, s * 0.45f, kPi, 2 * kPi, 16);
  c.FillOutlined(top, Paint::Shaded({base.x, base.y - s * 0.7f}, s * 0.5f, cap), kOutline * 0.8f, pal::kInk);
  for (int i = 0; i < 3; ++i) {
    Pt d{base.x + s * (float(i) - 1) * 0.25f, base.y - s * (0.75f + 0.1f * float(i % 2))};
    c.Fill(EllipsePath(d, s * 0.07f, s * 0.06f, 10), Paint::Solid(pal::kCream));
  }
}

void Fern(Canvas& c, Pt base, float s, float lean, Rgb colour) {
  Pt tip{base.x + lean * s, base.y - s};
  Contour spine = BezierPath(base, {base.x, base.y - s * 0.5f}, {tip.x - lean * s * 0.2f, tip.y + s * 0.2f}, tip, 10);
  // Skips both ends of the spine. Writing i + 1 < size() rather than i < size() - 1 avoids
  // unsigned wrap-around on an empty spine. The factor k shrinks the leaflets towards the tip.
  for (size_t i = 1; i + 1 < spine.size(); ++i) {
    float k = 1.0f - float(i) / float(spine.size());
    for (float side : {-1.0f, 1.0f}) {
      Pt p = spine[i];
      Contour leaf = {p, {p.x + side * s * 0.28f * k, p.y - s * 0.06f}, {p.x + side * s * 0.05f, p.y + s * 0.04f}};
      c.Fill(leaf, Paint::Solid(side < 0 ? Lighter(colour, 0.12f) : Darker(colour, 0.12f)));
    }
  }
  c.Stroke(spine, s * 0.035f + 0.4f, Paint::Solid(Darker(colour, 0.4f)));
}

void Rock(Canvas& c, Pt p, float w, float h, std::uint32_t seed, Rgb colour) {
  Rng rng(seed);
  Contour rock;
  const int n = 9;
  for (int i = 0; i < n; ++i) {
    float a = kPi + kPi * float(i) / float(n - 1);  // upper half, left to right
    float k = rng.Range(0.82f, 1.05f);
    rock.push_back({p.x + std::cos(a) * w * 0.5f * k, p.y + std::sin(a) * h * k});
  }
  // p is the middle of the ground line, not of the rock: the top rises by up to 1.05h and these
  // corners sit 0.12h below p.y, which sinks the rock into the ground. With h = 30 that is 31.5 up
  // and 3.6 down.
  rock.push_back({p.x + w * 0.5f, p.y + h * 0.12f});
  rock.push_back({p.x - w * 0.5f, p.y + h * 0.12f});
  c.FillOutlined(rock, Paint::Shaded({p.x, p.y - h * 0.45f}, std::max(w, h) * 0.55f, colour), kOutline, pal::kInk);
  // A crack on the lit face.
  Pt a{p.x - w * rng.Range(0.05f, 0.2f), p.y - h * rng.Range(0.55f, 0.75f)};
  c.Stroke({a, {a.x + w * 0.08f, a.y + h * 0.2f}, {a.x + w * 0.03f, a.y + h * 0.35f}}, kOutline * 0.6f,
           Paint::Solid(pal::kInk, 0.6f));
}

void Speckle(Canvas& c, float x, float y, float w, float h, int count, float size, Rgb colour, float alpha,
             std::uint32_t seed) {
  Rng rng(seed);
  Shape dots;
  for (int i = 0; i < count; ++i) {
    float s = size * rng.Range(0.6f, 1.2f);
    // The braces fix the order of the draws, x before y. As plain function arguments their order
    // would be up to the compiler, and the picture could differ between builds.
    dots.push_back(EllipsePath({x + rng.Range(0, w), y + rng.Range(0, h)}, s, s * 0.7f, 8));
  }
  c.Fill(dots, Paint::Solid(colour, alpha));
}

void Water(Canvas& c, const Contour& area, float top, float bottom) {
  c.Fill(area, Paint::Linear({0, top}, {0, bottom}, pal::kWaterLight, Darker(pal::kWater, 0.15f)));
  c.Stroke(area, kOutline, Paint::Solid(pal::kInk), true);
}

void Ripples(Canvas& c, float x, float y, float w, float h, int count, std::uint32_t seed, float alpha) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    float px = x + rng.Range(0, w), py = y + rng.Range(0, h);
    // Ripples lower in the area look nearer, so the factor goes from 0.6 at the top to 1.6 at the
    // bottom and the half-length from 2.4 to 16. The max avoids a division by zero for an area
    // without height.
    float len = rng.Range(4, 10) * (0.6f + (py - y) / std::max(h, 1.0f));
    c.Stroke({{px - len, py}, {px, py - 0.6f}, {px + len, py}}, 0.9f, Paint::Solid(pal::kCloud, alpha));
  }
}

void Trail(Canvas& c, const Contour& controls, float nearWidth, float farWidth, Rgb colour) {
  // Exactly four points are read as the controls of a Bezier curve, so the trail need not pass
  // through the middle two; any other number is followed point by point.
  Contour centre = controls.size() == 4 ? BezierPath(controls[0], controls[1], controls[2], controls[3], 24) : controls;
  Contour left, right;
  for (size_t i = 0; i < centre.size(); ++i) {
    float t = centre.size() > 1 ? float(i) / float(centre.size() - 1) : 0;
    Pt d = i + 1 < centre.size() ? centre[i + 1] - centre[i] : centre[i] - centre[i - 1];
    // Repeated points give a length of 0. The floor prevents the division by zero, and the zero
    // direction then leaves the trail no width there.
    float len = std::max(std::hypot(d.x, d.y), 1e-4f);
    float h = (nearWidth + (farWidth - nearWidth) * t) / 2;
    // A quarter turn of the direction, scaled to half the width. For a trail climbing the screen,
    // d = (0, -10) and h = 22 give n = (22, 0), so left is really the right-hand side on screen.
    Pt n{-d.y / len * h, d.x / len * h};
    left.push_back(centre[i] + n);
    right.push_back(centre[i] - n);
  }
  Contour area = left;
  area.insert(area.end(), right.rbegin(), right.rend());
  c.Fill(area, Paint::Linear(centre.back(), centre.front(), Lighter(colour, 0.15f), colour));
  c.Stroke(left, kOutline * 0.8f, Paint::Solid(Darker(colour, 0.45f), 0.8f));
  c.Stroke(right, kOutline * 0.8f, Paint::Solid(Darker(colour, 0.45f), 0.8f));
}

void Plank(Canvas& c, const Contour& board, Rgb wood, std::uint32_t seed) {
  Rng rng(seed);
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const Pt& p : board) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  c.Fill(board, Paint::Linear({minX, minY}, {minX, maxY}, Lighter(wood, 0.12f), Darker(wood, 0.12f)));
  // Grain follows the longer side of the bounding box. The ranges for the two ends, 0.05 to 0.3
  // and 0.6 to 0.95, do not overlap, so a line spans at least 0.3 of that side.
  bool wide = (maxX - minX) > (maxY - minY);
  for (int i = 0; i < 2; ++i) {
    if (wide) {
      float y = minY + (maxY - minY) * rng.Range(0.25f, 0.75f);
      float x0 = minX + (maxX - minX) * rng.Range(0.05f, 0.3f), x1 = minX + (maxX - minX) * rng.Range(0.6f, 0.95f);
      c.Stroke({{x0, y}, {(x0 + x1) / 2, y + rng.Range(-0.8f, 0.8f)}, {x1, y}}, 0.6f, Paint::Solid(Darker(wood, 0.35f), 0.7f));
    } else {
      float x = minX + (maxX - minX) * rng.Range(0.25f, 0.75f);
      float y0 = minY + (maxY - minY) * rng.Range(0.05f, 0.3f), y1 = minY + (maxY - minY) * rng.Range(0.6f, 0.95f);
      c.Stroke({{x, y0}, {x + rng.Range(-0.8f, 0.8f), (y0 + y1) / 2}, {x, y1}}, 0.6f, Paint::Solid(Darker(wood, 0.35f), 0.7f));
    }
  }
  c.Stroke(board, kOutline, Paint::Solid(pal::kInk), true);
}

void Counter(Canvas& c, float top) {
  float w = float(c.Width()), h = float(c.Height());
  // Front boards.
  for (int i = 0; i < 5; ++i) {
    float x = -2 + (w + 4) * float(i) / 5;
    // Boards begin 1 unit above the lower edge of the 9-high top, which then covers their upper
    // ends, and run 8 units past the bottom of the canvas. The seeds are fixed, so the grain does
    // not vary between counters of equal size.
    Plank(c, RectPath(x, top + 8, (w + 4) / 5, h - top), pal::kWood, 700 + std::uint32_t(i));
  }
  // The top: a thick board catching the light.
  c.FillOutlined(RectPath(-2, top, w + 4, 9),
                 Paint::Linear({0, top}, {0, top + 9}, Lighter(pal::kWoodLight, 0.25f), pal::kWood), kOutline, pal::kInk);
  c.Fill(RectPath(-2, top + 9 + kOutline / 2, w + 4, 3), Paint::Solid(pal::kInk, 0.35f));
}

void Face(Canvas& c, Pt p, float s, bool smile) {
  for (float side : {-1.0f, 1.0f}) {
    Pt e{p.x + side * 6.5f * s, p.y - 1.0f * s};
    c.Fill(EllipsePath(e, 2.0f * s, 2.6f * s, 14), Paint::Solid(pal::kInk));
    c.Fill(EllipsePath({e.x - 0.6f * s, e.y - 0.9f * s}, 0.7f * s, 0.7f * s, 8), Paint::Solid(pal::kCloud));
    c.Fill(EllipsePath({p.x + side * 10 * s, p.y + 4 * s}, 2.6f * s, 1.5f * s, 12), Paint::Solid(pal::kRed, 0.25f));
  }
  if (smile)
    c.Stroke(ArcPath({p.x, p.y + 4.5f * s}, 4.0f * s, 3.0f * s, 0.15f * kPi, 0.85f * kPi, 8), 1.1f * s,
             Paint::Solid(pal::kInk));
  else
    c.Stroke({{p.x - 3 * s, p.y + 8 * s}, {p.x + 3 * s, p.y + 8 * s}}, 1.1f * s, Paint::Solid(pal::kInk));
}

// p is the centre of the head. The parts go on from back to front: the head hides the neck's upper
// end, the hair lies over the head, and the face comes last. Sizes scale with s but the outline
// width does not, so small figures look more heavily inked.
void Bust(Canvas& c, Pt p, float s, const Person& who) {
  // Shoulders and chest.
  Contour body = BezierPath({p.x - 34 * s, p.y + 70 * s}, {p.x - 34 * s, p.y + 30 * s}, {p.x - 24 * s, p.y + 22 * s},
                            {p.x, p.y + 22 * s}, 10);
  Append(body, BezierPath({p.x, p.y + 22 * s}, {p.x + 24 * s, p.y + 22 * s}, {p.x + 34 * s, p.y + 30 * s},
                          {p.x + 34 * s, p.y + 70 * s}, 10));
  c.FillOutlined(body, Paint::Shaded({p.x, p.y + 36 * s}, 36 * s, who.clothes), kOutline, pal::kInk);
  // Collar.
  Contour collar = {{p.x - 10 * s, p.y + 21 * s}, {p.x, p.y + 34 * s}, {p.x + 10 * s, p.y + 21 * s}};
  c.FillOutlined(collar, Paint::Solid(who.trim), kOutline, pal::kInk);
  // Neck and head.
  c.FillOutlined(RectPath(p.x - 5 * s, p.y + 10 * s, 10 * s, 13 * s), Paint::Solid(Darker(who.skin, 0.15f)), kOutline,
                 pal::kInk);
  c.FillOutlined(EllipsePath(p, 16 * s, 18 * s, 40), Paint::Shaded(p, 18 * s, who.skin), kOutline, pal::kInk);
  // Hair: a cap of hair over the crown.
  Contour hair = ArcPath({p.x, p.y - 2 * s}, 17 * s, 18 * s, kPi * 1.0f, kPi * 2.0f, 16);
  Append(hair, BezierPath({p.x + 17 * s, p.y - 2 * s}, {p.x + 8 * s, p.y - 10 * s}, {p.x - 4 * s, p.y - 6 * s},
                          {p.x - 17 * s, p.y - 2 * s}, 8));
  c.FillOutlined(hair, Paint::Shaded({p.x, p.y - 14 * s}, 18 * s, who.hair), kOutline, pal::kInk);
  // The hairline dips no lower than p.y - 2s. The face is set 2s below p, which puts the tops of
  // the eyes at p.y - 1.6s, clear of the hair.
  Face(c, {p.x, p.y + 2 * s}, s, who.smile);
}

}  // namespace artgen
