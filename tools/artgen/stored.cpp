// The pictures stored with the window: the shop front, the bodyguard, the
// stand-in monster, game over and the title.
#include <cmath>
#include <limits>

#include "lettering.h"
#include "palette.h"
#include "parts.h"
#include "pictures.h"
#include "rng.h"
#include "shop_things.h"

namespace artgen {

namespace {

constexpr char kTitle[] = "ルピナート";
// The same name for the games in a language that does not read katakana.
constexpr char kLatinTitle[] = "LUPINART";

// The shop's face on the street, 200 px wide at scale 1, standing on `ground`.
// `boarded` nails planks over the door and window (after the shop has failed).
void ShopFacade(Canvas& c, float x0, float ground, float s, bool boarded, Rgb light) {
  auto P = [&](float x, float y) { return Pt{x0 + x * s, ground - (200 - y) * s}; };
  auto R = [&](float x, float y, float w, float h) { return RectPath(x0 + x * s, ground - (200 - y) * s, w * s, h * s); };
  // Walls of plaster and timber, a roof above.
  c.FillOutlined(R(14, 50, 172, 150), Paint::Linear(P(14, 50), P(186, 200), pal::kCream, Darker(pal::kCream, 0.25f)), kOutline, pal::kInk);
  for (float x : {14.0f, 100.0f, 186.0f}) c.FillOutlined(R(x - 4, 50, 8, 150), Paint::Solid(pal::kWoodDark), kOutline, pal::kInk);
  c.FillOutlined(R(14, 96, 172, 6), Paint::Solid(pal::kWoodDark), kOutline, pal::kInk);
  c.FillOutlined({P(0, 54), P(100, 8), P(200, 54)}, Paint::Linear(P(40, 10), P(160, 54), pal::kRed, Darker(pal::kRed, 0.35f)), kOutline, pal::kInk);
  for (int i = 1; i < 4; ++i) {
    float t = float(i) / 4;
    c.Stroke({Lerp(P(0, 54), P(100, 8), t), Lerp(P(200, 54), P(100, 8), t)}, 0.7f, Paint::Solid(pal::kInk, 0.5f));
  }
  // The door, arched, with a small window.
  Contour door = RoundedRectPath(x0 + 112 * s, ground - 86 * s, 56 * s, 86 * s, 22 * s);
  c.FillOutlined(door, Paint::Linear(P(112, 0), P(168, 0), pal::kWoodLight, pal::kWoodDark), kOutline, pal::kInk);
  for (float x : {126.0f, 140.0f, 154.0f}) c.Stroke({P(x, 124), P(x, 199)}, 0.8f, Paint::Solid(pal::kWoodDark));
  c.FillOutlined(EllipsePath(P(140, 134), 9 * s, 9 * s, 24), Paint::Solid(light), kOutline, pal::kInk);
  c.FillOutlined(EllipsePath(P(160, 166), 2.5f * s, 2.5f * s, 12), Paint::Solid(pal::kGold), kOutline * 0.6f, pal::kInk);
  // The shop window with potions on display.
  c.FillOutlined(R(28, 120, 60, 46), Paint::Solid(light), kOutline, pal::kInk);
  if (!boarded)
    for (int i = 0; i < 3; ++i) Potion(c, P(40 + 18 * float(i), 160), s, i == 1 ? pal::kWater : pal::kRed);
  c.Stroke({P(58, 120), P(58, 166)}, 1.6f * s, Paint::Solid(pal::kWoodDark));
  c.FillOutlined(R(24, 166, 68, 5), Paint::Solid(pal::kWood), kOutline, pal::kInk);
  // The hanging sign: a potion on a board.
  c.Stroke({P(100, 60), P(100, 66)}, 1.6f * s, Paint::Solid(pal::kInk));
  c.Stroke({P(84, 66), P(116, 66)}, 2 * s, Paint::Solid(pal::kInk));
  for (float x : {88.0f, 112.0f}) c.Stroke({P(x, 66), P(x, 72)}, 0.8f, Paint::Solid(pal::kInk));
  Contour sign = RoundedRectPath(x0 + 80 * s, ground - 128 * s, 40 * s, 24 * s, 4 * s);
  c.FillOutlined(sign, Paint::Linear(P(80, 72), P(80, 96), pal::kWoodLight, pal::kWood), kOutline, pal::kInk);
  Potion(c, P(100, 92), 0.95f * s, pal::kPurple);
  for (float dx : {-12.0f, 12.0f}) c.Fill(EllipsePath(P(100 + dx, 84), 1.6f * s, 1.6f * s, 10), Paint::Solid(pal::kGold));
  if (boarded) {
    Plank(c, {P(26, 126), P(90, 146), P(90, 154), P(26, 134)}, pal::kWoodLight, 600);
    Plank(c, {P(26, 150), P(90, 130), P(90, 138), P(26, 158)}, pal::kWoodLight, 601);
    Plank(c, {P(106, 140), P(174, 156), P(174, 166), P(106, 150)}, pal::kWoodLight, 602);
    Plank(c, {P(106, 172), P(174, 150), P(174, 160), P(106, 182)}, pal::kWoodLight, 603);
    Plank(c, {P(84, 86), P(118, 112), P(114, 116), P(80, 90)}, pal::kWood, 604);
  }
}

}  // namespace

// The shop's front door, seen from the street.
void DrawShopFront(Canvas& c) {
  Sky(c, pal::kSkyTop, pal::kSkyLow, 180);
  Cloud(c, {30, 20}, 14);
  c.Fill(RectPath(0, 180, 200, 20), Paint::Solid(pal::kStone));
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 12; ++i)
      c.FillOutlined(RoundedRectPath(float(i) * 18 - float(row % 2) * 9, 181 + float(row) * 7, 17, 6, 2.5f),
                     Paint::Solid(row % 2 ? pal::kStoneLight : Mix(pal::kStone, pal::kStoneLight, 0.5f)), 0.7f, pal::kStoneDark);
  ShopFacade(c, 0, 182, 1, false, Lighter(pal::kGold, 0.3f));
  Bush(c, {8, 184}, 26, 610);
}

// The bodyguard from behind, sword raised against what comes.
void DrawBodyguard(Canvas& c) {
  Sky(c, pal::kSkyTop, pal::kSkyLow, 70);
  Ridge(c, 74, 2, 1, pal::kLeaf, 620);
  // The raised sword arm first, behind the head.
  c.Stroke({{62, 62}, {70, 40}, {72, 26}}, 9, Paint::Solid(pal::kInk));
  c.Stroke({{62, 62}, {70, 40}, {72, 26}}, 6.6f, Paint::Solid(pal::kRed));
  c.FillOutlined(EllipsePath({72, 24}, 4, 4, 14), Paint::Shaded({72, 24}, 4, pal::kSkin), kOutline * 0.8f, pal::kInk);
  Sword(c, {88, 2}, {70, 28}, 1.0f);
  // Cape over the back.
  Contour cape = {{34, 60}, {66, 60}, {74, 104}, {26, 104}};
  c.FillOutlined(cape, Paint::Shaded({44, 72}, 34, pal::kRed), kOutline, pal::kInk);
  for (float x : {40.0f, 50.0f, 60.0f}) c.Stroke({{x, 64}, {x + (x - 50) * 0.3f, 102}}, 0.8f, Paint::Solid(Darker(pal::kRed, 0.4f)));
  // Shoulder plates and the back of the head.
  for (float x : {34.0f, 66.0f}) c.FillOutlined(EllipsePath({x, 60}, 9, 6, 20), Paint::Shaded({x, 60}, 9, pal::kStoneLight), kOutline, pal::kInk);
  c.FillOutlined(EllipsePath({50, 46}, 12, 13, 32), Paint::Shaded({50, 46}, 13, pal::kWoodDark), kOutline, pal::kInk);
  for (float dx : {-6.0f, 0.0f, 6.0f}) c.Stroke({{50 + dx, 36}, {50 + dx * 1.3f, 56}}, 0.8f, Paint::Solid(pal::kInk, 0.6f));
  // The other arm, lowered, holding a shield.
  c.FillOutlined(EllipsePath({26, 80}, 10, 12, 24), Paint::Shaded({26, 80}, 12, pal::kWood), kOutline, pal::kInk);
  c.FillOutlined(EllipsePath({26, 80}, 3, 3, 12), Paint::Solid(pal::kGold), kOutline * 0.6f, pal::kInk);
}

// A shadowy monster in the mist, until a real one is shown.
void DrawShadowMonster(Canvas& c) {
  c.FillAll(Paint::Linear({0, 0}, {0, 100}, Mix(pal::kPurple, pal::kNight, 0.6f), pal::kNight));
  Ridge(c, 80, 1.5f, 1, Darker(pal::kStoneDark, 0.4f), 630);
  Contour body = BezierPath({18, 84}, {14, 40}, {30, 16}, {50, 16}, 16);
  Append(body, BezierPath({50, 16}, {70, 16}, {86, 40}, {82, 84}, 16));
  for (int i = 0; i < 5; ++i) {
    float x = 82 - 16 * float(i);
    Append(body, {{x - 4, 90}, {x - 8, 84}});
  }
  c.FillOutlined(body, Paint::Radial({44, 34}, 60, Mix(pal::kPurple, pal::kInk, 0.5f), pal::kInk), kOutline, pal::kInk);
  for (float side : {-1.0f, 1.0f}) {
    Contour horn = {{50 + side * 14, 22}, {50 + side * 26, 4}, {50 + side * 20, 24}};
    c.FillOutlined(horn, Paint::Solid(Mix(pal::kPurple, pal::kInk, 0.6f)), kOutline, pal::kInk);
    Glow(c, {50 + side * 10, 40}, 3, pal::kGold, pal::kGold, 9);
  }
  c.Stroke({{40, 56}, {45, 60}, {50, 56}, {55, 60}, {60, 56}}, 1.2f, Paint::Solid(pal::kCream));
  for (int i = 0; i < 3; ++i)
    c.Fill(EllipsePath({float(i) * 45 + 5, 88}, 36, 7, 24), Paint::Solid(pal::kStoneLight, 0.25f));
}

// Game over: the shop boarded up at night.
void DrawGameOver(Canvas& c) {
  Sky(c, pal::kNight, Mix(pal::kNight, pal::kPurple, 0.6f), 330);
  Speckle(c, 0, 0, 400, 200, 70, 0.9f, pal::kCream, 0.85f, 640);
  Glow(c, {340, 120}, 20, pal::kCream, pal::kCloud, 70);
  c.Fill(EllipsePath({330, 114}, 18, 18, 40), Paint::Solid(Mix(pal::kNight, pal::kPurple, 0.2f)));  // a thin crescent
  c.Fill(RectPath(0, 340, 400, 60), Paint::Linear({0, 340}, {0, 400}, Darker(pal::kStone, 0.5f), Darker(pal::kStoneDark, 0.5f)));
  ShopFacade(c, 75, 344, 1.25f, true, Darker(pal::kNight, 0.3f));
  // Night falls over the whole front.
  c.Fill(RectPath(0, 0, 400, 400), Paint::Solid(pal::kNight, 0.35f));
  const LetterStyle style{.height = 46, .weight = 9, .top = Lighter(pal::kRed, 0.35f), .bottom = Darker(pal::kRed, 0.35f),
                          .outline = pal::kInk, .outlineWidth = 3, .shadow = pal::kInk, .shadowOffset = 4, .spacing = 0.1f};
  float w = MeasureLettering("GAME OVER", style);
  DrawLettering(c, "GAME OVER", {200 - w / 2, 30}, style);
}

namespace {

// The title: the game's name, in `lettering`, with a potion and a sword;
// lettered smaller where it is wider than `room`.
void DrawTitleIn(Canvas& c, std::string_view lettering, float room) {
  c.FillAll(Paint::Linear({0, 0}, {0, 100}, Mix(pal::kPurple, pal::kNight, 0.2f), pal::kNight));
  Speckle(c, 0, 0, 400, 100, 40, 0.8f, pal::kCream, 0.7f, 650);
  // A gold frame with corner diamonds.
  c.Stroke(RoundedRectPath(4, 4, 392, 92, 8), 2.4f, Paint::Solid(pal::kInk), true);
  c.Stroke(RoundedRectPath(4, 4, 392, 92, 8), 1.2f, Paint::Solid(pal::kGold), true);
  for (Pt p : {Pt{4, 50}, Pt{396, 50}, Pt{200, 4}, Pt{200, 96}})
    c.FillOutlined({{p.x, p.y - 5}, {p.x + 5, p.y}, {p.x, p.y + 5}, {p.x - 5, p.y}}, Paint::Solid(pal::kGold), kOutline, pal::kInk);
  // The potion on the left, the sword on the right.
  Glow(c, {38, 56}, 1, pal::kPurple, pal::kPurple, 34);
  Potion(c, {38, 86}, 3.3f, pal::kPurple);
  Sword(c, {384, 14}, {354, 88}, 1.3f);
  LetterStyle style{.height = 54, .weight = 7.5f, .top = Lighter(pal::kGold, 0.55f), .bottom = Darker(pal::kGold, 0.3f),
                    .outline = pal::kInk, .outlineWidth = 2.5f, .shadow = Darker(pal::kPurple, 0.5f),
                    .shadowOffset = 3, .spacing = 0.06f};
  float w = MeasureLettering(lettering, style);
  if (w > room) {
    const float full = style.height;
    style.height *= room / w;
    style.weight *= room / w;
    w = MeasureLettering(lettering, style);
    DrawLettering(c, lettering, {196 - w / 2, 23 + (full - style.height) / 2}, style);
    return;
  }
  DrawLettering(c, lettering, {196 - w / 2, 23}, style);
}

}  // namespace

void DrawTitle(Canvas& c) { DrawTitleIn(c, kTitle, std::numeric_limits<float>::max()); }
// Eight capitals are wider than five katakana: kept clear of the potion and
// the sword.
void DrawLatinTitle(Canvas& c) { DrawTitleIn(c, kLatinTitle, 270); }

}  // namespace artgen
