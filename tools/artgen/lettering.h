#pragma once
// Lettering drawn from brush strokes (no font files): the title's katakana,
// its Latin capitals and the game-over capitals. Each glyph is a few polylines in a 100 x 100 box.
#include <string_view>

#include "canvas.h"

namespace artgen {

struct LetterStyle {
  float height = 40;        // glyph box height in pixels
  float weight = 7;         // brush width in pixels
  Rgb top, bottom;          // fill gradient over the glyph box
  Rgb outline;              // rim around every stroke
  float outlineWidth = 2;
  Rgb shadow;               // drop shadow toward the lower right
  float shadowOffset = 2;
  float spacing = 0.08f;    // gap between glyphs, in glyph heights
};

// Draws `text` (UTF-8; only the glyphs of the title in either script and
// "GAME OVER", and spaces, are known) with its top-left corner at `origin`. Returns the width.
float DrawLettering(Canvas& c, std::string_view text, Pt origin, const LetterStyle& style);
float MeasureLettering(std::string_view text, const LetterStyle& style);

}  // namespace artgen
