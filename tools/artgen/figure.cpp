/*
 * Builds the parts of a cartoon person from simple curves and paints them straight onto a Canvas.
 * Offsets are largely fractions of a given size, so parts scale, while rims keep a width in
 * pixels. Nothing is stored between calls: later paint simply covers earlier paint. Callers must
 * therefore draw the head before the eyes, brows, mouth, nose and cheeks, while an arm draws its
 * own hand last.
 */
#include "figure.h"

#include <cmath>
#include <numbers>

namespace artgen::figure {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

void InkedLine(Canvas& c, const Contour& line, float width, const Paint& paint, float outline) {
  // The rim is a wider ink stroke laid underneath: a width of 10 with an outline of 1.5 gives 13
  // of ink, leaving 1.5 showing on either side. Swapping the strokes would bury the paint.
  c.Stroke(line, width + 2 * outline, Paint::Solid(pal::kInk));
  c.Stroke(line, width, paint);
}

void FillUnion(Canvas& c, const Shape& parts, const Paint& paint, float outline) {
  // Each rim is drawn twice as wide as wanted: the fill covers its inner half.
  for (const Contour& part : parts) c.Stroke(part, 2 * outline, Paint::Solid(pal::kInk), true);
  // The fill waits until the last rim is down, so it also hides ink where parts overlap. Filling
  // part by part would leave dark seams inside the body.
  c.Fill(parts, paint);
}

Contour TorsoPath(float cx, float y, float hw) {
  // The contour runs up the left side, over the shoulders and down the right. Both ends sit at y
  // 210, below the 200-pixel picture, so the bottom rim stays out of sight.
  Contour body = {{cx - hw * 1.05f, 210}};
  Append(body, BezierPath({cx - hw, y + hw * 0.5f}, {cx - hw, y + hw * 0.12f}, {cx - hw * 0.75f, y}, {cx - hw * 0.3f, y}, 10));
  Append(body, BezierPath({cx + hw * 0.3f, y}, {cx + hw * 0.75f, y}, {cx + hw, y + hw * 0.12f}, {cx + hw, y + hw * 0.5f}, 10));
  body.push_back({cx + hw * 1.05f, 210});
  return body;
}

void Torso(Canvas& c, float cx, float y, float hw, Rgb cloth) {
  c.FillOutlined(TorsoPath(cx, y, hw), Paint::Shaded({cx, y + hw * 0.9f}, hw * 1.2f, cloth), kOutline, pal::kInk);
}

void Neck(Canvas& c, Pt top, float hw, float length, Rgb skin) {
  c.FillOutlined(RectPath(top.x - hw, top.y, 2 * hw, length), Paint::Solid(Darker(skin, 0.18f)), kOutline, pal::kInk);
}

void Head(Canvas& c, Pt p, float rx, float ry, Rgb skin, bool ears) {
  if (ears) {
    for (float side : {-1.0f, 1.0f}) {
      // Ears go down before the head, which covers their inner part: with rx 30 an ear reaches
      // from 23.4 to 35.4 out.
      Pt e{p.x + side * rx * 0.98f, p.y + ry * 0.08f};
      c.FillOutlined(EllipsePath(e, rx * 0.2f, ry * 0.24f, 16), Paint::Solid(Darker(skin, side < 0 ? 0.02f : 0.14f)), kOutline,
                     pal::kInk);
    }
  }
  c.FillOutlined(EllipsePath(p, rx, ry, 44), Paint::Shaded(p, std::max(rx, ry), skin), kOutline, pal::kInk);
}

void DrawEyes(Canvas& c, Pt p, float spacing, float s, Eyes kind) {
  for (float side : {-1.0f, 1.0f}) {
    Pt e{p.x + side * spacing / 2, p.y};
    switch (kind) {
      case Eyes::Round:
      case Eyes::Small: {
        float k = kind == Eyes::Small ? 0.6f : 1.0f;
        c.Fill(EllipsePath(e, s * 0.75f * k, s * k, 16), Paint::Solid(pal::kInk));
        c.Fill(EllipsePath({e.x - s * 0.25f * k, e.y - s * 0.4f * k}, s * 0.28f * k, s * 0.28f * k, 10), Paint::Solid(pal::kCloud));
        break;
      }
      case Eyes::Happy:
        // Angles grow clockwise on screen because y points down, so this span is the top of the
        // ellipse, an upward bow.
        c.Stroke(ArcPath({e.x, e.y + s * 0.4f}, s * 0.9f, s * 0.8f, 1.15f * kPi, 1.85f * kPi, 8), s * 0.45f,
                 Paint::Solid(pal::kInk));
        break;
      case Eyes::Stern: {
        // Half-closed under a straight upper lid: a steady look.
        Contour eye = {{e.x - s * 0.85f, e.y - s * 0.15f}, {e.x + s * 0.85f, e.y - s * 0.15f}};
        Append(eye, ArcPath(e, s * 0.85f, s * 0.8f, 0, kPi, 10));
        c.Fill(eye, Paint::Solid(pal::kInk));
        // Subtracting side moves both highlights towards the nose; on round eyes they both sit up
        // and to the left.
        c.Fill(EllipsePath({e.x - side * s * 0.1f, e.y + s * 0.15f}, s * 0.22f, s * 0.22f, 10), Paint::Solid(pal::kCloud));
        break;
      }
    }
  }
}

void Brows(Canvas& c, Pt p, float spacing, float len, float tilt, Rgb colour, float width) {
  for (float side : {-1.0f, 1.0f}) {
    Pt inner{p.x + side * spacing * 0.2f, p.y + tilt};
    Pt outer{p.x + side * (spacing * 0.2f + len), p.y - tilt * 0.4f};
    // The middle is lifted by the tilt's size, whatever its sign, plus 0.6, so a level brow still
    // arches. A tilt of 5 puts the inner end 5 below p.y, the outer 2 above and the middle 0.1
    // above.
    c.Stroke({inner, Lerp(inner, outer, 0.5f) + Pt{0, -std::abs(tilt) * 0.2f - 0.6f}, outer}, width, Paint::Solid(colour));
  }
}

void DrawMouth(Canvas& c, Pt p, float w, Mouth kind) {
  switch (kind) {
    case Mouth::Smile:
      c.Stroke(ArcPath({p.x, p.y - w * 0.35f}, w * 0.5f, w * 0.42f, 0.2f * kPi, 0.8f * kPi, 10), 1.2f, Paint::Solid(pal::kInk));
      break;
    case Mouth::Flat:
      c.Stroke({{p.x - w * 0.45f, p.y}, {p.x, p.y + 0.4f}, {p.x + w * 0.45f, p.y}}, 1.2f, Paint::Solid(pal::kInk));
      break;
    case Mouth::Open: {
      Contour m = {{p.x - w * 0.5f, p.y - w * 0.1f}, {p.x + w * 0.5f, p.y - w * 0.1f}};
      Append(m, ArcPath({p.x, p.y - w * 0.1f}, w * 0.5f, w * 0.5f, 0, kPi, 12));
      c.FillOutlined(m, Paint::Solid(Darker(pal::kRed, 0.45f)), 1.0f, pal::kInk);
      c.Fill(EllipsePath({p.x, p.y + w * 0.25f}, w * 0.25f, w * 0.12f, 12), Paint::Solid(Lighter(pal::kRed, 0.2f)));
      break;
    }
    case Mouth::Grin: {
      // A wide half moon of teeth.
      Contour m = {{p.x - w * 0.5f, p.y - w * 0.12f}};
      Append(m, BezierPath({p.x - w * 0.5f, p.y - w * 0.12f}, {p.x - w * 0.2f, p.y - w * 0.02f}, {p.x + w * 0.2f, p.y - w * 0.02f},
                           {p.x + w * 0.5f, p.y - w * 0.12f}, 8));
      Append(m, BezierPath({p.x + w * 0.5f, p.y - w * 0.12f}, {p.x + w * 0.4f, p.y + w * 0.45f}, {p.x - w * 0.4f, p.y + w * 0.45f},
                           {p.x - w * 0.5f, p.y - w * 0.12f}, 12));
      c.FillOutlined(m, Paint::Solid(Darker(pal::kRed, 0.4f)), 1.1f, pal::kInk);
      Contour teeth = {{p.x - w * 0.44f, p.y - w * 0.1f}};
      Append(teeth, BezierPath({p.x - w * 0.44f, p.y - w * 0.1f}, {p.x - w * 0.2f, p.y - w * 0.01f}, {p.x + w * 0.2f, p.y - w * 0.01f},
                               {p.x + w * 0.44f, p.y - w * 0.1f}, 8));
      teeth.push_back({p.x + w * 0.38f, p.y + w * 0.1f});
      teeth.push_back({p.x - w * 0.38f, p.y + w * 0.1f});
      c.Fill(teeth, Paint::Solid(pal::kCloud));
      for (float k : {-0.2f, 0.0f, 0.2f}) c.Stroke({{p.x + w * k, p.y - w * 0.04f}, {p.x + w * k, p.y + w * 0.1f}}, 0.6f, Paint::Solid(pal::kStone));
      // The rim is stroked again because the teeth come within about 0.01w of the upper lip and
      // paint over part of the ink.
      c.Stroke(m, 1.1f, Paint::Solid(pal::kInk), true);
      break;
    }
  }
}

void Nose(Canvas& c, Pt tip, float s, Rgb skin) {
  c.Stroke(ArcPath({tip.x, tip.y - s * 0.3f}, s * 0.6f, s * 0.5f, 0.3f * kPi, 0.95f * kPi, 6), 1.0f,
           Paint::Solid(Darker(skin, 0.45f)));
}

void Cheeks(Canvas& c, Pt p, float spacing, float s) {
  for (float side : {-1.0f, 1.0f})
    c.Fill(EllipsePath({p.x + side * spacing / 2, p.y}, s, s * 0.6f, 14), Paint::Solid(pal::kRed, 0.22f));
}

void Hand(Canvas& c, Pt p, float s, Rgb skin, float angle) {
  // Turns an offset in the hand's own frame about p, so outline and creases tilt together. At kPi
  // / 2, (s, 0) lands s below p.
  auto rot = [&](float x, float y) {
    return Pt{p.x + x * std::cos(angle) - y * std::sin(angle), p.y + x * std::sin(angle) + y * std::cos(angle)};
  };
  Contour fist;
  for (int i = 0; i < 28; ++i) {
    float a = 2 * kPi * float(i) / 28;
    fist.push_back(rot(std::cos(a) * s, std::sin(a) * s * 0.82f));
  }
  c.FillOutlined(fist, Paint::Shaded(p, s * 1.1f, skin), kOutline, pal::kInk);
  // Knuckle creases on the lower side.
  for (float k : {-0.35f, 0.1f}) c.Stroke({rot(s * k, s * 0.2f), rot(s * k, s * 0.75f)}, 0.8f, Paint::Solid(Darker(skin, 0.4f)));
}

void Arm(Canvas& c, const Contour& line, float width, Rgb cloth, Rgb skin, float handSize, float handAngle) {
  // The line needs at least one point: the first centres the shading at the shoulder, the last
  // becomes the hand's centre.
  InkedLine(c, line, width, Paint::Shaded(line.front(), width * 2, cloth));
  Hand(c, line.back(), handSize, skin, handAngle);
}

}  // namespace artgen::figure
