/*
 * Draws a potion bottle, a sword and a breastplate on its stand from plain filled and stroked
 * shapes. The three functions share no state: each works out its points from an anchor and a
 * scale, then paints back to front, so a later shape hides the joins of earlier ones. Reordering
 * the calls within a function changes the picture.
 */
#include "shop_things.h"

#include <cmath>

#include "palette.h"
#include "parts.h"

namespace artgen {

void Potion(Canvas& c, Pt b, float s, Rgb liquid) {
  // The centre lies one radius above the base, so the round body just touches it.
  Pt body{b.x, b.y - 6 * s};
  // The neck reaches 2 * s down into the body, which is painted later and covers that end.
  c.FillOutlined(RectPath(b.x - 2 * s, b.y - 15 * s, 4 * s, 5 * s), Paint::Solid(Mix(pal::kWaterLight, pal::kCloud, 0.5f)),
                 kOutline * 0.7f, pal::kInk);
  c.FillOutlined(RectPath(b.x - 2.5f * s, b.y - 17.5f * s, 5 * s, 3 * s), Paint::Solid(pal::kWood), kOutline * 0.7f, pal::kInk);
  c.FillOutlined(EllipsePath(body, 6 * s, 6 * s, 24), Paint::Shaded(body, 6 * s, liquid), kOutline * 0.8f, pal::kInk);
  c.Fill(EllipsePath({body.x - 2.2f * s, body.y - 2.2f * s}, 1.4f * s, 1.4f * s, 10), Paint::Solid(pal::kCloud, 0.85f));
}

void Sword(Canvas& c, Pt tip, Pt pommel, float s) {
  Pt d = pommel - tip;
  float len = std::hypot(d.x, d.y);
  // u runs from tip to pommel and n across it; tip and pommel must differ, as both come from
  // dividing by len.
  Pt u{d.x / len, d.y / len}, n{-u.y, u.x};
  // The distance sets the length and s only the thickness: 84 px from tip to pommel gives a blade
  // of 60.48.
  float bladeLen = len * 0.72f, w = 2.6f * s;
  Pt guard = tip + u * bladeLen;
  Contour blade = {tip, tip + u * (w * 2) + n * w, guard + n * w, guard - n * w, tip + u * (w * 2) - n * w};
  c.FillOutlined(blade, Paint::Linear(tip + n * w, tip - n * w, pal::kSnow, pal::kStone), kOutline * 0.7f, pal::kInk);
  c.Stroke({tip + u * (w * 2), guard}, 0.6f * s, Paint::Solid(pal::kStoneLight));
  Contour cross = {guard + n * (w * 3) - u * (1.5f * s), guard + n * (w * 3) + u * (1.5f * s), guard - n * (w * 3) + u * (1.5f * s),
                   guard - n * (w * 3) - u * (1.5f * s)};
  c.FillOutlined(cross, Paint::Solid(pal::kGold), kOutline * 0.7f, pal::kInk);
  // A wider ink stroke under the brown one leaves half of kOutline showing along each side.
  c.Stroke({guard + u * (1.5f * s), pommel - u * (2.5f * s)}, 2.6f * s + kOutline, Paint::Solid(pal::kInk));
  c.Stroke({guard + u * (1.5f * s), pommel - u * (2.5f * s)}, 2.6f * s, Paint::Solid(pal::kWoodDark));
  c.FillOutlined(EllipsePath(pommel - u * (1.5f * s), 2.2f * s, 2.2f * s, 14), Paint::Solid(pal::kGold), kOutline * 0.7f, pal::kInk);
}

void Armour(Canvas& c, Pt b, float s) {
  c.FillOutlined(RectPath(b.x - 2 * s, b.y - 70 * s, 4 * s, 70 * s), Paint::Solid(pal::kWoodDark), kOutline, pal::kInk);
  c.FillOutlined(RectPath(b.x - 14 * s, b.y - 4 * s, 28 * s, 4 * s), Paint::Solid(pal::kWood), kOutline, pal::kInk);
  Contour plate = {{b.x - 20 * s, b.y - 72 * s}, {b.x - 8 * s, b.y - 76 * s}, {b.x, b.y - 70 * s}, {b.x + 8 * s, b.y - 76 * s},
                   {b.x + 20 * s, b.y - 72 * s}, {b.x + 17 * s, b.y - 46 * s}, {b.x + 12 * s, b.y - 30 * s},
                   {b.x - 12 * s, b.y - 30 * s}, {b.x - 17 * s, b.y - 46 * s}};
  c.FillOutlined(plate, Paint::Shaded({b.x, b.y - 56 * s}, 22 * s, pal::kStoneLight), kOutline, pal::kInk);
  c.Stroke({{b.x, b.y - 68 * s}, {b.x, b.y - 32 * s}}, 0.8f, Paint::Solid(pal::kStoneDark));
  // Painted after the centre seam, so the belt crosses over it.
  c.FillOutlined(RectPath(b.x - 13 * s, b.y - 40 * s, 26 * s, 4 * s), Paint::Solid(pal::kWood), kOutline * 0.8f, pal::kInk);
  for (float side : {-1.0f, 1.0f}) {
    Pt p{b.x + side * 22 * s, b.y - 70 * s};
    c.FillOutlined(EllipsePath(p, 7 * s, 5 * s, 18), Paint::Shaded(p, 7 * s, pal::kStone), kOutline, pal::kInk);
  }
}

}  // namespace artgen
