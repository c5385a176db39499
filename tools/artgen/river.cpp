// The river: the grassy bank, then its nine views. All share the pale sky,
// the green far bank at y 100 and the blue water below it.
#include <cmath>

#include "palette.h"
#include "parts.h"
#include "pictures.h"
#include "rng.h"

namespace artgen {

namespace {

// Backdrop ends the sky here and River starts the water here. The waterfall, gorge, dusk and river
// mouth views use their own numbers, so a change here does not move them.
constexpr float kFarBank = 100;

// Must come first in a scene, since the sky covers the canvas. The seed also places the cloud: 0
// puts it at x 150, 1 at 120, 3 at 60, and 4 is back at 150. The distant ridge has no outline and
// is partly covered by the bank drawn after it.
void Backdrop(Canvas& c, std::uint32_t seed) {
  Sky(c, pal::kSkyTop, pal::kSkyLow, kFarBank);
  Cloud(c, {150.0f - float(seed % 4) * 30, 26}, 16);
  Ridge(c, kFarBank - 10, 6, 3, Mix(pal::kLeafDark, pal::kSkyLow, 0.5f), seed, false);
  Ridge(c, kFarBank, 2, 1.5f, pal::kLeaf, seed + 1);
}

// The water from the far bank down to `bottom`, with its near edge waving.
void River(Canvas& c, float top, float bottom, std::uint32_t seed) {
  // The side edges lie 4 px outside a 200 px picture, so they never show.
  Contour area = {{-4, top}, {204, top}};
  for (int i = 0; i <= 10; ++i) {
    // Runs right to left, from 204 down to -4, so the near edge carries on from the top right
    // corner and the contour does not cross itself.
    float x = 204 - 20.8f * float(i);
    area.push_back({x, bottom + 2 * std::sin(float(i) * 1.3f + float(seed))});
  }
  Water(c, area, top, bottom);
  // Inset by 4 px at top and bottom: water from 100 to 150 gets ripples between 104 and 146, clear
  // of the 2 px wave.
  Ripples(c, 0, top + 4, 200, bottom - top - 8, 10, seed + 5);
}

// Call it after River: the ridge fills down to the bottom of the canvas and so hides the water's
// near edge. The speckles start 6 px down, below the 3 px wave of the bank's top.
void NearBank(Canvas& c, float y, std::uint32_t seed) {
  Ridge(c, y, 3, 1.1f, pal::kLeafLight, seed);
  Speckle(c, 0, y + 6, 200, 200 - y, 40, 1.2f, pal::kLeaf, 0.5f, seed + 1);
}

void Reed(Canvas& c, Pt base, float h) {
  c.Stroke(BezierPath(base, {base.x, base.y - h * 0.5f}, {base.x + 2, base.y - h * 0.8f}, {base.x + 3, base.y - h}), 1.2f,
           Paint::Solid(pal::kLeafDark));
  // The head spans 0.95 to 0.70 of the height, measured up from the base: for h 60 that is 57 down
  // to 42 px. It is set off to the right because the stem leans 3 px that way.
  c.FillOutlined(RoundedRectPath(base.x - 1, base.y - h * 0.95f, 4.5f, h * 0.25f, 2), Paint::Solid(pal::kWoodDark),
                 kOutline * 0.6f, pal::kInk);
}

void LilyPad(Canvas& c, Pt p, float r, bool flower) {
  // The arc stops short of a full turn (about 6.28), and the centre point added next closes it,
  // which cuts a wedge-shaped notch into the pad.
  Contour pad = ArcPath(p, r, r * 0.45f, 0.2f, 6.1f, 20);
  pad.push_back(p);
  c.FillOutlined(pad, Paint::Shaded(p, r, pal::kLeaf), kOutline * 0.7f, pal::kInk);
  if (flower) {
    for (int i = 0; i < 5; ++i) {
      // Negative angles point up because y grows downward. The five petals fan from -27 to -153
      // degrees, with the third (i = 2) straight up.
      float a = -3.14159f * (0.15f + 0.175f * float(i));
      // Each petal is a kite: its root near the pad's centre, its sides at 0.55 r and its tip at
      // 0.75 r. The 2 px half width does not grow with r.
      c.FillOutlined({{p.x, p.y - 1}, {p.x + std::cos(a) * r * 0.55f - 2, p.y + std::sin(a) * r * 0.55f},
                      {p.x + std::cos(a) * r * 0.75f, p.y + std::sin(a) * r * 0.75f - 1},
                      {p.x + std::cos(a) * r * 0.55f + 2, p.y + std::sin(a) * r * 0.55f}},
                     Paint::Solid(Lighter(pal::kRed, 0.6f)), kOutline * 0.5f, pal::kInk);
    }
  }
}

// `s` scales the hull but not the line widths. At 1.2 the rim is about 53 px wide, at 0.4 about
// 18.
void Boat(Canvas& c, Pt p, float s) {
  Contour hull = {{p.x - 22 * s, p.y - 6 * s}, {p.x + 22 * s, p.y - 6 * s}, {p.x + 16 * s, p.y + 4 * s}, {p.x - 16 * s, p.y + 4 * s}};
  c.FillOutlined(hull, Paint::Linear({0, p.y - 6 * s}, {0, p.y + 4 * s}, pal::kWoodLight, pal::kWoodDark), kOutline, pal::kInk);
  c.Stroke({{p.x - 18 * s, p.y - 3 * s}, {p.x + 18 * s, p.y - 3 * s}}, 0.8f, Paint::Solid(pal::kWoodDark));
}

}  // namespace

// The grassy bank, with flowers.
void DrawKawa(Canvas& c) {
  Backdrop(c, 0);
  River(c, kFarBank, 150, 200);
  NearBank(c, 150, 201);
  Tree(c, {170, 102}, 60, 202);
  for (Pt p : {Pt{30, 175}, Pt{60, 185}, Pt{120, 178}, Pt{160, 190}}) Flower(c, p, 5, pal::kGold);
  GrassTuft(c, {90, 165}, 12);
  GrassTuft(c, {180, 162}, 10);
}

// An arched wooden bridge.
void DrawKawa1(Canvas& c) {
  Backdrop(c, 1);
  // The water ends at 190, so the green ridge from Backdrop shows below it as the near ground
  // where the reeds stand.
  River(c, kFarBank, 190, 210);
  Contour deckTop = BezierPath({-4, 128}, {60, 90}, {140, 90}, {204, 128}, 20);
  for (int i = 0; i < 7; ++i) {
    float x = 12 + 29.5f * float(i);
    // The post tops follow a half sine that stays close to the deck's curve: near x 100 it gives y
    // 98, where the deck's top edge is at 99.5. The posts are drawn first so that the deck lies
    // over them, and their feet all end at 190.
    float y = 128 - 30 * std::sin(3.14159f * x / 200);
    c.FillOutlined(RectPath(x - 3, y, 6, 190 - y), Paint::Solid(pal::kWoodDark), kOutline, pal::kInk);
  }
  Contour deck = deckTop;
  // The underside is the top edge lowered by 10 px and listed from right to left, so that
  // appending it closes the deck into a simple ring.
  Contour under = BezierPath({204, 138}, {140, 100}, {60, 100}, {-4, 138}, 20);
  deck.insert(deck.end(), under.begin(), under.end());
  Plank(c, deck, pal::kWood, 210);
  Contour rail = BezierPath({-4, 112}, {60, 74}, {140, 74}, {204, 112}, 20);
  // The wider dark stroke below leaves a 0.6 px rim on both sides of the rail.
  c.Stroke(rail, 3.2f, Paint::Solid(pal::kInk));
  c.Stroke(rail, 2.0f, Paint::Solid(pal::kWoodLight));
  for (int i = 0; i <= 10; ++i) {
    float t = float(i) / 10;
    // Rail and deck share the same x controls, so equal indices give equal x and the balusters
    // stand upright, 16 px tall. Index 10 is used, so a curve of 10 steps has to yield 11 points.
    // Keep these controls equal to those of rail and deckTop.
    Pt a = BezierPath({-4, 112}, {60, 74}, {140, 74}, {204, 112}, 10)[size_t(i)];
    Pt b = BezierPath({-4, 128}, {60, 90}, {140, 90}, {204, 128}, 10)[size_t(i)];
    (void)t;
    c.Stroke({a, b}, 2.2f, Paint::Solid(pal::kWoodDark));
  }
  Reed(c, {20, 196}, 30);
  Reed(c, {28, 198}, 24);
}

// A waterfall into a pool.
void DrawKawa2(Canvas& c) {
  Sky(c, pal::kSkyTop, pal::kSkyLow, 80);
  c.FillOutlined({{-4, 40}, {60, 30}, {80, 36}, {80, 150}, {-4, 160}}, Paint::Linear({0, 40}, {80, 160}, pal::kStone, pal::kStoneDark), kOutline, pal::kInk);
  c.FillOutlined({{204, 44}, {124, 30}, {120, 36}, {120, 150}, {204, 160}}, Paint::Linear({120, 40}, {204, 160}, pal::kStone, pal::kStoneDark), kOutline, pal::kInk);
  Crown(c, {30, 32}, 26, 220);
  Crown(c, {176, 34}, 28, 221, pal::kLeafLight);
  // Fills the gap between the cliffs, x 80 to 120, and reaches 4 px below the pool's top edge so
  // that no seam opens there.
  c.Fill(RectPath(80, 34, 40, 120), Paint::Linear({80, 0}, {120, 0}, pal::kWaterLight, pal::kWater));
  for (int i = 0; i < 7; ++i) {
    float x = 83 + 5.5f * float(i);
    c.Stroke({{x, 36}, {x + 0.5f, 150}}, 1.0f, Paint::Solid(pal::kCloud, 0.55f));
  }
  River(c, 150, 200, 222);
  // The foam comes after the pool and hides the line where the fall meets it.
  for (int i = 0; i < 6; ++i) c.Fill(EllipsePath({74 + 10 * float(i), 152}, 9, 6, 16), Paint::Solid(pal::kCloud, 0.85f));
  Rock(c, {40, 176}, 36, 16, 223);
  Rock(c, {166, 184}, 40, 18, 224);
}

// Stepping stones across the water.
void DrawKawa3(Canvas& c) {
  Backdrop(c, 3);
  River(c, kFarBank, 204, 230);
  Pt stones[] = {{40, 190}, {80, 168}, {110, 146}, {134, 128}, {150, 114}};
  float k = 1;
  for (Pt p : stones) {
    c.Fill(EllipsePath({p.x, p.y + 3 * k}, 18 * k, 5 * k, 24), Paint::Solid(pal::kCloud, 0.5f));
    c.FillOutlined(EllipsePath(p, 16 * k, 6 * k, 24), Paint::Shaded(p, 16 * k, pal::kStoneLight), kOutline, pal::kInk);
    // Each stone is 0.8 times the one before, for distance: half widths 16, 12.8, 10.2, 8.2 and
    // 6.6. The array must therefore run from near to far.
    k *= 0.8f;
  }
  NearBank(c, 196, 230);
}

// Reeds and lilies.
void DrawKawa4(Canvas& c) {
  Backdrop(c, 4);
  River(c, kFarBank, 204, 240);
  LilyPad(c, {60, 150}, 16, true);
  LilyPad(c, {110, 176}, 20, false);
  LilyPad(c, {140, 130}, 12, true);
  LilyPad(c, {40, 186}, 14, false);
  // The feet alternate between y 200 and 196 and the heights cycle through 60, 68 and 76, so the
  // clump looks uneven without random numbers.
  for (int i = 0; i < 6; ++i) Reed(c, {160 + 7 * float(i), 200.0f - float(i % 2) * 4}, 60 + 8 * float(i % 3));
  for (int i = 0; i < 3; ++i) Reed(c, {10 + 8 * float(i), 140}, 40);
}

// A ferry landing with a moored boat.
void DrawKawa5(Canvas& c) {
  Backdrop(c, 5);
  River(c, kFarBank, 204, 250);
  for (float x : {30.0f, 74.0f, 118.0f}) c.FillOutlined(RectPath(x, 150, 6, 40), Paint::Solid(pal::kWoodDark), kOutline, pal::kInk);
  // Eight boards of 16 px make a deck from -4 to 124. They overlap the piles by 2 px and are drawn
  // after them to rest on top; a seed for each board varies the grain.
  for (int i = 0; i < 8; ++i) Plank(c, RectPath(-4 + 16 * float(i), 142, 16, 10), pal::kWoodLight, 250 + std::uint32_t(i));
  c.FillOutlined(RectPath(114, 120, 8, 30), Paint::Solid(pal::kWood), kOutline, pal::kInk);  // the mooring post
  Boat(c, {150, 168}, 1.2f);
  // The rope runs from the post to just inside the boat's left rim, so it must follow both and its
  // end must move with the boat.
  c.Stroke(BezierPath({118, 126}, {126, 150}, {134, 160}, {132, 162}), 0.9f, Paint::Solid(pal::kCream));
  Ripples(c, 120, 175, 70, 20, 5, 251);
}

// A gorge of rapids.
void DrawKawa6(Canvas& c) {
  Sky(c, pal::kSkyTop, pal::kSkyLow, 60);
  c.FillOutlined({{-4, -4}, {50, -4}, {64, 60}, {70, 120}, {50, 204}, {-4, 204}}, Paint::Linear({0, 0}, {70, 200}, pal::kStone, pal::kStoneDark), kOutline, pal::kInk);
  c.FillOutlined({{204, -4}, {150, -4}, {136, 60}, {130, 120}, {150, 204}, {204, 204}}, Paint::Linear({130, 0}, {200, 200}, pal::kStone, pal::kStoneDark), kOutline, pal::kInk);
  // Widens from 64 px at the far end to 100 px at the bottom, where its corners meet the feet of
  // the cliffs.
  Water(c, {{68, 70}, {132, 70}, {150, 204}, {50, 204}}, 70, 204);
  // One generator serves both loops, so an extra draw in the first changes the marks of the second
  // too.
  Rng rng(260);
  for (int i = 0; i < 5; ++i) {
    Pt p{rng.Range(70, 130), 90 + 22 * float(i)};
    Rock(c, p, 14 + 3 * float(i), 7 + float(i), rng.Next(), pal::kStoneDark);
    c.Fill(EllipsePath({p.x - 2, p.y + 1}, 12 + 3 * float(i), 3, 16), Paint::Solid(pal::kCloud, 0.8f));
  }
  for (int i = 0; i < 24; ++i) {
    float y = rng.Range(74, 200);
    // The sideways spread grows with y: almost nothing at the far end, up to 13 px at y 200, in
    // step with the widening water.
    float x = rng.Range(68, 132) + (y - 70) * rng.Range(-0.1f, 0.1f);
    c.Stroke({{x - 5, y}, {x, y - 2}, {x + 5, y}}, 1.2f, Paint::Solid(pal::kCloud, 0.9f));
  }
  Pine(c, {30, 30}, 40);
  Pine(c, {172, 24}, 44);
}

// A quiet bend at dusk.
void DrawKawa7(Canvas& c) {
  Sky(c, Mix(pal::kPurple, pal::kNight, 0.3f), pal::kDusk, 110);
  // The disc spans y 88 to 116 and the ridge drawn next covers its lower part, which makes the sun
  // look half set.
  Glow(c, {60, 102}, 14, pal::kCream, pal::kGold, 60);
  Ridge(c, 104, 4, 2, Mix(pal::kLeafDark, pal::kPurple, 0.5f), 270);
  // Goes down the right shore, round the bottom left corner and back up the left shore, leaving
  // the far end only 20 px wide.
  Contour bend = BezierPath({40, 106}, {140, 112}, {180, 150}, {80, 204}, 20);
  Append(bend, {{-4, 204}});
  Append(bend, BezierPath({-4, 180}, {100, 150}, {60, 116}, {20, 106}, 20));
  c.Fill(bend, Paint::Linear({0, 106}, {0, 200}, pal::kDusk, Mix(pal::kPurple, pal::kWater, 0.5f)));
  c.Stroke(bend, kOutline, Paint::Solid(pal::kInk), true);
  // Reflections below the sun, wider and fainter towards the viewer. They must follow the water's
  // fill.
  c.Fill(EllipsePath({62, 130}, 20, 3, 16), Paint::Solid(pal::kGold, 0.6f));
  c.Fill(EllipsePath({70, 150}, 28, 3, 16), Paint::Solid(pal::kGold, 0.4f));
  for (int i = 0; i < 4; ++i) Reed(c, {150 + 9 * float(i), 196}, 50);
  Tree(c, {176, 120}, 70, 271, Mix(pal::kLeafDark, pal::kPurple, 0.3f));
}

// A sandbar in midstream.
void DrawKawa8(Canvas& c) {
  Backdrop(c, 8);
  River(c, kFarBank, 204, 280);
  // The two curves share their end points, (20, 150) and (190, 146), and run in opposite
  // directions, so together they form a closed bar.
  Contour bar = BezierPath({20, 150}, {60, 120}, {150, 118}, {190, 146}, 20);
  Append(bar, BezierPath({190, 146}, {140, 160}, {70, 164}, {20, 150}, 20));
  c.FillOutlined(bar, Paint::Linear({0, 120}, {0, 164}, Lighter(pal::kSand, 0.3f), pal::kSand), kOutline, pal::kInk);
  c.Stroke(BezierPath({70, 140}, {90, 132}, {110, 134}, {130, 128}), 3.4f, Paint::Solid(pal::kInk));
  c.Stroke(BezierPath({70, 140}, {90, 132}, {110, 134}, {130, 128}), 2.2f, Paint::Solid(pal::kStoneLight));  // driftwood
  // A heron on the sand.
  c.Stroke({{150, 138}, {150, 128}}, 0.9f, Paint::Solid(pal::kInk));
  c.FillOutlined(EllipsePath({150, 122}, 7, 5, 20), Paint::Shaded({150, 122}, 7, pal::kSnow), kOutline * 0.7f, pal::kInk);
  c.Stroke({{153, 119}, {156, 108}}, 1.6f, Paint::Solid(pal::kSnow));
  c.FillOutlined({{156, 107}, {164, 109}, {156, 110}}, Paint::Solid(pal::kGold), kOutline * 0.5f, pal::kInk);
  GrassTuft(c, {40, 146}, 10, pal::kLeafLight);
  Ripples(c, 0, 170, 200, 30, 6, 281);
}

// The river mouth opening to the sea.
void DrawKawa9(Canvas& c) {
  Sky(c, pal::kSkyTop, pal::kSkyLow, 90);
  Cloud(c, {60, 30}, 20);
  c.Fill(RectPath(0, 90, 200, 30), Paint::Linear({0, 90}, {0, 120}, Mix(pal::kWater, pal::kSkyTop, 0.3f), pal::kWater));
  c.Stroke({{-4, 90}, {204, 90}}, kOutline, Paint::Solid(pal::kInk));
  Contour left = {{-4, 96}, {50, 104}, {70, 118}, {40, 150}, {20, 204}, {-4, 204}};
  Contour right = {{204, 100}, {150, 106}, {130, 122}, {160, 160}, {190, 204}, {204, 204}};
  // Painted over the sea from y 96 down, so only a 6 px strip of sea is left below the horizon.
  // The two banks then cover the sides and leave the channel narrowest, about 60 px, near y 120.
  c.Fill(RectPath(0, 96, 200, 110), Paint::Linear({0, 96}, {0, 200}, pal::kWaterLight, pal::kWater));
  c.FillOutlined(left, Paint::Linear({0, 96}, {0, 200}, pal::kSand, pal::kLeaf), kOutline, pal::kInk);
  c.FillOutlined(right, Paint::Linear({0, 100}, {0, 200}, pal::kSand, pal::kLeaf), kOutline, pal::kInk);
  Ripples(c, 40, 120, 120, 70, 10, 290);
  Boat(c, {120, 96}, 0.4f);
  // The sail's foot sits on the hull's rim (96 - 6 * 0.4 = 93.6); its points are fixed, so move
  // them along with the boat.
  c.FillOutlined({{120, 94}, {120, 82}, {128, 92}}, Paint::Solid(pal::kCloud), kOutline * 0.5f, pal::kInk);
  for (Pt g : {Pt{150, 40}, Pt{164, 50}}) c.Stroke({{g.x - 5, g.y}, {g.x, g.y - 3}, {g.x + 5, g.y}}, 1.0f, Paint::Solid(pal::kInk));
}

}  // namespace artgen
