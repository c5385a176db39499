#pragma once
// Parts of the people at the counter: bodies, heads, faces, arms and hands in
// the house style (dark rims, soft shading lit from the upper left). Sizes are
// in pixels of a 200 x 200 picture.
#include "canvas.h"
#include "parts.h"

namespace artgen::figure {

// A thick line with a dark rim: arms, straps, sticks, chopsticks.
void InkedLine(Canvas& c, const Contour& line, float width, const Paint& paint, float outline = kOutline);
// Several contours filled as one body with a rim only around the outside of
// their union (puffy hair, fat arms, clouds of cloth).
void FillUnion(Canvas& c, const Shape& parts, const Paint& paint, float outline = kOutline);

// The chest and shoulders from `shoulderY` down past the bottom edge.
Contour TorsoPath(float cx, float shoulderY, float halfWidth);
void Torso(Canvas& c, float cx, float shoulderY, float halfWidth, Rgb cloth);
void Neck(Canvas& c, Pt top, float halfWidth, float length, Rgb skin);
// An oval head with ears on both sides.
void Head(Canvas& c, Pt centre, float rx, float ry, Rgb skin, bool ears = true);

enum class Eyes { Round, Happy, Stern, Small };
// Two eyes `spacing` apart around `centre`; `size` is an eye's half height.
void DrawEyes(Canvas& c, Pt centre, float spacing, float size, Eyes kind);
// Eyebrows: `tilt` > 0 lowers the inner ends (a frown of resolve).
void Brows(Canvas& c, Pt centre, float spacing, float length, float tilt, Rgb colour, float width = 1.6f);
enum class Mouth { Smile, Grin, Flat, Open };
void DrawMouth(Canvas& c, Pt centre, float width, Mouth kind);
void Nose(Canvas& c, Pt tip, float size, Rgb skin);
void Cheeks(Canvas& c, Pt centre, float spacing, float size);

// A closed hand seen from the back, tilted by `angle` (radians).
void Hand(Canvas& c, Pt centre, float size, Rgb skin, float angle = 0);
// A sleeve from the shoulder to the wrist with the hand at its end.
void Arm(Canvas& c, const Contour& line, float width, Rgb cloth, Rgb skin, float handSize, float handAngle = 0);

}  // namespace artgen::figure
