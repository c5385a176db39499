// The empty shop from the customer's side: shelves of potions, a sword rack,
// armour on a stand, a hanging lamp and the counter in front.
#include "palette.h"
#include "parts.h"
#include "pictures.h"
#include "rng.h"
#include "shop_things.h"

namespace artgen {

void DrawMise(Canvas& c) {
  // Back wall of boards.
  for (int i = 0; i < 8; ++i) Plank(c, RectPath(-4 + 26 * float(i), -4, 26, 160), pal::kWood, 500 + std::uint32_t(i));
  c.Fill(RectPath(0, 0, 200, 160), Paint::Linear({0, 0}, {0, 160}, pal::kInk, pal::kInk, 0.35f, 0.0f));
  // Shelves of potions on the left and in the middle.
  Rng rng(501);
  const Rgb liquids[] = {pal::kRed, pal::kWater, pal::kLeafLight, pal::kPurple, pal::kGold};
  for (float y : {62.0f, 104.0f}) {
    c.FillOutlined(RectPath(6, y, 94, 6), Paint::Solid(pal::kWoodLight), kOutline, pal::kInk);
    for (int i = 0; i < 5; ++i) {
      Potion(c, {16 + 18.5f * float(i), y}, rng.Range(0.75f, 1.05f), liquids[rng.Next() % 5]);
    }
  }
  // Sword rack on the right.
  c.FillOutlined(RectPath(144, 40, 52, 6), Paint::Solid(pal::kWoodLight), kOutline, pal::kInk);
  c.FillOutlined(RectPath(144, 96, 52, 6), Paint::Solid(pal::kWoodLight), kOutline, pal::kInk);
  for (int i = 0; i < 3; ++i) Sword(c, {154 + 16 * float(i), 28}, {154 + 16 * float(i), 112}, 0.8f);
  // Armour on its stand.
  Armour(c, {122, 140}, 0.8f);
  // The hanging lamp.
  c.Stroke({{54, -2}, {54, 14}}, 1.0f, Paint::Solid(pal::kInk));
  Glow(c, {54, 24}, 6, pal::kCream, pal::kGold, 40);
  c.FillOutlined({{46, 16}, {62, 16}, {58, 22}, {50, 22}}, Paint::Solid(pal::kWoodDark), kOutline * 0.8f, pal::kInk);
  c.FillOutlined({{48, 29}, {60, 29}, {56, 33}, {52, 33}}, Paint::Solid(pal::kWoodDark), kOutline * 0.8f, pal::kInk);
  Counter(c, 150);
  Potion(c, {30, 150}, 1.1f, pal::kPurple);  // one bottle out on the counter
}

}  // namespace artgen
