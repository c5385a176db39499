// The customers at the counter. Each stands in the shop as mise shows it, seen
// from the chest up behind the counter, with what marks them out: a hat, a
// basket, a cane, a pack, a uniform, a bowl, a hood, paint, crates, armour.
#include <cmath>
#include <numbers>

#include "customer_props.h"
#include "figure.h"
#include "palette.h"
#include "parts.h"
#include "pictures.h"

namespace artgen {

namespace {

using namespace figure;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kCounterTop = 150;
const Rgb kTanned = Mix(pal::kSkin, pal::kEarth, 0.3f);
const Rgb kWhiteHair = Mix(pal::kSnow, pal::kStoneLight, 0.35f);

// The shop as mise shows it, pushed back a little so the customer stands out.
void ShopBehind(Canvas& c, float dim = 0.3f) {
  DrawMise(c);
  c.FillAll(Paint::Radial({100, 90}, 150, pal::kInk, pal::kInk, dim * 0.4f, dim));
}

void CounterInFront(Canvas& c) { Counter(c, kCounterTop); }

// A hand resting on the counter's top board.
void HandOnCounter(Canvas& c, float x, Rgb skin, float angle = 0) { Hand(c, {x, kCounterTop + 1}, 7.5f, skin, angle); }

// The sleeve from a shoulder down toward the counter (the hand is drawn after
// the counter so it lies on top).
void SleeveToCounter(Canvas& c, Pt shoulder, float handX, Rgb cloth) {
  Contour sleeve = BezierPath(shoulder, {shoulder.x - (handX < 100 ? 4.0f : -4.0f), shoulder.y + 22}, {handX, kCounterTop - 14},
                              {handX, kCounterTop - 2}, 10);
  InkedLine(c, sleeve, 15, Paint::Shaded({shoulder.x, shoulder.y + 10}, 26, cloth));
}

// Hair over the crown, parted a little to the right, ending at the temples.
void HairCap(Canvas& c, Pt head, float rx, float ry, Rgb hair, float fringe = 0.25f) {
  Contour cap = ArcPath(head, rx + 1.5f, ry + 1.5f, kPi * 1.02f, kPi * 1.98f, 18);
  Append(cap, BezierPath({head.x + rx, head.y - ry * 0.1f}, {head.x + rx * 0.5f, head.y - ry * (0.5f - fringe)},
                         {head.x - rx * 0.2f, head.y - ry * (0.55f - fringe)}, {head.x - rx * 1.01f, head.y - ry * 0.05f}, 10));
  c.FillOutlined(cap, Paint::Shaded({head.x, head.y - ry * 0.6f}, rx, hair), kOutline, pal::kInk);
}

// ---- The four townsfolk -------------------------------------------------

// A farmer in a straw hat with a towel round his neck, carrots on the counter.
void Farmer(Canvas& c) {
  const Rgb shirt = Mix(pal::kLeaf, pal::kEarth, 0.45f);
  const Pt head{100, 78};
  Torso(c, 100, 108, 48, shirt);
  // Braces of the work trousers.
  for (float side : {-1.0f, 1.0f})
    InkedLine(c, {{100 + side * 28, 110}, {100 + side * 22, 152}}, 5, Paint::Solid(Darker(pal::kWater, 0.2f)), 1.0f);
  Neck(c, {100, 92}, 7, 16, kTanned);
  // A knotted towel round the neck.
  c.FillOutlined(RoundedRectPath(80, 102, 40, 9, 4), Paint::Shaded({95, 104}, 20, pal::kCream), kOutline, pal::kInk);
  c.FillOutlined({{104, 106}, {114, 104}, {118, 122}, {110, 124}}, Paint::Solid(Darker(pal::kCream, 0.1f)), kOutline, pal::kInk);
  SleeveToCounter(c, {56, 116}, 70, shirt);
  SleeveToCounter(c, {144, 116}, 132, shirt);
  Head(c, head, 20, 22, kTanned);
  Brows(c, {100, 72}, 18, 8, 0.5f, pal::kWoodDark, 2.2f);
  DrawEyes(c, {100, 79}, 18, 3.2f, Eyes::Round);
  Nose(c, {100, 87}, 4, kTanned);
  DrawMouth(c, {100, 93}, 12, Mouth::Smile);
  Cheeks(c, {100, 88}, 28, 3.5f);
  // Stubble along the jaw.
  for (int i = 0; i < 9; ++i) {
    float a = kPi * (0.2f + 0.6f * float(i) / 8);
    c.Fill(EllipsePath({head.x + 15 * std::cos(a), head.y + 15 * std::sin(a) + 2}, 0.6f, 0.6f, 6), Paint::Solid(pal::kWoodDark, 0.6f));
  }
  // A stalk of straw in the corner of the mouth.
  c.Stroke({{106, 93}, {124, 86}}, 1.4f, Paint::Solid(pal::kInk));
  c.Stroke({{106, 93}, {124, 86}}, 0.7f, Paint::Solid(pal::kGold));
  // The straw hat: a wide brim, a dome, a red band.
  c.Fill(EllipsePath({100, 66}, 30, 5, 28), Paint::Solid(pal::kInk, 0.25f));  // its shade on the brow
  Contour brim = EllipsePath({100, 60}, 50, 11, 48);
  c.FillOutlined(brim, Paint::Linear({60, 50}, {140, 72}, Lighter(pal::kSand, 0.3f), Darker(pal::kSand, 0.15f)), kOutline, pal::kInk);
  for (float k : {0.55f, 0.8f}) c.Stroke(ArcPath({100, 60}, 50 * k, 11 * k, 0.05f * kPi, 0.95f * kPi, 16), 0.8f, Paint::Solid(pal::kEarth, 0.6f));
  Contour dome = ArcPath({100, 58}, 24, 24, kPi, 2 * kPi, 20);
  Append(dome, ArcPath({100, 58}, 24, 5, 0, kPi, 12));
  c.FillOutlined(dome, Paint::Shaded({100, 46}, 24, pal::kSand), kOutline, pal::kInk);
  Contour band = ArcPath({100, 52}, 23.6f, 4, 0, kPi, 12);
  Append(band, ArcPath({100, 57}, 24, 5, kPi, 0, 12));
  c.Fill(band, Paint::Solid(pal::kRed));
  for (int i = 0; i < 5; ++i) {
    float x = 84 + 8 * float(i);
    c.Stroke({{x, 36 + std::abs(x - 100) * 0.3f}, {x + 1, 50}}, 0.7f, Paint::Solid(pal::kEarth, 0.5f));
  }
  CounterInFront(c);
  props::Carrots(c, {116, 158}, 30);
  HandOnCounter(c, 70, kTanned);
  HandOnCounter(c, 132, kTanned);
}

// A woman with long hair and an apron, her shopping basket on the counter.
void BasketWoman(Canvas& c) {
  const Rgb hair = Mix(pal::kRed, pal::kWoodDark, 0.55f);
  const Rgb dress = pal::kPurple;
  const Pt head{104, 76};
  // Long hair falling behind the shoulders.
  Contour back = BezierPath({80, 70}, {70, 110}, {74, 120}, {78, 128}, 10);
  Append(back, BezierPath({130, 128}, {134, 120}, {138, 110}, {128, 70}, 10));
  Append(back, ArcPath(head, 26, 28, 2 * kPi, kPi, 16));
  c.FillOutlined(back, Paint::Shaded({100, 80}, 40, Darker(hair, 0.1f)), kOutline, pal::kInk);
  Torso(c, 104, 108, 44, dress);
  // Apron with a frill over the dress.
  Contour apron = {{84, 122}, {124, 122}, {128, 160}, {80, 160}};
  c.FillOutlined(apron, Paint::Shaded({100, 130}, 30, pal::kCream), kOutline, pal::kInk);
  for (float side : {-1.0f, 1.0f}) InkedLine(c, {{104 + side * 20, 122}, {104 + side * 14, 106}}, 3, Paint::Solid(pal::kCream), 0.9f);
  Neck(c, {104, 92}, 6, 16, pal::kSkin);
  Contour collar = {{92, 106}, {104, 116}, {116, 106}, {116, 110}, {104, 121}, {92, 110}};
  c.FillOutlined(collar, Paint::Solid(pal::kCloud), kOutline * 0.8f, pal::kInk);
  // Her right arm holds the basket's handle; the left rests on the counter.
  InkedLine(c, BezierPath({64, 116}, {58, 128}, {58, 112}, {70, 106}, 8), 14, Paint::Shaded({60, 116}, 22, dress));
  SleeveToCounter(c, {146, 116}, 140, dress);
  Head(c, head, 19, 21, pal::kSkin);
  // Side-swept fringe with a ribbon.
  Contour fringe = ArcPath(head, 21, 23, kPi * 0.95f, kPi * 2.02f, 18);
  Append(fringe, BezierPath({head.x + 20, head.y - 2}, {head.x + 8, head.y - 14}, {head.x - 8, head.y - 4}, {head.x - 20, head.y + 4}, 10));
  c.FillOutlined(fringe, Paint::Shaded({head.x - 4, head.y - 14}, 22, hair), kOutline, pal::kInk);
  Pt bow{122, 60};
  for (float side : {-1.0f, 1.0f})
    c.FillOutlined({bow, {bow.x + side * 9, bow.y - 6}, {bow.x + side * 9, bow.y + 5}}, Paint::Solid(pal::kGold), kOutline * 0.8f, pal::kInk);
  c.FillOutlined(EllipsePath(bow, 2.5f, 2.5f, 10), Paint::Solid(Darker(pal::kGold, 0.2f)), kOutline * 0.8f, pal::kInk);
  DrawEyes(c, {104, 79}, 17, 3.3f, Eyes::Round);
  for (float side : {-1.0f, 1.0f})  // lashes
    c.Stroke({{104 + side * 11.5f, 76}, {104 + side * 14, 74}}, 1.0f, Paint::Solid(pal::kInk));
  Nose(c, {104, 86}, 3, pal::kSkin);
  DrawMouth(c, {104, 92}, 10, Mouth::Smile);
  Cheeks(c, {104, 87}, 27, 3.5f);
  for (float side : {-1.0f, 1.0f})
    c.FillOutlined(EllipsePath({104 + side * 19.5f, 88}, 1.6f, 1.6f, 8), Paint::Solid(pal::kGold), 0.7f, pal::kInk);
  CounterInFront(c);
  props::Basket(c, {70, 156}, 52, 24, 100);
  Hand(c, {70, 103}, 7, pal::kSkin, 0.3f);
  HandOnCounter(c, 140, pal::kSkin);
}

// An old man with a white beard, leaning on his walking stick.
void OldMan(Canvas& c) {
  const Rgb robe = pal::kEarth;
  const Pt head{98, 76};
  Torso(c, 98, 108, 44, robe);
  // A shawl over the shoulders.
  Contour shawl = TorsoPath(98, 106, 46);
  shawl[0] = {50, 132};
  shawl.back() = {146, 132};
  shawl.push_back({98, 146});
  c.FillOutlined(shawl, Paint::Shaded({98, 112}, 48, Mix(pal::kLeafDark, pal::kStone, 0.4f)), kOutline, pal::kInk);
  Neck(c, {98, 92}, 6, 14, pal::kSkin);
  SleeveToCounter(c, {56, 118}, 68, robe);
  InkedLine(c, BezierPath({140, 118}, {150, 126}, {150, 122}, {142, 112}, 8), 14, Paint::Shaded({142, 118}, 20, robe));
  props::Cane(c, {146, 100}, {150, 160});
  Head(c, head, 19, 21, pal::kSkin);
  // Bald on top with white tufts over the ears.
  for (float side : {-1.0f, 1.0f}) {
    Shape tuft;
    for (int i = 0; i < 3; ++i) tuft.push_back(EllipsePath({head.x + side * (17 + 2 * float(i)), head.y - 6 + 6 * float(i)}, 5, 5, 14));
    FillUnion(c, tuft, Paint::Shaded({head.x + side * 18, head.y - 6}, 8, kWhiteHair));
  }
  c.Stroke(ArcPath({head.x - 4, head.y - 12}, 8, 5, 1.1f * kPi, 1.6f * kPi, 6), 1.6f, Paint::Solid(pal::kCloud, 0.8f));
  // Wrinkles, bushy brows, small kind eyes, round spectacles.
  for (float dy : {0.0f, 3.0f}) c.Stroke(ArcPath({head.x, head.y - 13 + dy}, 7, 2, 1.15f * kPi, 1.85f * kPi, 6), 0.7f, Paint::Solid(Darker(pal::kSkin, 0.35f)));
  DrawEyes(c, {98, 78}, 17, 3.0f, Eyes::Happy);
  for (float side : {-1.0f, 1.0f}) {
    c.Stroke(EllipsePath({98 + side * 8.5f, 78}, 6, 5.5f, 20), 1.1f, Paint::Solid(pal::kGold), true);
    Shape brow = {EllipsePath({98 + side * 7, 71}, 5.5f, 2.6f, 14), EllipsePath({98 + side * 11, 70.5f}, 3.5f, 2.2f, 12)};
    FillUnion(c, brow, Paint::Solid(kWhiteHair), 0.8f);
  }
  c.Stroke({{95, 78}, {101, 78}}, 1.0f, Paint::Solid(pal::kGold));
  // A long beard and a drooping moustache.
  Contour beard = BezierPath({head.x - 17, head.y + 2}, {head.x - 22, head.y + 30}, {head.x - 6, head.y + 42}, {head.x + 2, head.y + 54}, 14);
  Append(beard, BezierPath({head.x + 2, head.y + 54}, {head.x + 6, head.y + 40}, {head.x + 22, head.y + 30}, {head.x + 17, head.y + 2}, 14));
  Append(beard, BezierPath({head.x + 17, head.y + 2}, {head.x + 10, head.y + 16}, {head.x - 10, head.y + 16}, {head.x - 17, head.y + 2}, 10));
  c.FillOutlined(beard, Paint::Shaded({head.x, head.y + 18}, 26, kWhiteHair), kOutline, pal::kInk);
  for (float k : {-8.0f, 0.0f, 8.0f})
    c.Stroke(BezierPath({head.x + k, head.y + 20}, {head.x + k * 1.1f, head.y + 28}, {head.x + k * 0.7f, head.y + 36}, {head.x + k * 0.4f, head.y + 42}, 8),
             0.8f, Paint::Solid(pal::kStone, 0.8f));
  Nose(c, {98, 87}, 4.5f, pal::kSkin);
  Shape moustache = {EllipsePath({92, 92}, 7, 3.2f, 16), EllipsePath({104, 92}, 7, 3.2f, 16)};
  FillUnion(c, moustache, Paint::Shaded({95, 90}, 8, kWhiteHair), 0.9f);
  CounterInFront(c);
  HandOnCounter(c, 68, pal::kSkin);
  Hand(c, {143, 106}, 7, pal::kSkin, -0.4f);
}

// A young traveller with a big pack and a bedroll, cheerful and dusty.
void Traveller(Canvas& c) {
  const Rgb tunic = pal::kWater;
  const Rgb hair = Mix(pal::kGold, pal::kWood, 0.35f);
  const Pt head{100, 78};
  // The pack behind him, with the bedroll strapped on top.
  c.FillOutlined(RoundedRectPath(48, 70, 104, 90, 14), Paint::Shaded({84, 90}, 70, pal::kEarth), kOutline, pal::kInk);
  c.FillOutlined(RoundedRectPath(40, 56, 120, 18, 9), Paint::Linear({0, 56}, {0, 74}, Lighter(pal::kRed, 0.2f), Darker(pal::kRed, 0.25f)),
                 kOutline, pal::kInk);
  for (float x : {42.0f, 158.0f}) c.Stroke(EllipsePath({x + (x < 100 ? 3.0f : -3.0f), 65}, 3, 7, 12), 0.9f, Paint::Solid(Darker(pal::kRed, 0.4f)), true);
  for (float x : {62.0f, 138.0f}) c.FillOutlined(RectPath(x - 3, 55, 6, 20), Paint::Solid(pal::kWoodDark), 0.9f, pal::kInk);
  Torso(c, 100, 108, 44, tunic);
  // The pack's straps over the chest, with a buckle.
  for (float side : {-1.0f, 1.0f})
    InkedLine(c, {{100 + side * 30, 106}, {100 + side * 26, 130}, {100 + side * 28, 152}}, 6, Paint::Solid(pal::kWoodDark), 1.0f);
  c.FillOutlined(RoundedRectPath(67, 124, 8, 7, 1.5f), Paint::Solid(pal::kGold), 0.9f, pal::kInk);
  Neck(c, {100, 92}, 6, 14, pal::kSkin);
  // A scarf round the neck, its end blowing out to one side.
  c.FillOutlined(RoundedRectPath(82, 100, 36, 10, 5), Paint::Shaded({94, 102}, 18, pal::kGold), kOutline, pal::kInk);
  c.FillOutlined({{112, 104}, {126, 112}, {130, 122}, {118, 118}, {108, 109}}, Paint::Solid(Darker(pal::kGold, 0.1f)), kOutline, pal::kInk);
  SleeveToCounter(c, {58, 116}, 72, tunic);
  // A thumb up beside the face.
  InkedLine(c, BezierPath({142, 118}, {156, 126}, {160, 112}, {152, 100}, 8), 13, Paint::Shaded({148, 112}, 20, tunic));
  Head(c, head, 19, 21, pal::kSkin);
  // Spiky hair under a headband.
  Contour spikes = ArcPath(head, 20, 22, kPi * 0.98f, kPi * 1.0f, 1);
  const Pt tips[] = {{76, 66}, {80, 52}, {88, 58}, {94, 46}, {102, 56}, {110, 46}, {114, 58}, {124, 54}, {122, 68}};
  for (Pt t : tips) spikes.push_back(t);
  spikes.push_back({head.x + 19, head.y - 4});
  Append(spikes, BezierPath({head.x + 19, head.y - 4}, {head.x + 6, head.y - 12}, {head.x - 8, head.y - 8}, {head.x - 20, head.y}, 8));
  c.FillOutlined(spikes, Paint::Shaded({head.x - 4, head.y - 20}, 22, hair), kOutline, pal::kInk);
  Contour band = ArcPath({head.x, head.y + 6}, 20.5f, 20, kPi * 1.12f, kPi * 1.88f, 14);
  Append(band, ArcPath({head.x, head.y + 11}, 20.5f, 20, kPi * 1.88f, kPi * 1.12f, 14));
  c.FillOutlined(band, Paint::Solid(pal::kRed), kOutline * 0.8f, pal::kInk);
  DrawEyes(c, {100, 80}, 17, 3.2f, Eyes::Round);
  Brows(c, {100, 73.5f}, 17, 6, -0.3f, Darker(hair, 0.4f), 1.6f);
  Nose(c, {100, 87}, 3.5f, pal::kSkin);
  DrawMouth(c, {101, 93}, 11, Mouth::Open);
  Cheeks(c, {100, 88}, 27, 3.5f);
  c.Fill(EllipsePath({84, 92}, 2.2f, 1.2f, 8), Paint::Solid(pal::kEarth, 0.5f));  // a smudge of road dust
  CounterInFront(c);
  HandOnCounter(c, 72, pal::kSkin);
  // Thumb up: a fist with the thumb standing.
  InkedLine(c, {{149, 96}, {149, 86}}, 4.5f, Paint::Solid(pal::kSkin), kOutline);
  Hand(c, {152, 100}, 7.5f, pal::kSkin, kPi / 2);
}

// ---- The special customers ----------------------------------------------

// A student in a high-collared uniform and peaked cap, showing a student card.
void Student(Canvas& c) {
  const Rgb uniform = Lighter(pal::kNight, 0.12f);
  const Pt head{100, 80};
  Torso(c, 100, 110, 44, uniform);
  for (int i = 0; i < 3; ++i) {
    Pt b{100, 122 + 13 * float(i)};
    c.FillOutlined(EllipsePath(b, 2.6f, 2.6f, 12), Paint::Shaded(b, 2.6f, pal::kGold), 0.8f, pal::kInk);
  }
  Neck(c, {100, 94}, 6, 14, pal::kSkin);
  // The standing collar with its white lining.
  c.FillOutlined(RoundedRectPath(86, 104, 28, 10, 3), Paint::Solid(Darker(uniform, 0.2f)), kOutline, pal::kInk);
  c.Stroke({{88, 105}, {112, 105}}, 1.2f, Paint::Solid(pal::kCloud));
  SleeveToCounter(c, {58, 118}, 72, uniform);
  InkedLine(c, BezierPath({144, 118}, {154, 134}, {146, 140}, {132, 130}, 10), 14, Paint::Shaded({146, 124}, 22, uniform));
  Head(c, head, 19, 21, pal::kSkin);
  HairCap(c, head, 19, 21, pal::kInk, 0.35f);
  DrawEyes(c, {100, 82}, 17, 3.2f, Eyes::Round);
  Brows(c, {100, 75.5f}, 17, 6, 0.2f, pal::kInk, 1.7f);
  Nose(c, {100, 89}, 3.5f, pal::kSkin);
  DrawMouth(c, {100, 95}, 10, Mouth::Smile);
  Cheeks(c, {100, 90}, 27, 3.5f);
  // The cap: a flat black crown, a band and a shiny peak with a gold badge.
  Contour crown = ArcPath({100, 60}, 25, 7, kPi, 2 * kPi, 16);
  Append(crown, ArcPath({100, 66}, 21, 5, 0, kPi, 12));
  c.FillOutlined(crown, Paint::Linear({80, 52}, {120, 66}, Lighter(pal::kInk, 0.2f), pal::kInk), kOutline, Darker(pal::kInk, 0.5f));
  c.FillOutlined(RectPath(79, 60, 42, 7), Paint::Solid(Lighter(pal::kInk, 0.1f)), kOutline, Darker(pal::kInk, 0.5f));
  Contour peak = ArcPath({100, 66}, 22, 8, 0, kPi, 14);
  c.FillOutlined(peak, Paint::Linear({0, 66}, {0, 74}, Lighter(pal::kInk, 0.25f), pal::kInk), kOutline, Darker(pal::kInk, 0.5f));
  c.Stroke(ArcPath({100, 66}, 17, 5, 0.6f * kPi, 0.85f * kPi, 6), 1.0f, Paint::Solid(pal::kCloud, 0.6f));
  c.FillOutlined({{100, 56}, {104, 60}, {100, 64}, {96, 60}}, Paint::Solid(pal::kGold), 0.8f, pal::kInk);
  CounterInFront(c);
  HandOnCounter(c, 72, pal::kSkin);
  props::StudentCard(c, {146, 116}, 40, -0.12f);
  Hand(c, {130, 126}, 7.5f, pal::kSkin, -0.3f);
  InkedLine(c, {{131, 120}, {135, 114}}, 4, Paint::Solid(pal::kSkin), kOutline);  // the thumb on the card
}

// A huge round eater with a topknot, his giant bowl empty, chopsticks ready.
void BigEater(Canvas& c) {
  const Rgb skin = Mix(pal::kSkin, pal::kDusk, 0.15f);
  const Pt head{100, 64};
  // A body as wide as the picture.
  Contour body = TorsoPath(100, 88, 92);
  c.FillOutlined(body, Paint::Shaded({96, 130}, 90, skin), kOutline, pal::kInk);
  for (float side : {-1.0f, 1.0f})  // the chest
    c.Stroke(ArcPath({100 + side * 24, 106}, 20, 10, side < 0 ? 0.1f * kPi : 0.4f * kPi, side < 0 ? 0.6f * kPi : 0.9f * kPi, 8), 1.1f,
             Paint::Solid(Darker(skin, 0.35f)));
  c.Stroke(ArcPath({100, 110}, 44, 30, 0.15f * kPi, 0.85f * kPi, 14), 1.1f, Paint::Solid(Darker(skin, 0.3f)));
  // Thick arms: one round the bowl, one up with the chopsticks.
  InkedLine(c, BezierPath({26, 110}, {14, 130}, {26, 146}, {46, 140}, 10), 26, Paint::Shaded({26, 120}, 30, skin));
  InkedLine(c, BezierPath({172, 108}, {190, 120}, {184, 110}, {170, 96}, 10), 24, Paint::Shaded({176, 106}, 28, skin));
  // Head with a double chin and the topknot.
  c.FillOutlined(EllipsePath({100, 84}, 20, 8, 24), Paint::Solid(Darker(skin, 0.1f)), kOutline, pal::kInk);
  Head(c, head, 25, 22, skin);
  Contour knot = {{96, 44}, {88, 34}, {100, 38}, {112, 34}, {104, 44}};
  c.FillOutlined(knot, Paint::Solid(pal::kInk), kOutline, pal::kInk);
  HairCap(c, head, 25, 22, pal::kInk, 0.0f);
  c.Stroke(ArcPath({92, 50}, 7, 3, 1.1f * kPi, 1.6f * kPi, 6), 1.2f, Paint::Solid(pal::kStoneDark, 0.9f));
  DrawEyes(c, {100, 66}, 20, 3.2f, Eyes::Happy);
  Nose(c, {100, 72}, 4, skin);
  DrawMouth(c, {100, 78}, 11, Mouth::Open);
  Cheeks(c, {100, 73}, 34, 5);
  c.FillOutlined(EllipsePath({106, 86}, 1.6f, 2.4f, 10), Paint::Solid(pal::kWaterLight), 0.6f, pal::kInk);  // drool
  CounterInFront(c);
  props::Bowl(c, {98, 112}, 52, 38);
  Hand(c, {46, 134}, 10, skin, 0.6f);
  props::Chopsticks(c, {170, 92}, {150, 48});
  Hand(c, {170, 94}, 10, skin, -0.6f);
}

// A hooded figure: no face, only two points of light, and a sealed slip.
void Hooded(Canvas& c) {
  const Rgb cloak = Mix(pal::kPurple, pal::kNight, 0.45f);
  const Rgb glove = Mix(pal::kStoneDark, pal::kPurple, 0.3f);
  Torso(c, 100, 108, 50, cloak);
  c.FillOutlined(EllipsePath({100, 112}, 5, 5, 16), Paint::Shaded({100, 112}, 5, pal::kGold), kOutline, pal::kInk);
  for (float side : {-1.0f, 1.0f}) c.Stroke({{100 + side * 5, 112}, {100 + side * 18, 106}}, 1.0f, Paint::Solid(pal::kGold));
  SleeveToCounter(c, {54, 118}, 68, cloak);
  InkedLine(c, BezierPath({148, 118}, {156, 134}, {142, 138}, {124, 130}, 10), 16, Paint::Shaded({146, 124}, 24, cloak));
  // The hood: a peak above, falling to the shoulders, a dark opening.
  Contour hood = BezierPath({58, 116}, {62, 80}, {70, 40}, {106, 30}, 14);
  Append(hood, BezierPath({106, 30}, {130, 44}, {140, 80}, {142, 116}, 14));
  Append(hood, BezierPath({142, 116}, {120, 108}, {80, 108}, {58, 116}, 10));
  c.FillOutlined(hood, Paint::Shaded({92, 70}, 48, cloak), kOutline, pal::kInk);
  Contour face = EllipsePath({100, 80}, 20, 24, 40);
  c.Fill(EllipsePath({100, 81}, 22.5f, 26.5f, 40), Paint::Solid(Darker(cloak, 0.35f)));
  c.Fill(face, Paint::Radial({100, 86}, 26, Darker(pal::kNight, 0.6f), Darker(cloak, 0.5f)));
  c.Stroke(ArcPath({100, 81}, 22, 26, 1.05f * kPi, 1.5f * kPi, 10), 1.2f, Paint::Solid(Lighter(cloak, 0.25f), 0.8f));
  for (float side : {-1.0f, 1.0f}) {
    Pt e{100 + side * 8, 82};
    Glow(c, e, 2.0f, pal::kGold, pal::kGold, 7);
    c.Fill(EllipsePath(e, 2.6f, 1.2f, 12), Paint::Solid(Lighter(pal::kGold, 0.5f)));
  }
  CounterInFront(c);
  HandOnCounter(c, 68, glove);
  props::CoveredSlip(c, {114, 128}, 38);
  Hand(c, {126, 130}, 8, glove, -0.5f);
}

// A jester: a face painted white, a red nose, a huge grin, green puffs of hair
// and a chequered suit under a ruffled collar.
void Jester(Canvas& c) {
  const Rgb paint = Mix(pal::kSnow, pal::kSkin, 0.25f);
  const Pt head{100, 78};
  Torso(c, 100, 110, 46, pal::kRed);
  // Diamonds of gold over the red suit.
  for (int row = 0; row < 3; ++row) {
    for (int col = -2; col <= 2; ++col) {
      float x = 100 + 17 * float(col) + (row % 2 ? 8.5f : 0), y = 124 + 13 * float(row);
      if (std::abs(x - 100) > 34 + 4 * float(row)) continue;
      c.FillOutlined({{x, y - 6.5f}, {x + 8.5f, y}, {x, y + 6.5f}, {x - 8.5f, y}}, Paint::Solid(pal::kGold), 0.8f, pal::kInk);
    }
  }
  c.Stroke(TorsoPath(100, 110, 46), kOutline, Paint::Solid(pal::kInk), true);
  SleeveToCounter(c, {56, 118}, 70, pal::kGold);
  SleeveToCounter(c, {144, 118}, 130, pal::kPurple);
  // Ruffled collar.
  Shape ruff;
  for (int i = 0; i < 9; ++i) {
    float a = kPi * (0.05f + 0.9f * float(i) / 8);
    ruff.push_back(EllipsePath({100 + 30 * std::cos(a), 104 + 7 * std::sin(a)}, 7, 6, 16));
  }
  FillUnion(c, ruff, Paint::Shaded({92, 104}, 30, pal::kCloud));
  for (const Contour& r : ruff) c.Stroke(ArcPath(r[0] + Pt{-7, 0}, 3, 3, 0.2f * kPi, 0.8f * kPi, 5), 0.7f, Paint::Solid(pal::kStone));
  // Green puffs of hair sticking out at the sides and a curl on top.
  for (float side : {-1.0f, 1.0f}) {
    Shape puff = {EllipsePath({100 + side * 26, 62}, 11, 10, 20), EllipsePath({100 + side * 32, 74}, 10, 10, 20),
                  EllipsePath({100 + side * 22, 54}, 8, 7, 16), EllipsePath({100 + side * 28, 86}, 7, 7, 16)};
    FillUnion(c, puff, Paint::Shaded({100 + side * 26, 64}, 18, pal::kLeafLight));
  }
  Head(c, head, 19, 22, paint, false);
  InkedLine(c, BezierPath({100, 58}, {96, 42}, {112, 38}, {110, 48}, 12), 4, Paint::Solid(pal::kLeafLight), 1.0f);
  // Diamonds painted over the eyes, then the eyes.
  for (float side : {-1.0f, 1.0f})
    c.Fill({{100 + side * 9, 70}, {100 + side * 13, 78}, {100 + side * 9, 86}, {100 + side * 5, 78}}, Paint::Solid(pal::kPurple, 0.8f));
  DrawEyes(c, {100, 78}, 18, 3.0f, Eyes::Happy);
  Brows(c, {100, 68}, 18, 6, -1.8f, pal::kInk, 1.4f);
  DrawMouth(c, {100, 92}, 28, Mouth::Grin);
  Pt nose{100, 85};
  c.FillOutlined(EllipsePath(nose, 4.5f, 4.5f, 18), Paint::Shaded(nose, 4.5f, pal::kRed), kOutline, pal::kInk);
  Cheeks(c, {100, 88}, 32, 3.5f);
  CounterInFront(c);
  HandOnCounter(c, 70, pal::kCloud);
  HandOnCounter(c, 130, pal::kCloud);
}

// A customer behind a tall, uneven stack of crates bound for the counter.
void CrateCarrier(Canvas& c) {
  const Rgb shirt = pal::kLeaf;
  const Pt head{150, 74};
  Torso(c, 136, 104, 42, shirt);
  InkedLine(c, BezierPath({172, 116}, {180, 130}, {150, 124}, {128, 114}, 10), 14, Paint::Shaded({170, 118}, 24, shirt));
  Neck(c, {150, 88}, 6, 16, pal::kSkin);
  Head(c, head, 18, 20, pal::kSkin);
  // Hair under a knotted kerchief.
  Contour kerchief = ArcPath(head, 19.5f, 21.5f, kPi * 1.02f, kPi * 1.98f, 16);
  Append(kerchief, BezierPath({head.x + 19, head.y - 4}, {head.x + 6, head.y - 10}, {head.x - 6, head.y - 10}, {head.x - 19, head.y - 4}, 8));
  c.FillOutlined(kerchief, Paint::Shaded({head.x - 4, head.y - 12}, 20, pal::kWater), kOutline, pal::kInk);
  c.FillOutlined({{168, 64}, {180, 58}, {178, 70}}, Paint::Solid(Darker(pal::kWater, 0.15f)), kOutline * 0.8f, pal::kInk);
  for (Pt d : {Pt{135, 66}, Pt{164, 60}, Pt{142, 56}}) c.Fill(EllipsePath(d, 1.4f, 1.4f, 8), Paint::Solid(pal::kCloud));
  DrawEyes(c, {146, 76}, 16, 3.0f, Eyes::Round);
  Brows(c, {146, 70}, 16, 5, -1.2f, pal::kWoodDark, 1.4f);
  Nose(c, {146, 83}, 3.5f, pal::kSkin);
  DrawMouth(c, {147, 89}, 8, Mouth::Open);
  // Drops of sweat.
  for (Pt d : {Pt{170, 72}, Pt{126, 80}}) {
    Contour drop = {{d.x, d.y - 5}};
    Append(drop, ArcPath({d.x, d.y}, 2.5f, 2.5f, -0.1f * kPi, 1.1f * kPi, 8));
    c.FillOutlined(drop, Paint::Solid(pal::kWaterLight), 0.8f, pal::kInk);
  }
  CounterInFront(c);
  // The stack, each crate a little off the one below.
  const float offsets[] = {0, 4, -3, 6, 1};
  for (int i = 0; i < 5; ++i) {
    float w = 78 - 2 * float(i), h = 25;
    props::Crate(c, 40 + offsets[i] + float(i), 150 - h * float(i + 1), w, h, 900 + std::uint32_t(i));
  }
  Hand(c, {40, 110}, 8, pal::kSkin, 1.4f);
  Hand(c, {122, 112}, 8, pal::kSkin, -1.4f);
}

// A hero in shining armour, cape behind, a sword's hilt over one shoulder.
void Hero(Canvas& c) {
  const Rgb steel = Mix(pal::kStoneLight, pal::kSkyLow, 0.4f);
  const Rgb hair = Mix(pal::kWoodDark, pal::kRed, 0.25f);
  const Pt head{100, 76};
  // The cape, then the sword's hilt above the left shoulder.
  Contour cape = {{56, 104}, {144, 104}, {186, 210}, {14, 210}};
  c.FillOutlined(cape, Paint::Shaded({80, 120}, 80, pal::kRed), kOutline, pal::kInk);
  InkedLine(c, {{62, 108}, {46, 68}}, 8, Paint::Solid(Darker(pal::kStoneLight, 0.2f)));  // the blade's root
  InkedLine(c, {{54, 88}, {44, 66}}, 6, Paint::Solid(pal::kWoodDark));
  for (float t : {0.3f, 0.55f, 0.8f}) {
    Pt p = Lerp({54, 88}, {44, 66}, t);
    c.Stroke({p + Pt{-3, 0}, p + Pt{3, -2}}, 0.8f, Paint::Solid(pal::kWoodLight));
  }
  InkedLine(c, {{44, 96}, {68, 84}}, 5, Paint::Linear({44, 84}, {68, 96}, Lighter(pal::kGold, 0.3f), pal::kGold));
  Pt pommel{43, 63};
  c.FillOutlined(EllipsePath(pommel, 4.5f, 4.5f, 16), Paint::Shaded(pommel, 4.5f, pal::kWater), kOutline, pal::kInk);
  // Breastplate with a ridge and gold trim.
  Torso(c, 100, 108, 44, steel);
  c.Stroke({{100, 118}, {100, 152}}, 1.2f, Paint::Solid(Darker(steel, 0.35f)));
  c.Stroke(ArcPath({100, 106}, 26, 16, 0.1f * kPi, 0.9f * kPi, 12), 2.5f, Paint::Solid(pal::kGold));
  c.Fill(EllipsePath({80, 128}, 9, 13, 20), Paint::Solid(pal::kCloud, 0.35f));
  Neck(c, {100, 92}, 7, 14, pal::kSkin);
  // Pauldrons.
  for (float side : {-1.0f, 1.0f}) {
    Pt s{100 + side * 42, 114};
    Contour dome = ArcPath(s, 20, 16, kPi, 2 * kPi, 16);
    Append(dome, ArcPath({s.x, s.y}, 20, 6, 0, kPi, 10));
    c.FillOutlined(dome, Paint::Shaded({s.x - 4, s.y - 6}, 20, steel), kOutline, pal::kInk);
    c.Stroke(ArcPath({s.x, s.y}, 20, 6, 0, kPi, 10), 2.0f, Paint::Solid(pal::kGold));
  }
  Head(c, head, 19, 21, pal::kSkin);
  // Spiky hair swept back, a gold circlet with a blue stone.
  Contour spikes = {{head.x - 20, head.y - 2}, {72, 56}, {84, 58}, {86, 44}, {98, 54}, {108, 42}, {112, 56}, {126, 52}, {120, 66}, {head.x + 20, head.y - 2}};
  Append(spikes, BezierPath({head.x + 20, head.y - 2}, {head.x + 8, head.y - 14}, {head.x - 8, head.y - 10}, {head.x - 20, head.y - 2}, 8));
  c.FillOutlined(spikes, Paint::Shaded({head.x - 4, head.y - 20}, 24, hair), kOutline, pal::kInk);
  c.Stroke(ArcPath({head.x, head.y + 4}, 20, 16, 1.1f * kPi, 1.9f * kPi, 14), 2.6f, Paint::Solid(pal::kGold));
  Pt gem{100, 63};
  c.FillOutlined({{gem.x, gem.y - 4}, {gem.x + 3, gem.y}, {gem.x, gem.y + 4}, {gem.x - 3, gem.y}}, Paint::Solid(pal::kWater), 0.8f, pal::kInk);
  DrawEyes(c, {100, 80}, 17, 3.2f, Eyes::Stern);
  Brows(c, {100, 74}, 17, 7, 2.2f, Darker(hair, 0.3f), 2.2f);
  Nose(c, {100, 87}, 3.5f, pal::kSkin);
  DrawMouth(c, {100, 93}, 10, Mouth::Flat);
  CounterInFront(c);
  HandOnCounter(c, 70, steel);
  HandOnCounter(c, 130, steel);
  for (Pt s : {Pt{78, 124}, Pt{132, 106}, Pt{40, 60}}) props::Sparkle(c, s, 5);
}

// A customer drawn over the shop, the counter in front of them.
void AtTheCounter(Canvas& c, void (*customer)(Canvas&), float dim = 0.3f) {
  ShopBehind(c, dim);
  customer(c);
}

}  // namespace

void DrawKyaku(Canvas& c) { AtTheCounter(c, Farmer); }
void DrawKyaku1(Canvas& c) { AtTheCounter(c, BasketWoman); }
void DrawKyaku2(Canvas& c) { AtTheCounter(c, OldMan); }
void DrawKyaku3(Canvas& c) { AtTheCounter(c, Traveller); }
void DrawGaku(Canvas& c) { AtTheCounter(c, Student); }
void DrawOomori(Canvas& c) { AtTheCounter(c, BigEater); }
void DrawPass(Canvas& c) { AtTheCounter(c, Hooded, 0.5f); }
void DrawZunbara(Canvas& c) { AtTheCounter(c, Jester); }
void DrawSara(Canvas& c) { AtTheCounter(c, CrateCarrier); }
void DrawYusya(Canvas& c) { AtTheCounter(c, Hero); }

}  // namespace artgen
