#pragma once
// Common parts of the scenes, drawn in the house style (dark outlines, soft
// shading, light from the upper left). Sizes are in pixels of the picture;
// `seed` varies the irregular shapes reproducibly.
#include <cstdint>
#include <vector>

#include "canvas.h"
#include "palette.h"

namespace artgen {

inline constexpr float kOutline = 1.3f;  // outline width of 200 x 200 scenes

// Fills the canvas with a vertical sky gradient from `top` (at y 0) to `low`
// (at `horizon`).
void Sky(Canvas& c, Rgb top, Rgb low, float horizon);
void Cloud(Canvas& c, Pt centre, float size);
// A glowing disc (sun, moon, lamp, orb) with a soft halo.
void Glow(Canvas& c, Pt centre, float radius, Rgb core, Rgb halo, float haloRadius);

// A filled band from a wavy top edge at `y` down to the bottom of the canvas.
// `amplitude` and `waves` shape the edge; the band darkens downward.
void Ridge(Canvas& c, float y, float amplitude, float waves, Rgb colour, std::uint32_t seed, bool outlined = true);
// Mountains: jagged peaks whose bases reach the bottom; snowCaps draws white tips.
void Peaks(Canvas& c, float baseY, const std::vector<Pt>& tops, Rgb colour, bool snowCaps);

// Plants and stones.
void Tree(Canvas& c, Pt base, float height, std::uint32_t seed, Rgb leaf = pal::kLeaf);
// The leafy crown of a tree alone (for trunks drawn by hand).
void Crown(Canvas& c, Pt centre, float radius, std::uint32_t seed, Rgb leaf = pal::kLeaf);
void Pine(Canvas& c, Pt base, float height, Rgb leaf = pal::kLeafDark);
void Bush(Canvas& c, Pt base, float width, std::uint32_t seed, Rgb leaf = pal::kLeaf);
void GrassTuft(Canvas& c, Pt base, float size, Rgb colour = pal::kLeaf);
void Flower(Canvas& c, Pt centre, float size, Rgb petal);
void Mushroom(Canvas& c, Pt base, float size, Rgb cap);
void Fern(Canvas& c, Pt base, float size, float lean, Rgb colour = pal::kLeaf);
void Rock(Canvas& c, Pt centre, float width, float height, std::uint32_t seed, Rgb colour = pal::kStone);
// Scatter of small dots inside a rectangle (pebbles, grass texture, stars).
void Speckle(Canvas& c, float x, float y, float w, float h, int count, float size, Rgb colour, float alpha,
             std::uint32_t seed);

// Water: a filled area with a vertical gradient and short light ripples.
void Water(Canvas& c, const Contour& area, float top, float bottom);
void Ripples(Canvas& c, float x, float y, float w, float h, int count, std::uint32_t seed, float alpha = 0.7f);

// A path along `centre` (from the near end to the far end), `nearWidth`
// wide at the first point and `farWidth` at the last, with a soft rim. Four
// points are taken as the controls of a smooth curve.
void Trail(Canvas& c, const Contour& centre, float nearWidth, float farWidth, Rgb colour);

// Wooden planks: a board with grain lines, outlined.
void Plank(Canvas& c, const Contour& board, Rgb wood, std::uint32_t seed);

// The shop counter across the full width, its top edge at `top`.
void Counter(Canvas& c, float top);

// A person seen from the chest up, centred on `centre` (the middle of the
// face) at `scale` (1 = a head about 36 px tall).
struct Person {
  Rgb skin = pal::kSkin;
  Rgb hair = pal::kWoodDark;
  Rgb clothes = pal::kRed;
  Rgb trim = pal::kCream;
  bool smile = true;
};
void Bust(Canvas& c, Pt centre, float scale, const Person& who);
// Eyes and mouth only, for heads drawn by hand.
void Face(Canvas& c, Pt centre, float scale, bool smile);

}  // namespace artgen
