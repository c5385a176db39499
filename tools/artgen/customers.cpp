// The customers at the counter. Simple busts for now; each picture is already
// a complete scene (the shop behind, the counter in front).
#include "palette.h"
#include "parts.h"
#include "pictures.h"

namespace artgen {

namespace {

void ShopBehind(Canvas& c) {
  c.FillAll(Paint::Linear({0, 0}, {0, 200}, pal::kWoodLight, pal::kWoodDark));
  for (int i = 0; i < 2; ++i) {
    float y = 40 + 50 * float(i);
    c.FillOutlined(RectPath(-2, y, 204, 6), Paint::Solid(pal::kWood), kOutline, pal::kInk);
  }
}

void CustomerScene(Canvas& c, const Person& who) {
  ShopBehind(c);
  Bust(c, {100, 92}, 1.5f, who);
  Counter(c, 150);
}

}  // namespace

void DrawKyaku(Canvas& c) { CustomerScene(c, {pal::kSkin, pal::kWoodDark, pal::kLeaf, pal::kCream, true}); }
void DrawKyaku1(Canvas& c) { CustomerScene(c, {pal::kSkin, pal::kRed, pal::kPurple, pal::kCream, true}); }
void DrawKyaku2(Canvas& c) { CustomerScene(c, {pal::kSkin, pal::kSnow, pal::kEarth, pal::kCream, false}); }
void DrawKyaku3(Canvas& c) { CustomerScene(c, {pal::kSkin, pal::kGold, pal::kWater, pal::kCream, true}); }
void DrawGaku(Canvas& c) { CustomerScene(c, {pal::kSkin, pal::kInk, pal::kNight, pal::kGold, true}); }
void DrawOomori(Canvas& c) { CustomerScene(c, {pal::kSkin, pal::kInk, pal::kCream, pal::kRed, true}); }
void DrawPass(Canvas& c) { CustomerScene(c, {pal::kStoneDark, pal::kNight, pal::kNight, pal::kStone, false}); }
void DrawZunbara(Canvas& c) { CustomerScene(c, {pal::kSkin, pal::kLeafLight, pal::kGold, pal::kRed, true}); }
void DrawSara(Canvas& c) { CustomerScene(c, {pal::kSkin, pal::kEarth, pal::kSand, pal::kWood, true}); }
void DrawYusya(Canvas& c) { CustomerScene(c, {pal::kSkin, pal::kGold, pal::kStoneLight, pal::kRed, false}); }

}  // namespace artgen
