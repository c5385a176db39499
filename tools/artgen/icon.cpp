#include "icon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "palette.h"

namespace artgen {

namespace {

// The drawing lives in a 64 x 64 box.
constexpr float kBox = 64;

struct IconLayer {
  Contour path;
  bool filled;           // a filled shape (outlined in ink when `width` > 0); otherwise a line of `width`
  bool closed;           // a line that returns to its start
  Rgb top, bottom;       // a fill runs from top at y0 to bottom at y1; a line is `top`
  float y0, y1;
  float alpha;
  float width;
  int minSize;           // smaller icons leave out details that would only blur
};

IconLayer Filled(Contour path, Rgb top, Rgb bottom, float y0, float y1, float outline, int minSize = 0) {
  return {std::move(path), true, false, top, bottom, y0, y1, 1, outline, minSize};
}
IconLayer Line(Contour path, Rgb colour, float width, bool closed = false, float alpha = 1, int minSize = 0) {
  return {std::move(path), false, closed, colour, colour, 0, 0, alpha, width, minSize};
}

// A four-pointed sparkle.
Contour Sparkle(Pt c, float r) {
  const float k = r * 0.28f;
  return {{c.x, c.y - r}, {c.x + k, c.y - k}, {c.x + r, c.y}, {c.x + k, c.y + k},
          {c.x, c.y + r}, {c.x - k, c.y + k}, {c.x - r, c.y}, {c.x - k, c.y - k}};
}

std::vector<IconLayer> Layers() {
  const Rgb glass = Mix(pal::kWaterLight, pal::kCloud, 0.5f);
  const Rgb iron = Mix(pal::kInk, pal::kStoneDark, 0.3f);
  std::vector<IconLayer> layers = {
      // The iron bar and the two chains the sign hangs from.
      Line({{4, 6}, {60, 6}}, iron, 3.5f),
      Line({{17, 6}, {17, 15}}, iron, 2),
      Line({{47, 6}, {47, 15}}, iron, 2),
      // The board, with a painted frame.
      Filled(RoundedRectPath(5, 13, 54, 48, 7), pal::kWoodLight, pal::kWood, 13, 61, 2.5f),
      Line(RoundedRectPath(9.5f, 17.5f, 45, 39, 4), pal::kWoodDark, 1.2f, true, 0.8f, 48),
      // The potion: neck, cork, round body, a glint on the glass.
      Filled(RectPath(28, 23.5f, 8, 9), glass, glass, 0, 0, 1.8f),
      Filled(RectPath(26.5f, 19, 11, 5), pal::kWood, pal::kWoodDark, 19, 24, 1.8f),
      Filled(EllipsePath({32, 43}, 14, 14, 48), Lighter(pal::kPurple, 0.35f), Darker(pal::kPurple, 0.35f), 29, 57, 2.2f),
      {EllipsePath({26.5f, 37.5f}, 3.2f, 4.6f, 20), true, false, pal::kCloud, pal::kCloud, 0, 0, 0.85f, 0, 0},
      // The magic in it.
      Filled(Sparkle({15, 27}, 5), pal::kGold, pal::kGold, 0, 0, 1, 48),
      Filled(Sparkle({50, 31}, 4), pal::kGold, pal::kGold, 0, 0, 1, 48),
  };
  return layers;
}

Paint FillPaint(const IconLayer& l, float scale, float dy) {
  if (l.y1 <= l.y0) return Paint::Solid(l.top, l.alpha);
  return Paint::Linear({0, l.y0 * scale + dy}, {0, l.y1 * scale + dy}, l.top, l.bottom, l.alpha, l.alpha);
}

// The layers at `size` pixels over a flat background; `scale` pixels to a unit
// of the drawing's box, whose point `centre` lands in the middle.
std::vector<std::uint8_t> Render(int size, Rgb background, float scale, Pt centre) {
  Canvas c(size, size, size < 64 ? 8 : 4);
  c.FillAll(Paint::Solid(background));
  const Pt offset{float(size) / 2 - centre.x * scale, float(size) / 2 - centre.y * scale};
  // Below a pixel a line would fade into its neighbours.
  auto width = [&](float w) { return std::max(w * scale, 0.9f); };
  for (const IconLayer& l : Layers()) {
    if (size < l.minSize) continue;
    Contour path = Transform(l.path, offset, scale);
    if (!l.filled) {
      c.Stroke(path, width(l.width), Paint::Solid(l.top, l.alpha), l.closed);
    } else if (l.width > 0) {
      c.FillOutlined(path, FillPaint(l, scale, offset.y), width(l.width), pal::kInk);
    } else {
      c.Fill(path, FillPaint(l, scale, offset.y));
    }
  }
  return c.Pixels();
}

std::string Colour(Rgb c) {
  char s[8];
  std::snprintf(s, sizeof s, "#%02x%02x%02x", int(std::lround(c.r)), int(std::lround(c.g)), int(std::lround(c.b)));
  return s;
}

std::string Number(float v) {
  char s[32];
  std::snprintf(s, sizeof s, "%.2f", double(v));
  std::string out = s;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out == "-0" ? "0" : out;
}

std::string PathData(const Contour& path, bool closed) {
  std::string d;
  for (size_t i = 0; i < path.size(); ++i) d += (i == 0 ? "M" : "L") + Number(path[i].x) + "," + Number(path[i].y);
  if (closed) d += "Z";
  return d;
}

}  // namespace

std::vector<std::uint8_t> DrawIcon(int size) {
  // Drawn once over black and once over white: where the two differ, the
  // background shows through, which gives each pixel's opacity exactly.
  const float scale = float(size) / kBox;
  const Pt centre{kBox / 2, kBox / 2};
  const std::vector<std::uint8_t> onBlack = Render(size, {0, 0, 0}, scale, centre);
  const std::vector<std::uint8_t> onWhite = Render(size, {255, 255, 255}, scale, centre);
  std::vector<std::uint8_t> rgba(size_t(size) * size_t(size) * 4);
  for (size_t i = 0, n = size_t(size) * size_t(size); i < n; ++i) {
    float through = 0;
    for (int k = 0; k < 3; ++k) through += float(onWhite[i * 3 + k]) - float(onBlack[i * 3 + k]);
    const float alpha = std::clamp(1 - through / (3 * 255), 0.0f, 1.0f);
    for (int k = 0; k < 3; ++k) {
      const float colour = alpha > 0 ? float(onBlack[i * 3 + k]) / alpha : 0;
      rgba[i * 4 + k] = std::uint8_t(std::lround(std::clamp(colour, 0.0f, 255.0f)));
    }
    rgba[i * 4 + 3] = std::uint8_t(std::lround(alpha * 255));
  }
  return rgba;
}

std::vector<std::uint8_t> DrawMaskableIcon(int size) {
  // The sign spans (4, 6) to (60, 61) of the box: its corners, with a little
  // room for the outline, just inside the safe circle.
  constexpr Pt kSignCentre{32, 33.5f};
  constexpr float kSignHalfDiagonal = 43;
  const float scale = kMaskableSafeRadius * float(size) / kSignHalfDiagonal;
  const std::vector<std::uint8_t> rgb = Render(size, pal::kNight, scale, kSignCentre);
  std::vector<std::uint8_t> rgba(size_t(size) * size_t(size) * 4, 255);
  for (size_t i = 0, n = size_t(size) * size_t(size); i < n; ++i)
    for (int k = 0; k < 3; ++k) rgba[i * 4 + k] = rgb[i * 3 + k];
  return rgba;
}

std::string IconSvg() {
  const std::string box = Number(kBox);
  std::string defs, shapes;
  int gradients = 0;
  for (const IconLayer& l : Layers()) {
    std::string fill = "none";
    if (l.filled && l.y1 > l.y0) {
      const std::string id = "g" + std::to_string(++gradients);
      defs += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" + Number(l.y0) +
              "\" x2=\"0\" y2=\"" + Number(l.y1) + "\"><stop offset=\"0\" stop-color=\"" + Colour(l.top) +
              "\"/><stop offset=\"1\" stop-color=\"" + Colour(l.bottom) + "\"/></linearGradient>";
      fill = "url(#" + id + ")";
    } else if (l.filled) {
      fill = Colour(l.top);
    }
    shapes += "<path d=\"" + PathData(l.path, l.filled || l.closed) + "\" fill=\"" + fill + "\"";
    if (l.filled && l.alpha < 1) shapes += " fill-opacity=\"" + Number(l.alpha) + "\"";
    if (l.width > 0) {
      shapes += " stroke=\"" + Colour(l.filled ? pal::kInk : l.top) + "\" stroke-width=\"" + Number(l.width) +
                "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
      if (!l.filled && l.alpha < 1) shapes += " stroke-opacity=\"" + Number(l.alpha) + "\"";
    }
    shapes += "/>\n";
  }
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + box + "\" height=\"" + box + "\" viewBox=\"0 0 " + box +
         " " + box + "\">\n<defs>" + defs + "</defs>\n" + shapes + "</svg>\n";
}

}  // namespace artgen
