#pragma once
// Goods of the shop, drawn wherever they appear (the shop, the shop front, the
// title).
#include "canvas.h"

namespace artgen {

// A round potion bottle standing on `base`, about 16 px tall at scale 1.
void Potion(Canvas& c, Pt base, float scale, Rgb liquid);
// A sword from the tip of its blade at `tip` to the end of its grip at `pommel`.
void Sword(Canvas& c, Pt tip, Pt pommel, float scale);
// A breastplate on a wooden stand whose foot is at `base`.
void Armour(Canvas& c, Pt base, float scale);

}  // namespace artgen
