/*
 * Turns UTF-8 text into brush strokes and paints them on a canvas. The text is decoded to code
 * points, each is looked up in a fixed table of polylines, and the layout step scales and places
 * these from left to right. Drawing then widens the same placed strokes several times, from the
 * shadow at the back to the gleam on top. Measuring runs the layout alone, so both report the same
 * width.
 */
#include "lettering.h"

#include <cstdint>
#include <numbers>
#include <vector>

namespace artgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct Stroke {
  Contour points;
  bool closed = false;
};

struct Glyph {
  char32_t code;
  float advance;  // in box units (the box is 100 high)
  std::vector<Stroke> strokes;
};

Contour Join(std::initializer_list<Contour> parts) {
  Contour out;
  for (const Contour& p : parts) Append(out, p);
  return out;
}

const std::vector<Glyph>& Glyphs() {
  // Built on the first call and kept until the program ends, so the pointers Find returns stay
  // valid.
  static const std::vector<Glyph> glyphs = {
      {U'ル', 100,
       {{BezierPath({32, 12}, {33, 45}, {30, 72}, {8, 92})},
        {Join({{{60, 10}, {60, 86}}, BezierPath({60, 86}, {72, 80}, {84, 72}, {94, 60})})}}},
      {U'ピ', 104,
       {{Join({{{20, 12}, {20, 76}}, BezierPath({20, 76}, {20, 88}, {28, 90}, {44, 90}), {{44, 90}, {82, 88}}})},
        {{{22, 50}, {72, 36}}},
        {EllipsePath({88, 14}, 14, 14, 24), true}}},
      {U'ナ', 100, {{{{6, 38}, {94, 38}}}, {BezierPath({54, 6}, {55, 44}, {50, 72}, {22, 94})}}},
      {U'ー', 100, {{{{8, 52}, {92, 52}}}}},
      {U'ト', 80, {{{{30, 6}, {30, 95}}}, {{{32, 40}, {70, 60}}}}},
      {U'G', 72,
       {{Join({ArcPath({36, 50}, 31, 46, -0.22f * kPi, -1.84f * kPi, 28), {{66, 54}, {40, 54}}})}}},
      {U'A', 72, {{{{2, 96}, {36, 4}, {70, 96}}}, {{{16, 64}, {56, 64}}}}},
      {U'M', 80, {{{{4, 96}, {8, 4}, {40, 66}, {72, 4}, {76, 96}}}}},
      {U'E', 64, {{{{60, 4}, {6, 4}, {6, 96}, {60, 96}}}, {{{6, 50}, {50, 50}}}}},
      {U'O', 76, {{EllipsePath({38, 50}, 33, 46, 40), true}}},
      {U'V', 72, {{{{2, 4}, {36, 96}, {70, 4}}}}},
      {U'R', 70,
       {{Join({{{6, 96}, {6, 4}, {36, 4}}, BezierPath({36, 4}, {68, 4}, {68, 52}, {36, 52}), {{6, 52}}})},
        {{{34, 52}, {66, 96}}}}},
      // The rest of the Latin title's capitals.
      {U'L', 60, {{{{8, 4}, {8, 96}, {56, 96}}}}},
      {U'U', 70, {{Join({{{6, 4}, {6, 66}}, BezierPath({6, 66}, {6, 102}, {64, 102}, {64, 66}), {{64, 66}, {64, 4}}})}}},
      {U'P', 66, {{Join({{{8, 96}, {8, 4}, {36, 4}}, BezierPath({36, 4}, {70, 4}, {70, 54}, {36, 54}), {{8, 54}}})}}},
      {U'I', 36, {{{{18, 4}, {18, 96}}}, {{{4, 4}, {32, 4}}}, {{{4, 96}, {32, 96}}}}},
      {U'N', 74, {{{{6, 96}, {6, 4}, {68, 96}, {68, 4}}}}},
      {U'T', 66, {{{{2, 4}, {64, 4}}}, {{{33, 4}, {33, 96}}}}},
      {U' ', 40, {}},
  };
  return glyphs;
}

const Glyph* Find(char32_t code) {
  for (const Glyph& g : Glyphs())
    if (g.code == code) return &g;
  return nullptr;
}

std::vector<char32_t> DecodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow. For U+30EB, stored as E3 83 AB, extra is 2 and cp
    // goes 0x3, 0xC3, 0x30EB.
    int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    // The bound on i + k keeps a sequence cut off at the end of the text from reading past it.
    for (int k = 1; k <= extra && i + size_t(k) < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
    out.push_back(cp);
    i += size_t(extra) + 1;
  }
  return out;
}

struct Placed {
  Contour points;
  bool closed;
};

std::vector<Placed> Layout(std::string_view text, Pt origin, const LetterStyle& style, float* width) {
  std::vector<Placed> placed;
  float k = style.height / 100;
  float x = origin.x;
  bool first = true;
  for (char32_t cp : DecodeUtf8(text)) {
    const Glyph* g = Find(cp);
    // An unknown character takes no room: it is skipped before the gap is added and leaves `first`
    // untouched.
    if (!g) continue;
    // The gap goes between glyphs, not after the last. At height 40 and spacing 0.08, "GO" is 28.8
    // + 3.2 + 30.4 = 62.4 wide.
    if (!first) x += style.spacing * style.height;
    first = false;
    for (const Stroke& s : g->strokes) placed.push_back({Transform(s.points, {x, origin.y}, k), s.closed});
    x += g->advance * k;
  }
  if (width) *width = x - origin.x;
  return placed;
}

}  // namespace

float MeasureLettering(std::string_view text, const LetterStyle& style) {
  float w = 0;
  Layout(text, {0, 0}, style, &w);
  return w;
}

float DrawLettering(Canvas& c, std::string_view text, Pt origin, const LetterStyle& style) {
  float width = 0;
  std::vector<Placed> strokes = Layout(text, origin, style, &width);
  auto layer = [&](Pt offset, float w, const Paint& paint) {
    // The strokes of the whole text are gathered into one shape and filled once. Filling them
    // singly would blend translucent paint twice where they cross, and let one letter's rim cover
    // its neighbour's face.
    Shape all;
    for (const Placed& s : strokes) {
      Shape part = StrokeShape(Transform(s.points, offset, 1.0f), w, s.closed);
      all.insert(all.end(), part.begin(), part.end());
    }
    c.Fill(all, paint);
  };
  // A stroke widens evenly about its centre line, so the rim counts twice: weight 7 and outline 2
  // give 11.
  float rim = style.weight + 2 * style.outlineWidth;
  layer({style.shadowOffset, style.shadowOffset}, rim, Paint::Solid(style.shadow, 0.75f));
  layer({0, 0}, rim, Paint::Solid(style.outline));
  layer({0, 0}, style.weight,
        Paint::Linear(origin, {origin.x, origin.y + style.height}, style.top, style.bottom));
  // A thin gleam along the lit upper-left side of every stroke.
  layer({-style.weight * 0.18f, -style.weight * 0.18f}, style.weight * 0.25f,
        Paint::Solid(Lighter(style.top, 0.6f), 0.55f));
  return width;
}

}  // namespace artgen
