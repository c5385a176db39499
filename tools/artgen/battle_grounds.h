#pragma once
// The simple grounds the monsters stand on, one for each place they live, in
// the colours of that place's views. 100 x 100 pictures.
#include "canvas.h"

namespace artgen::grounds {

inline constexpr float kOutline = 1.0f;  // outline width of 100 x 100 pictures
inline constexpr float kGroundY = 76;    // where the ground meets the backdrop

void Forest(Canvas& c);
void Mountain(Canvas& c);
void River(Canvas& c);
void Ruins(Canvas& c);
// The soft shadow a monster casts on the ground.
void Shadow(Canvas& c, Pt centre, float rx, float ry = 4);

}  // namespace artgen::grounds
