// The monsters of the battle panel, each on the ground of the place it lives:
// the forest's slime, caterpillar and black beetle-roach; the mountain's white
// beetle-roach, centipede and bird of prey; the river's bird-headed creature,
// snake and kappa; and the devil of the ruins, bigger than all of them.
#include <cmath>
#include <numbers>

#include "battle_grounds.h"
#include "figure.h"
#include "palette.h"
#include "pictures.h"

namespace artgen {

namespace {

using grounds::kOutline;
using figure::FillUnion;
using figure::InkedLine;
constexpr float kPi = std::numbers::pi_v<float>;

// Later shapes hide earlier ones, so the monsters below are built from back to front and the order
// of calls matters. The y axis points down, which makes arcs between 0 and pi bulge downward.
void Outlined(Canvas& c, const Contour& shape, const Paint& paint) { c.FillOutlined(shape, paint, kOutline, pal::kInk); }

// A round eye: white, a pupil looking toward `look`, a glint; `angry` adds a
// brow slanting down toward the middle of the face (on the side `inward`).
void Eye(Canvas& c, Pt p, float r, Pt look = {0, 0}, float angry = 0, float inward = 1) {
  Outlined(c, EllipsePath(p, r, r * 1.1f, 20), Paint::Solid(pal::kCloud));
  // `look` is measured in eye radii, not pixels: 0.1 with r = 5 moves the pupil by 0.5. Along
  // either axis, values up to 0.45 keep the pupil inside the white.
  Pt pupil = p + look * r;
  c.Fill(EllipsePath(pupil, r * 0.55f, r * 0.65f, 14), Paint::Solid(pal::kInk));
  // Placed from the pupil rather than from the eye, so the glint moves along with the gaze.
  c.Fill(EllipsePath(pupil + Pt{-r * 0.2f, -r * 0.25f}, r * 0.2f, r * 0.2f, 8), Paint::Solid(pal::kCloud));
  if (angry > 0) {
    c.Stroke({{p.x - r * 1.2f, p.y - r * (1.1f - angry * inward * 0.6f)}, {p.x + r * 1.2f, p.y - r * (1.1f + angry * inward * 0.6f)}},
             r * 0.55f, Paint::Solid(pal::kInk));
  }
}

// A glowing slit eye for the fiercer monsters.
void FierceEye(Canvas& c, Pt p, float r, Rgb glow) {
  Outlined(c, EllipsePath(p, r, r * 0.8f, 16), Paint::Solid(glow));
  // The pupil is 0.25 r wide but 0.7 r tall in an eye 0.8 r tall, which makes the upright slit.
  c.Fill(EllipsePath(p, r * 0.25f, r * 0.7f, 10), Paint::Solid(pal::kInk));
  c.Fill(EllipsePath(p + Pt{-r * 0.45f, -r * 0.3f}, r * 0.2f, r * 0.2f, 8), Paint::Solid(pal::kCloud, 0.9f));
}

// ---- The forest --------------------------------------------------------

void Slime(Canvas& c) {
  grounds::Forest(c);
  grounds::Shadow(c, {50, 82}, 34, 5);
  // Four curves form one outline: left flank, drooping tip, right flank, base. Each starts at the
  // point where the last one ended; move a joint in both places or the outline gets a straight
  // step.
  Contour body = BezierPath({16, 80}, {10, 62}, {36, 54}, {44, 32}, 14);
  Append(body, BezierPath({44, 32}, {50, 22}, {58, 26}, {56, 34}, 8));
  Append(body, BezierPath({56, 34}, {66, 50}, {92, 60}, {84, 80}, 14));
  Append(body, BezierPath({84, 80}, {70, 86}, {30, 86}, {16, 80}, 12));
  // The light spot sits left of and above the middle of the body, so the slime looks lit from the
  // upper left.
  Outlined(c, body, Paint::Radial({40, 48}, 46, Lighter(pal::kWaterLight, 0.2f), pal::kWater));
  // Jelly: a see-through rim and a glossy window of light.
  c.Fill(EllipsePath({50, 76}, 26, 5, 24), Paint::Solid(Darker(pal::kWater, 0.3f), 0.5f));
  c.Fill(EllipsePath({32, 58}, 5, 8, 16), Paint::Solid(pal::kCloud, 0.75f));
  c.Fill(EllipsePath({38, 46}, 2.5f, 3, 10), Paint::Solid(pal::kCloud, 0.85f));
  Eye(c, {43, 62}, 5, {0.1f, 0.1f});
  Eye(c, {61, 62}, 5, {0.1f, 0.1f});
  c.Stroke(ArcPath({52, 69}, 5, 3.5f, 0.15f * kPi, 0.85f * kPi, 8), 1.2f, Paint::Solid(pal::kInk));
}

void Caterpillar(Canvas& c) {
  grounds::Forest(c);
  grounds::Shadow(c, {50, 82}, 40, 5);
  const Rgb green = pal::kLeafLight;
  // Segments along an arched back, tail first.
  const Pt seg[] = {{14, 76}, {24, 70}, {34, 64}, {45, 62}, {56, 64}, {66, 68}};
  // The feet of the whole row are painted before the first segment. In a single loop, a segment's
  // feet would land on top of the body painted just before it.
  for (Pt p : seg) {
    // A foot starts 8 below the segment's centre, inside its radius of 9.5 or 11, so the joint is
    // hidden and just the lower end shows.
    for (float dx : {-3.0f, 3.0f}) InkedLine(c, {p + Pt{dx, 8}, p + Pt{dx, 13}}, 2.6f, Paint::Solid(Darker(green, 0.3f)), kOutline);
  }
  // Going from tail to head, each segment overlaps the one behind it.
  for (Pt p : seg) {
    // The two tail segments, at x = 14 and 24, get radius 9.5 and the rest get 11.
    float r = 9.5f + (p.x > 30 ? 1.5f : 0);
    Outlined(c, EllipsePath(p, r, r, 24), Paint::Shaded(p, r, green));
    c.Fill(EllipsePath(p + Pt{-1, -r * 0.45f}, 2.2f, 2.2f, 10), Paint::Solid(pal::kGold));
    c.Fill(EllipsePath(p + Pt{0, r * 0.55f}, r * 0.8f, r * 0.25f, 12), Paint::Solid(pal::kCream, 0.4f));
  }
  // The head, with antennae.
  Pt head{78, 60};
  for (float side : {-1.0f, 1.0f}) {
    // The antennae are rooted 10 above the head's centre, within its outline, and painted before
    // it, so the head covers their lower ends.
    Contour ant = BezierPath({head.x + side * 5, head.y - 10}, {head.x + side * 6, head.y - 18}, {head.x + side * 12, head.y - 20},
                             {head.x + side * 12, head.y - 24}, 8);
    InkedLine(c, ant, 1.6f, Paint::Solid(pal::kLeafDark), 0.6f);
    Outlined(c, EllipsePath(ant.back(), 2.5f, 2.5f, 10), Paint::Solid(pal::kGold));
  }
  Outlined(c, EllipsePath(head, 14, 13, 28), Paint::Shaded(head, 14, Mix(green, pal::kGold, 0.2f)));
  Eye(c, {73, 58}, 3.6f, {0.3f, 0}, 0.8f, 1);
  Eye(c, {84, 58}, 3.6f, {0.3f, 0}, 0.8f, -1);
  c.Stroke(ArcPath({79, 67}, 4, 2.5f, 0.1f * kPi, 0.9f * kPi, 8), 1.1f, Paint::Solid(pal::kInk));
  c.Fill(EllipsePath({69, 64}, 2.5f, 1.5f, 10), Paint::Solid(pal::kRed, 0.35f));
}

// A beetle-roach in profile facing left: glossy wing cases, a shield over the
// head, long antennae and spiny legs. Black in the forest, pale on the mountain.
void Roach(Canvas& c, Rgb shell, Rgb legs, Rgb eye) {
  // No ground is painted here, unlike in the other monsters: the caller must paint one first,
  // since doing it afterwards would cover the roach.
  grounds::Shadow(c, {52, 80}, 40, 5);
  // Far legs first, darker.
  for (int i = 0; i < 3; ++i) {
    // The far feet come out at x = 52, 60 and 68 with y = 78, close together and a little higher
    // than the near feet, which suggests depth.
    Pt hip{40 + 14 * float(i), 64};
    InkedLine(c, {hip, {hip.x + 6 - 4 * float(i), 70}, {hip.x + 12 - 6 * float(i), 78}}, 2.0f, Paint::Solid(Darker(legs, 0.3f)), 0.7f);
  }
  Pt body{56, 58};
  Outlined(c, EllipsePath(body, 32, 15, 40), Paint::Shaded(body + Pt{0, -4}, 30, shell));
  // The seam of the wing cases and a long highlight.
  c.Stroke(BezierPath({26, 52}, {48, 44}, {70, 44}, {88, 56}, 12), 1.0f, Paint::Solid(Darker(shell, 0.5f)));
  c.Stroke(BezierPath({34, 50}, {48, 46}, {62, 46}, {74, 49}, 10), 2.0f, Paint::Solid(Lighter(shell, 0.55f), 0.8f));
  // Four short arcs, 3 apart from x = 74 to 83, mark rings at the rear end.
  for (int i = 0; i < 4; ++i) c.Stroke(ArcPath({74 + 3 * float(i), 64}, 6, 4, 0.3f * kPi, 0.7f * kPi, 4), 0.8f, Paint::Solid(Darker(shell, 0.4f)));
  // Near legs with spines.
  for (int i = 0; i < 3; ++i) {
    Pt hip{34 + 16 * float(i), 66};
    // The offsets change with i so that the legs splay: the feet stand at x = 22, 48 and 74.
    Contour leg = {hip, {hip.x - 6 + 4 * float(i), 72}, {hip.x - 12 + 10 * float(i), 80}};
    InkedLine(c, leg, 2.6f, Paint::Solid(legs), 0.8f);
    for (float t : {0.3f, 0.7f}) {
      // The spines sit on the lower part of the leg, between knee and foot. On the first leg, from
      // (28, 72) to (22, 80), t = 0.3 gives (26.2, 74.4).
      Pt s = Lerp(leg[1], leg[2], t);
      c.Stroke({s, s + Pt{-2, -1.5f}}, 0.9f, Paint::Solid(pal::kInk));
    }
  }
  // Shield and head.
  Pt shieldC{27, 56};
  Outlined(c, EllipsePath(shieldC, 12, 10, 28), Paint::Shaded(shieldC, 12, Lighter(shell, 0.1f)));
  c.Fill(EllipsePath({24, 53}, 5, 3, 12), Paint::Solid(Lighter(shell, 0.6f), 0.55f));
  Pt head{17, 64};
  Outlined(c, EllipsePath(head, 7, 6, 20), Paint::Shaded(head, 7, Darker(shell, 0.1f)));
  FierceEye(c, {15, 62}, 2.6f, eye);
  // The factor on dx grows along the feeler, so the pair spreads apart: 4 at the root, 16 at the
  // tips, which end at x = 40 and 56.
  for (float dx : {0.0f, 4.0f})
    InkedLine(c, {{15 + dx, 58}, {8 + dx, 36}, {22 + dx * 3, 14}, {40 + dx * 4, 10}}, 1.2f, Paint::Solid(legs), 0.5f);
  c.Stroke({{12, 69}, {9, 73}}, 1.4f, Paint::Solid(pal::kInk));
}

// ---- The mountain ------------------------------------------------------

void Centipede(Canvas& c) {
  grounds::Mountain(c);
  grounds::Shadow(c, {48, 84}, 42, 5);
  // The body winds from the tail at the lower right up to the raised head.
  Contour path = BezierPath({92, 82}, {60, 92}, {20, 84}, {30, 62}, 14);
  Append(path, BezierPath({30, 62}, {38, 46}, {62, 52}, {56, 28}, 8));
  // Legs: a pair on every segment.
  for (size_t i = 1; i + 1 < path.size(); ++i) {
    Pt d = path[i + 1] - path[i - 1];
    float len = std::hypot(d.x, d.y);
    // The direction turned by a quarter and scaled to length 1. Where the body runs straight up, d
    // = (0, -8) gives n = (1, 0), so the legs reach 9 to each side and end 2 lower. The points on
    // either side of i must differ, as their distance is the divisor.
    Pt n{-d.y / len, d.x / len};
    for (float side : {-1.0f, 1.0f}) {
      Pt tip = path[i] + n * (side * 9) + Pt{0, 2};
      InkedLine(c, {path[i], tip}, 1.6f, Paint::Solid(pal::kGold), 0.6f);
    }
  }
  // These discs cover the roots of the legs, so they come second. The last point is left for the
  // head.
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    // The radius grows from 5.5 at the tail to just under 7 near the head.
    float r = 5.5f + 1.5f * float(i) / float(path.size());
    Outlined(c, EllipsePath(path[i], r, r * 0.9f, 18), Paint::Shaded(path[i], r, pal::kRed));
    c.Stroke(ArcPath(path[i], r * 0.7f, r * 0.6f, 1.1f * kPi, 1.6f * kPi, 5), 1.0f, Paint::Solid(Lighter(pal::kRed, 0.4f), 0.8f));
  }
  // The head with pincers and feelers.
  Pt head = path.back();
  for (float side : {-1.0f, 1.0f}) {
    InkedLine(c, {head + Pt{side * 3, -5}, head + Pt{side * 8, -14}, head + Pt{side * 14, -16}}, 1.4f, Paint::Solid(Darker(pal::kRed, 0.2f)), 0.6f);
    // The two pairs of angles mirror each other, a becoming pi - a: 0.1 and 0.6 on the left, 0.9
    // and 0.4 on the right. Changing one side alone makes the pincers uneven.
    InkedLine(c, ArcPath(head + Pt{side * 4, 6}, 5, 5, side < 0 ? 0.1f * kPi : 0.9f * kPi, side < 0 ? 0.6f * kPi : 0.4f * kPi, 6), 2.0f,
              Paint::Solid(pal::kGold), 0.7f);
  }
  Outlined(c, EllipsePath(head, 8, 7, 24), Paint::Shaded(head, 8, Darker(pal::kRed, 0.15f)));
  FierceEye(c, head + Pt{-3.5f, -1}, 2.2f, pal::kGold);
  FierceEye(c, head + Pt{3.5f, -1}, 2.2f, pal::kGold);
}

void BirdOfPrey(Canvas& c) {
  grounds::Mountain(c);
  Rock(c, {50, 84}, 46, 14, 441, pal::kStoneLight);
  const Rgb feathers = pal::kEarth;
  // Wings raised high on both sides.
  for (float side : {-1.0f, 1.0f}) {
    // One list serves both wings: `side` mirrors the offsets about x = 50, so 48 reaches x = 2 and
    // x = 98. After the tip, the points step out and in by turns, which gives the ragged feather
    // edge.
    Contour wing = {{50 + side * 8, 50}, {50 + side * 20, 30}, {50 + side * 36, 10}, {50 + side * 48, 8}, {50 + side * 44, 20},
                    {50 + side * 48, 26}, {50 + side * 42, 34}, {50 + side * 46, 40}, {50 + side * 36, 46}, {50 + side * 38, 52},
                    {50 + side * 22, 60}};
    Outlined(c, wing, Paint::Linear({50, 50}, {50 + side * 48, 10}, feathers, Darker(feathers, 0.3f)));
    for (float t : {0.45f, 0.65f, 0.85f})
      c.Stroke({Lerp({50 + side * 12, 56}, {50 + side * 46, 30}, t), Lerp({50 + side * 12, 56}, {50 + side * 46, 30}, t) + Pt{side * 2, 8}},
               0.8f, Paint::Solid(Darker(feathers, 0.45f)));
  }
  // Body and a pale chest.
  Pt body{50, 60};
  // Painted after the wings, so the body hides their inner ends.
  Outlined(c, EllipsePath(body, 14, 18, 30), Paint::Shaded(body, 16, feathers));
  c.Fill(EllipsePath({50, 64}, 8, 11, 20), Paint::Solid(pal::kCream, 0.85f));
  for (float y : {58.0f, 63.0f, 68.0f}) c.Stroke(ArcPath({50, y}, 3, 2, 0.2f * kPi, 0.8f * kPi, 4), 0.8f, Paint::Solid(pal::kEarth));
  // Talons on the rock.
  for (float side : {-1.0f, 1.0f})
    for (float dx : {-3.0f, 0.0f, 3.0f})
      InkedLine(c, {{50 + side * 6 + dx * 0.5f, 74}, {50 + side * 6 + dx, 79}}, 1.6f, Paint::Solid(pal::kGold), 0.6f);
  // The white head with a hooked beak and a fierce eye.
  Pt head{50, 38};
  Outlined(c, EllipsePath(head, 11, 10, 28), Paint::Shaded(head, 11, pal::kCloud));
  Contour beak = {{45, 40}, {55, 40}, {54, 46}, {50, 52}, {48, 48}};
  Outlined(c, beak, Paint::Linear({45, 40}, {55, 50}, Lighter(pal::kGold, 0.2f), Darker(pal::kGold, 0.25f)));
  FierceEye(c, {44, 36}, 2.6f, pal::kGold);
  FierceEye(c, {56, 36}, 2.6f, pal::kGold);
  // The inner ends lie 2 lower than the outer ones, which turns the strokes above the eyes into a
  // frown.
  for (float side : {-1.0f, 1.0f}) c.Stroke({{50 + side * 2, 33}, {50 + side * 10, 31}}, 1.8f, Paint::Solid(pal::kInk));
}

// ---- The river ---------------------------------------------------------

void BirdHeaded(Canvas& c) {
  grounds::River(c);
  grounds::Shadow(c, {50, 88}, 26, 4);
  const Rgb scales = Mix(pal::kWater, pal::kLeaf, 0.5f);
  // A squat scaly body with webbed feet and arms.
  for (float side : {-1.0f, 1.0f}) {
    // The legs start at y = 76, inside the body ellipse painted next, so they seem to come out
    // from under it.
    InkedLine(c, {{50 + side * 9, 76}, {50 + side * 11, 86}}, 6, Paint::Solid(Darker(scales, 0.2f)), kOutline);
    Outlined(c, {{50 + side * 6, 86}, {50 + side * 18, 85}, {50 + side * 14, 90}, {50 + side * 8, 90}}, Paint::Solid(pal::kGold));
  }
  Pt body{50, 66};
  Outlined(c, EllipsePath(body, 17, 16, 30), Paint::Shaded(body, 17, scales));
  c.Fill(EllipsePath({50, 70}, 10, 10, 20), Paint::Solid(pal::kCream, 0.7f));
  // Every other arc is 3 lower, so the five marks, from x = 38 to 62, read as staggered scales
  // rather than a row.
  for (int i = 0; i < 5; ++i)
    c.Stroke(ArcPath({38 + 6 * float(i), 60 + 3 * float(i % 2)}, 3, 2, 0.1f * kPi, 0.9f * kPi, 4), 0.7f, Paint::Solid(Darker(scales, 0.4f)));
  for (float side : {-1.0f, 1.0f}) {
    InkedLine(c, {{50 + side * 14, 60}, {50 + side * 24, 68}, {50 + side * 26, 76}}, 5, Paint::Solid(scales), kOutline);
    Outlined(c, {{50 + side * 26, 74}, {50 + side * 31, 80}, {50 + side * 26, 82}, {50 + side * 21, 80}}, Paint::Solid(pal::kGold));
  }
  // The bird's head: a crest, a long sharp beak and a glaring eye.
  Pt head{50, 38};
  // The face looks left, so the crest sweeps to the right. The feathers share a root that the head
  // then covers and end at (62, 22), (67, 26) and (72, 30).
  for (int i = 0; i < 3; ++i)
    InkedLine(c, {head + Pt{4, -8}, head + Pt{12 + 5 * float(i), -16 + 4 * float(i)}}, 2.2f, Paint::Solid(pal::kRed), 0.8f);
  Outlined(c, EllipsePath(head, 12, 12, 28), Paint::Shaded(head, 12, Lighter(scales, 0.35f)));
  // The base of the beak, at x = 40, lies within the head, so no gap opens between them. It has to
  // be painted after the head.
  Contour beak = {{40, 36}, {14, 44}, {40, 44}};
  Outlined(c, beak, Paint::Linear({14, 44}, {40, 36}, Darker(pal::kGold, 0.1f), Lighter(pal::kGold, 0.2f)));
  c.Stroke({{40, 41}, {20, 43.5f}}, 0.8f, Paint::Solid(pal::kInk));
  FierceEye(c, {48, 34}, 3.4f, pal::kGold);
  c.Stroke({{42, 29}, {54, 31}}, 1.6f, Paint::Solid(pal::kInk));
}

void Snake(Canvas& c) {
  grounds::River(c);
  grounds::Shadow(c, {50, 88}, 34, 5);
  const Rgb skin = Mix(pal::kLeaf, pal::kLeafDark, 0.3f);
  // Three coils, widest at the bottom.
  const float coils[][3] = {{50, 80, 28}, {50, 71, 22}, {48, 63, 16}};
  for (const auto& k : coils) {
    // The height follows from the half width at 0.32, so the coils of 28, 22 and 16 are about 9, 7
    // and 5 high from the centre.
    Contour ring = EllipsePath({k[0], k[1]}, k[2], k[2] * 0.32f, 36);
    Outlined(c, ring, Paint::Linear({0, k[1] - k[2] * 0.3f}, {0, k[1] + k[2] * 0.3f}, Lighter(skin, 0.2f), Darker(skin, 0.2f)));
    c.Stroke(ArcPath({k[0], k[1] + 1}, k[2] * 0.8f, k[2] * 0.2f, 0.1f * kPi, 0.9f * kPi, 12), 1.6f, Paint::Solid(pal::kSand, 0.8f));
    for (int i = 0; i < 4; ++i) {
      // Four diamonds sit at -0.6, -0.2, 0.2 and 0.6 of the half width. On the lowest coil that is
      // x = 33.2, 44.4, 55.6 and 66.8.
      float x = k[0] - k[2] * 0.6f + k[2] * 0.4f * float(i);
      c.Fill({{x, k[1] - 3}, {x + 2.5f, k[1] - 1}, {x, k[1] + 1}, {x - 2.5f, k[1] - 1}}, Paint::Solid(pal::kLeafDark));
    }
  }
  // The neck rising in an S to the head.
  Contour neck = BezierPath({50, 62}, {66, 56}, {62, 44}, {50, 36}, 14);
  // The neck starts at the middle of the top coil and is painted over it, so it seems to rise out
  // of the coils.
  InkedLine(c, neck, 9, Paint::Linear({44, 0}, {66, 0}, Lighter(skin, 0.2f), Darker(skin, 0.15f)));
  // The belly stripe has its own curve, which must stay within the neck's width of 9. Halfway up
  // it runs at x = 57.5 and the neck at 60.5.
  c.Stroke(BezierPath({52, 62}, {62, 57}, {58, 46}, {48, 39}, 12), 2.5f, Paint::Solid(pal::kSand, 0.8f));
  Pt head{44, 32};
  // A forked tongue.
  c.Stroke({{34, 38}, {26, 42}, {22, 40}}, 1.2f, Paint::Solid(pal::kRed));
  // The second prong starts at the bend (26, 42) of the stroke above, so the tongue forks there.
  c.Stroke({{26, 42}, {22, 45}}, 1.2f, Paint::Solid(pal::kRed));
  Contour skull = EllipsePath(head, 12, 8, 28);
  Outlined(c, skull, Paint::Shaded(head, 12, Lighter(skin, 0.15f)));
  c.Stroke({{33, 35}, {42, 37}}, 0.9f, Paint::Solid(pal::kInk));
  FierceEye(c, {44, 29}, 3.2f, pal::kGold);
  c.Fill(EllipsePath({35, 31}, 0.8f, 0.6f, 8), Paint::Solid(pal::kInk));
}

void Kappa(Canvas& c) {
  grounds::River(c);
  grounds::Shadow(c, {50, 90}, 28, 4);
  const Rgb green = Mix(pal::kLeaf, pal::kLeafLight, 0.35f);
  // The shell on its back shows at the sides.
  Pt shellC{50, 66};
  // The shell comes first and reaches 24 to each side. The body painted over it reaches 15, which
  // leaves 9 showing left and right.
  Outlined(c, EllipsePath(shellC, 24, 20, 36), Paint::Shaded(shellC, 24, pal::kEarth));
  // The left and right angles are mirror images, so both lines curve outward along the shell's
  // edge.
  for (float side : {-1.0f, 1.0f}) c.Stroke(ArcPath({50 + side * 8, 66}, 14, 16, side < 0 ? 0.6f * kPi : -0.4f * kPi, side < 0 ? 1.4f * kPi : 0.4f * kPi, 8), 0.9f, Paint::Solid(Darker(pal::kEarth, 0.4f)));
  // Legs and body with a pale belly plate.
  for (float side : {-1.0f, 1.0f}) {
    InkedLine(c, {{50 + side * 8, 78}, {50 + side * 11, 88}}, 7, Paint::Solid(green), kOutline);
    Outlined(c, {{50 + side * 6, 87}, {50 + side * 18, 88}, {50 + side * 12, 92}, {50 + side * 6, 92}}, Paint::Solid(Darker(green, 0.15f)));
  }
  Pt body{50, 68};
  Outlined(c, EllipsePath(body, 15, 14, 30), Paint::Shaded(body, 15, green));
  Outlined(c, EllipsePath({50, 71}, 9, 10, 24), Paint::Solid(pal::kSand));
  for (float y : {66.0f, 71.0f, 76.0f}) c.Stroke({{43, y}, {57, y}}, 0.7f, Paint::Solid(pal::kEarth, 0.8f));
  // Webbed hands raised.
  for (float side : {-1.0f, 1.0f}) {
    InkedLine(c, {{50 + side * 13, 62}, {50 + side * 22, 58}, {50 + side * 24, 48}}, 5, Paint::Solid(green), kOutline);
    // The dip to y = 44 between the fingertips at 42 and 41 draws the web. These points join on to
    // the end of the arm above at (24, 48), so move the two together.
    Outlined(c, {{50 + side * 24, 50}, {50 + side * 19, 42}, {50 + side * 24, 44}, {50 + side * 27, 41}, {50 + side * 29, 46}},
             Paint::Solid(Lighter(green, 0.2f)));
  }
  // The head: a yellow beak, big eyes, a fringe of hair round the water dish.
  Pt head{50, 40};
  Outlined(c, EllipsePath(head, 15, 13, 30), Paint::Shaded(head, 15, green));
  Contour fringe;
  // Seventeen points go from pi to 2 pi, left to right over the top of the head. Even ones use
  // radius 17 and odd ones 13, which makes the zigzag of hair; the flattening by 0.55 puts point 8
  // at (50, 25.65).
  for (int i = 0; i <= 16; ++i) {
    float a = kPi * (1.0f + float(i) / 16);
    float r = i % 2 ? 13.0f : 17.0f;
    fringe.push_back({head.x + r * std::cos(a) * 1.05f, head.y - 5 + r * std::sin(a) * 0.55f});
  }
  Outlined(c, fringe, Paint::Solid(pal::kLeafDark));
  Pt dish{50, 30};
  // Painted over the fringe, so that hair shows round the dish. The water on the next line is 3
  // narrower on each side and leaves a pale rim.
  Outlined(c, EllipsePath(dish, 12, 4.5f, 28), Paint::Solid(pal::kCloud));
  c.Fill(EllipsePath(dish + Pt{0, 0.5f}, 9, 3, 24), Paint::Linear({0, 27}, {0, 33}, pal::kWaterLight, pal::kWater));
  c.Fill(EllipsePath(dish + Pt{-4, -0.5f}, 2.5f, 0.8f, 10), Paint::Solid(pal::kCloud, 0.8f));
  // The two looks have opposite signs in x, so both pupils shift 0.6 toward the beak.
  Eye(c, {44, 40}, 4, {0.15f, 0.1f});
  Eye(c, {56, 40}, 4, {-0.15f, 0.1f});
  Contour beak = {{44, 46}, {56, 46}, {53, 52}, {47, 52}};
  Outlined(c, beak, Paint::Linear({0, 46}, {0, 52}, Lighter(pal::kGold, 0.2f), Darker(pal::kGold, 0.2f)));
  c.Stroke({{45, 49}, {55, 49}}, 0.8f, Paint::Solid(pal::kInk));
}

// ---- The ruins ---------------------------------------------------------

void Devil(Canvas& c) {
  grounds::Ruins(c);
  grounds::Shadow(c, {50, 94}, 40, 5);
  const Rgb red = Darker(pal::kRed, 0.3f);
  // Bat wings filling the hall: fingers from the shoulder, the skin between
  // them hanging in scallops.
  for (float side : {-1.0f, 1.0f}) {
    Pt root{50 + side * 10, 44};
    // The tips go from the top of the wing down to the body, and the loop below joins each one to
    // the next, so their order shapes the outline.
    const Pt tips[] = {{50 + side * 48, 4}, {50 + side * 47, 30}, {50 + side * 36, 48}, {50 + side * 16, 58}};
    Contour wing = BezierPath(root, {50 + side * 22, 18}, {50 + side * 34, 6}, tips[0], 10);
    for (int i = 0; i < 3; ++i) {
      // The point between two tips is pulled 30% back toward the shoulder and serves as both
      // control points, which makes the edge hang inward. For the first pair on the right, (98, 4)
      // and (97, 30), it is (86.25, 25.1).
      Pt sag = Lerp(Lerp(tips[i], tips[i + 1], 0.5f), root, 0.3f);
      Append(wing, BezierPath(tips[i], sag, sag, tips[i + 1], 8));
    }
    Outlined(c, wing, Paint::Linear(root, tips[0], Darker(pal::kRed, 0.45f), Darker(pal::kPurple, 0.5f)));
    // Painted over the skin. The lowest tip, close to the body, gets no finger.
    for (int i = 0; i < 3; ++i) c.Stroke({root, tips[i]}, 1.1f, Paint::Solid(Darker(pal::kRed, 0.7f)));
  }
  // Body: broad shoulders and claws.
  Contour torso = BezierPath({22, 100}, {24, 70}, {30, 56}, {50, 54}, 12);
  Append(torso, BezierPath({50, 54}, {70, 56}, {76, 70}, {78, 100}, 12));
  Outlined(c, torso, Paint::Shaded({44, 68}, 30, red));
  c.Stroke(ArcPath({50, 62}, 14, 10, 0.1f * kPi, 0.9f * kPi, 10), 1.0f, Paint::Solid(Darker(red, 0.5f)));
  for (float side : {-1.0f, 1.0f}) {
    InkedLine(c, {{50 + side * 24, 66}, {50 + side * 32, 80}, {50 + side * 28, 90}}, 8, Paint::Solid(red), kOutline);
    // The claws are 3 apart at the hand and 4.2 at the points, so they spread.
    for (float dx : {-3.0f, 0.0f, 3.0f})
      InkedLine(c, {{50 + side * 28 + dx, 91}, {50 + side * 28 + dx * 1.4f, 96}}, 1.4f, Paint::Solid(pal::kCream), 0.6f);
  }
  // The head with curling horns, glowing eyes and fangs.
  Pt head{50, 40};
  for (float side : {-1.0f, 1.0f}) {
    // One edge of the horn runs out to the tip at (76, 4) on the right side, and the next curve
    // brings the other edge back. The horns are painted before the head, which covers where they
    // start.
    Contour horn = BezierPath({50 + side * 7, 30}, {50 + side * 14, 16}, {50 + side * 24, 14}, {50 + side * 26, 4}, 10);
    Append(horn, BezierPath({50 + side * 26, 4}, {50 + side * 28, 18}, {50 + side * 20, 26}, {50 + side * 13, 34}, 10));
    Outlined(c, horn, Paint::Linear({50, 30}, {50 + side * 26, 4}, pal::kCream, Darker(pal::kStoneLight, 0.2f)));
    Outlined(c, {{50 + side * 13, 38}, {50 + side * 22, 34}, {50 + side * 15, 44}}, Paint::Solid(red));  // pointed ears
  }
  Outlined(c, EllipsePath(head, 14, 15, 32), Paint::Shaded(head, 15, Lighter(red, 0.1f)));
  Glow(c, {44, 38}, 2.5f, pal::kGold, pal::kGold, 7);
  Glow(c, {56, 38}, 2.5f, pal::kGold, pal::kGold, 7);
  for (float side : {-1.0f, 1.0f}) c.Stroke({{50 + side * 2, 33}, {50 + side * 10, 31}}, 1.8f, Paint::Solid(pal::kInk));
  // The arc is filled as a shape, so the straight line between its ends becomes the upper lip, at
  // about y = 45.
  Contour mouth = ArcPath({50, 44}, 8, 6, 0.05f * kPi, 0.95f * kPi, 12);
  Outlined(c, mouth, Paint::Solid(Darker(red, 0.6f)));
  // The fangs start at y = 44.5, just above that lip, so they hang over its line. Their points at
  // 48.5 stay above the bottom of the mouth at 50.
  for (float side : {-1.0f, 1.0f}) Outlined(c, {{50 + side * 5, 44.5f}, {50 + side * 2, 44.5f}, {50 + side * 3.5f, 48.5f}}, Paint::Solid(pal::kCloud));
}

}  // namespace

void DrawSuraimu(Canvas& c) { Slime(c); }
void DrawAomusi(Canvas& c) { Caterpillar(c); }
void DrawGoki(Canvas& c) {
  // The ground must come before Roach, which paints straight on to whatever the canvas holds.
  grounds::Forest(c);
  Roach(c, Mix(pal::kNight, pal::kWoodDark, 0.35f), Mix(pal::kInk, pal::kWoodDark, 0.5f), pal::kRed);
}
void DrawSirogoki(Canvas& c) {
  grounds::Mountain(c);
  // The same drawing as the black one: just the ground and the shell and leg colours differ, so a
  // change to Roach shows in both pictures.
  Roach(c, Mix(pal::kSnow, pal::kStoneLight, 0.3f), pal::kStoneLight, pal::kRed);
}
void DrawMukade(Canvas& c) { Centipede(c); }
void DrawTori(Canvas& c) { BirdOfPrey(c); }
void DrawTorimas(Canvas& c) { BirdHeaded(c); }
void DrawHebi(Canvas& c) { Snake(c); }
void DrawKapa(Canvas& c) { Kappa(c); }
void DrawDevi(Canvas& c) { Devil(c); }

}  // namespace artgen
