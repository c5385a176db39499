#pragma once
// A small anti-aliased rasterizer for the game's pictures.
//
// Coordinates are in pixels of the finished picture (floats, y down, (0,0) the
// top-left corner of the top-left pixel). The canvas draws at `supersample`
// times that size and averages each block when the picture is taken, which
// gives smooth edges without any per-shape anti-aliasing.
//
// Every shape is a set of closed contours filled by the non-zero rule. Fill()
// turns every contour the same way round first, so overlapping contours simply
// unite (that is how strokes are built: quads plus round joints). Use
// FillRule::EvenOdd to cut holes (a ring is two circles).
//
// Paints give each covered sample a colour and an opacity: a flat colour, a
// linear or radial gradient, or the house "Shaded" look: a base colour with a
// soft highlight toward the upper left and a core shadow on the lower right.
#include <cstdint>
#include <vector>

namespace artgen {

struct Rgb {
  float r = 0, g = 0, b = 0;  // 0..255
};

// Colour arithmetic: t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, float t);
Rgb Lighter(Rgb c, float t);  // toward white
Rgb Darker(Rgb c, float t);   // toward black
constexpr Rgb Hex(std::uint32_t rgb) {
  return {float((rgb >> 16) & 0xFF), float((rgb >> 8) & 0xFF), float(rgb & 0xFF)};
}

struct Pt {
  float x = 0, y = 0;
};
inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, float k) { return {a.x * k, a.y * k}; }
Pt Lerp(Pt a, Pt b, float t);

using Contour = std::vector<Pt>;  // closed implicitly (last point joins the first)
using Shape = std::vector<Contour>;

class Paint {
 public:
  static Paint Solid(Rgb colour, float alpha = 1.0f);
  // Colour runs from c0 at `from` to c1 at `to`, constant beyond both ends.
  static Paint Linear(Pt from, Pt to, Rgb c0, Rgb c1, float a0 = 1.0f, float a1 = 1.0f);
  // Colour runs from c0 at the centre to c1 at `radius`, constant beyond.
  static Paint Radial(Pt centre, float radius, Rgb c0, Rgb c1, float a0 = 1.0f, float a1 = 1.0f);
  // Soft three-step shading of a roundish body around `centre` with the given
  // radius, lit from the upper left.
  static Paint Shaded(Pt centre, float radius, Rgb base, float alpha = 1.0f);

  struct Sample {
    Rgb colour;
    float alpha;
  };
  Sample At(float x, float y) const;

 private:
  enum class Kind { Solid, Linear, Radial, Shaded };
  Kind kind_ = Kind::Solid;
  Pt p0_, p1_;
  float radius_ = 1;
  Rgb c0_, c1_;
  float a0_ = 1, a1_ = 1;
};

enum class FillRule { NonZero, EvenOdd };

class Canvas {
 public:
  // `density`: pixels of the finished picture per unit of its coordinates,
  // so that the same scene drawn at density 2 is the picture at twice its
  // size, every edge drawn at that size rather than enlarged.
  Canvas(int width, int height, int supersample = 3, int density = 1);

  // The picture's size in its coordinates, the same at every density.
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The finished picture's size in pixels.
  int PixelWidth() const { return width_ * density_; }
  int PixelHeight() const { return height_ * density_; }

  void Fill(const Shape& shape, const Paint& paint, FillRule rule = FillRule::NonZero);
  void Fill(const Contour& contour, const Paint& paint) { Fill(Shape{contour}, paint); }
  // A line of the given width with round ends and joints.
  void Stroke(const Contour& line, float width, const Paint& paint, bool closed = false);
  // The storybook look: fill, then a dark outline around the contour.
  void FillOutlined(const Contour& contour, const Paint& paint, float outlineWidth, Rgb outline);
  void FillAll(const Paint& paint);

  // The finished picture, PixelWidth() × PixelHeight(): 8-bit RGB, rows top
  // to bottom, no padding.
  std::vector<std::uint8_t> Pixels() const;

 private:
  void Blend(int sx, int sy, const Paint& paint);
  int width_, height_, density_;
  int scale_;  // samples per unit of the coordinates: supersample × density
  int supersample_;
  std::vector<Rgb> samples_;  // (width_*scale_) x (height_*scale_)
};

// Shape builders.
Contour RectPath(float x, float y, float w, float h);
Contour RoundedRectPath(float x, float y, float w, float h, float radius);
Contour EllipsePath(Pt centre, float rx, float ry, int segments = 48);
// Part of an ellipse from angle a0 to a1 (radians, 0 = right, clockwise on
// screen because y runs down), as an open line.
Contour ArcPath(Pt centre, float rx, float ry, float a0, float a1, int segments = 24);
// Cubic Bézier from a to d with controls b and c, as an open line (a included).
Contour BezierPath(Pt a, Pt b, Pt c, Pt d, int segments = 16);
// Appends `more` to `line`, skipping its first point when it repeats the last.
void Append(Contour& line, const Contour& more);
// The area a stroke covers: quads along the segments, discs at the points.
Shape StrokeShape(const Contour& line, float width, bool closed);
// Moves and scales a contour: p * scale + offset.
Contour Transform(const Contour& c, Pt offset, float scale);
Contour Transform(const Contour& c, Pt offset, float sx, float sy);

}  // namespace artgen
