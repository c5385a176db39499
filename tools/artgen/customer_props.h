#pragma once
// The things the customers bring to the counter, drawn in the house style.
// Sizes are in pixels of a 200 x 200 picture.
#include "canvas.h"
#include "parts.h"

namespace artgen::props {

// A four-pointed glint on polished metal or glass.
void Sparkle(Canvas& c, Pt centre, float size, float alpha = 0.95f);
// A woven basket standing with its base at `base`, with a handle arching up to
// `handleTop` and apples and bread peeping out.
void Basket(Canvas& c, Pt base, float width, float height, float handleTop);
// A bunch of carrots lying on the counter, leaves toward the left.
void Carrots(Canvas& c, Pt root, float length);
// A walking stick with a hooked handle whose top is at `hook`.
void Cane(Canvas& c, Pt hook, Pt foot);
// A wooden crate, its top-left corner at (x, y).
void Crate(Canvas& c, float x, float y, float w, float h, std::uint32_t seed);
// A deep rice bowl seen from a little above; `rim` is the centre of its rim.
void Bowl(Canvas& c, Pt rim, float radius, float depth);
// A pair of chopsticks from the fingers at `grip` toward `tip`.
void Chopsticks(Canvas& c, Pt grip, Pt tip);
// A student card held upright, `centre` in its middle, tilted by `angle`.
void StudentCard(Canvas& c, Pt centre, float width, float angle);
// A price slip lying face down under a folded paper cover, sealed.
void CoveredSlip(Canvas& c, Pt centre, float width);

}  // namespace artgen::props
