/*
 * Turns float contours into 8-bit pixels through a buffer of float samples finer than the picture.
 * Fill scales contours to sample space, finds where their edges cross each sample row, and hands
 * the covered spans to Blend, which asks Paint::At for a colour and mixes it over what is already
 * there. Stroke, FillOutlined and FillAll all reduce to Fill, so the order of calls decides what
 * covers what. Pixels averages the buffer without changing it. The path builders and StrokeShape
 * produce the contours.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

// Smooth step across a narrow band, so shading steps stay soft but distinct.
float SoftStep(float edge, float band, float x) {
  // The ramp runs from edge - band to edge + band, so band must not be zero. With edge 1 and band
  // 0.06, x = 0.94 gives 0, 1 gives 0.5 and 1.06 gives 1.
  float t = Clamp01((x - (edge - band)) / (2 * band));
  return t * t * (3 - 2 * t);
}

// Shoelace sum, with the sign giving the direction: positive is clockwise on screen because y runs
// down. The rectangle (0,0), (2,0), (2,1), (0,1) gives +2.
float SignedArea(const Contour& c) {
  float a = 0;
  for (size_t i = 0, n = c.size(); i < n; ++i) {
    const Pt& p = c[i];
    const Pt& q = c[(i + 1) % n];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2;
}

// Held in sample coordinates with y0 < y1; dir keeps the direction the contour had before the ends
// were ordered.
struct Edge {
  float x0, y0, x1, y1;
  int dir;  // +1 downward, -1 upward
};

struct Crossing {
  float x;
  int dir;
};

}  // namespace

// t is not clamped here, so a value outside 0..1 extrapolates past the two colours.
Rgb Mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
// The targets are a warm off-white and a dark violet, so even t = 1 gives neither pure white nor
// pure black.
Rgb Lighter(Rgb c, float t) { return Mix(c, Rgb{255, 250, 235}, t); }
Rgb Darker(Rgb c, float t) { return Mix(c, Rgb{20, 12, 24}, t); }
Pt Lerp(Pt a, Pt b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

Paint Paint::Solid(Rgb colour, float alpha) {
  Paint p;
  p.kind_ = Kind::Solid;
  p.c0_ = colour;
  p.a0_ = alpha;
  return p;
}

Paint Paint::Linear(Pt from, Pt to, Rgb c0, Rgb c1, float a0, float a1) {
  Paint p;
  p.kind_ = Kind::Linear;
  p.p0_ = from;
  p.p1_ = to;
  p.c0_ = c0;
  p.c1_ = c1;
  p.a0_ = a0;
  p.a1_ = a1;
  return p;
}

Paint Paint::Radial(Pt centre, float radius, Rgb c0, Rgb c1, float a0, float a1) {
  Paint p;
  p.kind_ = Kind::Radial;
  p.p0_ = centre;
  // The floor keeps At from dividing by zero.
  p.radius_ = std::max(radius, 0.001f);
  p.c0_ = c0;
  p.c1_ = c1;
  p.a0_ = a0;
  p.a1_ = a1;
  return p;
}

Paint Paint::Shaded(Pt centre, float radius, Rgb base, float alpha) {
  Paint p;
  p.kind_ = Kind::Shaded;
  p.p0_ = centre;
  p.radius_ = std::max(radius, 0.001f);
  p.c0_ = base;
  p.a0_ = alpha;
  return p;
}

Paint::Sample Paint::At(float x, float y) const {
  switch (kind_) {
    case Kind::Solid:
      return {c0_, a0_};
    case Kind::Linear: {
      Pt d = p1_ - p0_;
      float len2 = d.x * d.x + d.y * d.y;
      // Projects the point onto the line from p0_ to p1_. From (0,0) to (10,0), x = 4 gives 40 /
      // 100 = 0.4. Coinciding ends give t = 0, hence plain c0.
      float t = len2 > 0 ? Clamp01(((x - p0_.x) * d.x + (y - p0_.y) * d.y) / len2) : 0;
      return {Mix(c0_, c1_, t), a0_ + (a1_ - a0_) * t};
    }
    case Kind::Radial: {
      float t = Clamp01(std::hypot(x - p0_.x, y - p0_.y) / radius_);
      return {Mix(c0_, c1_, t), a0_ + (a1_ - a0_) * t};
    }
    case Kind::Shaded: {
      // Core shadow: outside a circle nudged toward the light. Highlight: a
      // small patch on the lit side.
      float r = radius_;
      // Distances are in radii. The body's own centre lies 0.43 from the shadow circle's centre
      // and 0.57 from the highlight's, so it shows the plain base colour.
      float dShadow = std::hypot(x - (p0_.x - 0.28f * r), y - (p0_.y - 0.32f * r)) / r;
      float dLight = std::hypot(x - (p0_.x - 0.38f * r), y - (p0_.y - 0.42f * r)) / r;
      Rgb c = c0_;
      c = Mix(c, Darker(c0_, 0.32f), SoftStep(1.0f, 0.06f, dShadow));
      c = Mix(c, Lighter(c0_, 0.28f), 1 - SoftStep(0.42f, 0.07f, dLight));
      return {c, a0_};
    }
  }
  return {c0_, a0_};
}

// The buffer starts black. scale_ is declared before samples_ in the class, so it is already set
// when the size is computed; keep that order. A 200 x 200 canvas with scale 3 holds 600 x 600
// samples.
Canvas::Canvas(int width, int height, int supersample, int density)
    : width_(width), height_(height), density_(density), scale_(supersample * density),
      supersample_(supersample), samples_(size_t(width) * scale_ * height * scale_, Rgb{0, 0, 0}) {}

// Does no bounds check: callers must pass indices inside the buffer, as Fill does by clamping.
// Paint is evaluated at the sample's centre in picture coordinates, so gradients look the same at
// any scale.
void Canvas::Blend(int sx, int sy, const Paint& paint) {
  float inv = 1.0f / float(scale_);
  Paint::Sample s = paint.At((float(sx) + 0.5f) * inv, (float(sy) + 0.5f) * inv);
  if (s.alpha <= 0) return;
  Rgb& d = samples_[size_t(sy) * size_t(width_ * scale_) + size_t(sx)];
  d = s.alpha >= 1 ? s.colour : Mix(d, s.colour, s.alpha);
}

void Canvas::Fill(const Shape& shape, const Paint& paint, FillRule rule) {
  const int sw = width_ * scale_, sh = height_ * scale_;
  const float k = float(scale_);
  std::vector<Edge> edges;
  float minY = 1e30f, maxY = -1e30f;
  for (const Contour& c0 : shape) {
    if (c0.size() < 3) continue;
    Contour c = c0;
    // Without this, a disc and a quad winding opposite ways would sum to 0 where they overlap and
    // leave a hole. Even-odd counting ignores direction, so it needs no reversal.
    if (rule == FillRule::NonZero && SignedArea(c) < 0) std::reverse(c.begin(), c.end());
    for (size_t i = 0, n = c.size(); i < n; ++i) {
      Pt p = c[i] * k, q = c[(i + 1) % n] * k;
      // A horizontal edge adds no crossing, and its zero height would divide by zero below.
      if (p.y == q.y) continue;
      if (p.y < q.y) edges.push_back({p.x, p.y, q.x, q.y, 1});
      else edges.push_back({q.x, q.y, p.x, p.y, -1});
      minY = std::min({minY, p.y, q.y});
      maxY = std::max({maxY, p.y, q.y});
    }
  }
  if (edges.empty()) return;
  // Ordering by upper end lets the row loop stop at the first edge that starts below the row.
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  int row0 = std::max(0, int(std::floor(minY - 0.5f)));
  int row1 = std::min(sh - 1, int(std::ceil(maxY)));
  std::vector<Crossing> xs;
  for (int sy = row0; sy <= row1; ++sy) {
    float y = float(sy) + 0.5f;
    xs.clear();
    for (const Edge& e : edges) {
      // An edge covers y0 <= y < y1. A vertex exactly on a row centre, where the outline passes
      // from one edge to the next, therefore counts once and not twice.
      if (e.y0 > y) break;
      if (y >= e.y1) continue;
      float t = (y - e.y0) / (e.y1 - e.y0);
      xs.push_back({e.x0 + (e.x1 - e.x0) * t, e.dir});
    }
    if (xs.size() < 2) continue;
    std::sort(xs.begin(), xs.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    int winding = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      // For a ring crossed at 0, 3, 7 and 10, even-odd counts 1, 2, 3, 4 and fills 0 to 3 and 7 to
      // 10. Non-zero counts 1, 2, 1, 0 and fills straight across.
      winding += rule == FillRule::NonZero ? xs[i].dir : 1;
      bool inside = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
      if (!inside) continue;
      // Samples whose centres lie in [x_i, x_i+1).
      int a = std::max(0, int(std::ceil(xs[i].x - 0.5f)));
      // A span from 2.3 to 5.5 gives samples 2 to 4, and the next span starts at 5. Neighbouring
      // spans never share a sample, so translucent paint is not applied twice.
      int b = std::min(sw - 1, int(std::ceil(xs[i + 1].x - 0.5f)) - 1);
      for (int sx = a; sx <= b; ++sx) Blend(sx, sy, paint);
    }
  }
}

// The whole stroke goes through one Fill, so a translucent line does not darken where its joints
// overlap its segments.
void Canvas::Stroke(const Contour& line, float width, const Paint& paint, bool closed) {
  Fill(StrokeShape(line, width, closed), paint);
}

// The outline is centred on the contour: half its width lies outside the shape, and the other half
// covers the fill's edge.
void Canvas::FillOutlined(const Contour& contour, const Paint& paint, float outlineWidth, Rgb outline) {
  Fill(contour, paint);
  Stroke(contour, outlineWidth, Paint::Solid(outline), true);
}

void Canvas::FillAll(const Paint& paint) {
  Fill(RectPath(0, 0, float(width_), float(height_)), paint);
}

std::vector<std::uint8_t> Canvas::Pixels() const {
  // The block side is supersample_, not scale_, because density adds pixels instead of averaging
  // them away. With n = 3, three samples of 255 among nine black ones give 765 / 9 = 85.
  const int pw = PixelWidth(), ph = PixelHeight(), n = supersample_;
  std::vector<std::uint8_t> out(size_t(pw) * ph * 3);
  const int sw = width_ * scale_;
  const float norm = 1.0f / float(n * n);
  for (int y = 0; y < ph; ++y) {
    for (int x = 0; x < pw; ++x) {
      float r = 0, g = 0, b = 0;
      for (int j = 0; j < n; ++j) {
        const Rgb* row = &samples_[size_t(y * n + j) * sw + size_t(x * n)];
        for (int i = 0; i < n; ++i) {
          r += row[i].r;
          g += row[i].g;
          b += row[i].b;
        }
      }
      std::uint8_t* o = &out[(size_t(y) * pw + x) * 3];
      o[0] = std::uint8_t(std::clamp(std::lround(r * norm), 0L, 255L));
      o[1] = std::uint8_t(std::clamp(std::lround(g * norm), 0L, 255L));
      o[2] = std::uint8_t(std::clamp(std::lround(b * norm), 0L, 255L));
    }
  }
  return out;
}

Contour RectPath(float x, float y, float w, float h) {
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

Contour RoundedRectPath(float x, float y, float w, float h, float radius) {
  // Caps the radius at half the shorter side: 60 x 12 with radius 10 uses 6 and becomes a pill.
  // Arc ends that then meet are merged by Append.
  float r = std::min({radius, w / 2, h / 2});
  if (r <= 0) return RectPath(x, y, w, h);
  constexpr float kPi = std::numbers::pi_v<float>;
  Contour c;
  Append(c, ArcPath({x + w - r, y + r}, r, r, -kPi / 2, 0, 6));
  Append(c, ArcPath({x + w - r, y + h - r}, r, r, 0, kPi / 2, 6));
  Append(c, ArcPath({x + r, y + h - r}, r, r, kPi / 2, kPi, 6));
  Append(c, ArcPath({x + r, y + r}, r, r, kPi, 1.5f * kPi, 6));
  return c;
}

// The starting point is not repeated at the end, since contours close themselves. segments must be
// positive.
Contour EllipsePath(Pt centre, float rx, float ry, int segments) {
  constexpr float kPi = std::numbers::pi_v<float>;
  Contour c;
  c.reserve(size_t(segments));
  for (int i = 0; i < segments; ++i) {
    float a = 2 * kPi * float(i) / float(segments);
    c.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
  }
  return c;
}

// Gives segments + 1 points, both ends included; a1 below a0 runs the arc backwards. segments must
// be at least 1.
Contour ArcPath(Pt centre, float rx, float ry, float a0, float a1, int segments) {
  Contour c;
  for (int i = 0; i <= segments; ++i) {
    float a = a0 + (a1 - a0) * float(i) / float(segments);
    c.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
  }
  return c;
}

Contour BezierPath(Pt a, Pt b, Pt c, Pt d, int segments) {
  Contour out;
  for (int i = 0; i <= segments; ++i) {
    float t = float(i) / float(segments), u = 1 - t;
    out.push_back(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
  }
  return out;
}

void Append(Contour& line, const Contour& more) {
  for (size_t i = 0; i < more.size(); ++i) {
    if (i == 0 && !line.empty() && std::hypot(line.back().x - more[0].x, line.back().y - more[0].y) < 1e-4f) continue;
    line.push_back(more[i]);
  }
}

Shape StrokeShape(const Contour& line, float width, bool closed) {
  Shape shape;
  if (line.empty()) return shape;
  const float h = width / 2;
  const int discSegments = std::clamp(int(h * 6), 8, 24);
  for (const Pt& p : line) shape.push_back(EllipsePath(p, h, h, discSegments));
  size_t n = line.size();
  // The early return for an empty line keeps n - 1 from wrapping around.
  size_t segs = closed ? n : n - 1;
  for (size_t i = 0; i < segs; ++i) {
    Pt a = line[i], b = line[(i + 1) % n];
    Pt d = b - a;
    float len = std::hypot(d.x, d.y);
    // Repeated points have no direction to offset along; their disc still covers them, so a single
    // point draws a dot.
    if (len < 1e-6f) continue;
    // The normal has length h, so the quad is 2h = width across. These quads wind opposite to the
    // discs and rely on Fill's non-zero rule to unite them.
    Pt nrm{-d.y / len * h, d.x / len * h};
    shape.push_back({a + nrm, b + nrm, b - nrm, a - nrm});
  }
  return shape;
}

Contour Transform(const Contour& c, Pt offset, float scale) { return Transform(c, offset, scale, scale); }

// Scales about the origin before moving: (2,3) with scale 2 and offset (10,0) lands on (14,6). A
// negative factor mirrors.
Contour Transform(const Contour& c, Pt offset, float sx, float sy) {
  Contour out;
  out.reserve(c.size());
  for (const Pt& p : c) out.push_back({p.x * sx + offset.x, p.y * sy + offset.y});
  return out;
}

}  // namespace artgen
