/*
 * Draws each prop by layering fills and ink lines on the canvas from back to front, so the order
 * of calls within a function is what hides joins and puts details on top. Points are worked out
 * from an anchor and a size, mixed with fixed pixel amounts for small details and line widths.
 * Nothing is kept between calls; the canvas is all that changes. Callers draw hands afterwards
 * when fingers should cover a prop.
 */
#include "customer_props.h"

#include <cmath>
#include <numbers>

#include "figure.h"

namespace artgen::props {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// Const and not constexpr because Mix is an ordinary function.
const Rgb kCarrot = Mix(pal::kRed, pal::kGold, 0.45f);
}  // namespace

void Sparkle(Canvas& c, Pt p, float s, float alpha) {
  Contour star;
  for (int i = 0; i < 8; ++i) {
    float a = kPi * float(i) / 4;
    // Even points are the tips, at right, bottom, left and top; odd ones pinch the star in. Size 5
    // alternates radii of 5 and 1.1.
    float r = i % 2 == 0 ? s : s * 0.22f;
    star.push_back({p.x + r * std::cos(a), p.y + r * std::sin(a)});
  }
  // The halo keeps one colour and fades its opacity to 0 at the rim, so no edge shows. It goes
  // under the star.
  c.Fill(EllipsePath(p, s * 0.7f, s * 0.7f, 16), Paint::Radial(p, s * 0.7f, pal::kCloud, pal::kCloud, alpha * 0.5f, 0));
  c.Fill(star, Paint::Solid(pal::kCloud, alpha));
}

void Basket(Canvas& c, Pt base, float w, float h, float handleTop) {
  float top = base.y - h;
  // The handle first: the contents and the front hide its feet.
  Contour handle = BezierPath({base.x - w * 0.42f, top + 2}, {base.x - w * 0.42f, handleTop - 6}, {base.x + w * 0.42f, handleTop - 6},
                              {base.x + w * 0.42f, top + 2}, 18);
  // The curve stays below its control points: its peak is a quarter of the feet's height plus
  // three quarters of the controls'. With the rim at y = 132 and handleTop 100, that is 0.25 * 134
  // + 0.75 * 94 = 104, which is where a hand should grip.
  figure::InkedLine(c, handle, 4.0f, Paint::Solid(pal::kWood));
  // Bread and apples above the rim.
  Pt loaf{base.x + w * 0.12f, top - 3};
  c.FillOutlined(EllipsePath(loaf, w * 0.26f, 8, 28), Paint::Shaded(loaf, w * 0.26f, pal::kWoodLight), kOutline, pal::kInk);
  for (float k : {-0.1f, 0.05f, 0.2f}) c.Stroke({{loaf.x + w * k, loaf.y - 6}, {loaf.x + w * k + 3, loaf.y - 1}}, 1.0f, Paint::Solid(pal::kWood));
  for (float k : {-0.28f, -0.08f, 0.36f}) {
    // The apples are centred on or just above the rim line, so the body drawn later hides their
    // lower parts and they seem to sit inside.
    Pt a{base.x + w * k, top - (k < 0 ? 2.0f : 0.0f)};
    c.FillOutlined(EllipsePath(a, 6.5f, 6, 24), Paint::Shaded(a, 6.5f, pal::kRed), kOutline, pal::kInk);
    c.Stroke({{a.x, a.y - 5}, {a.x + 1, a.y - 8}}, 1.2f, Paint::Solid(pal::kWoodDark));
  }
  // The woven body, wider at the rim.
  Contour body = {{base.x - w / 2, top}, {base.x + w / 2, top}, {base.x + w * 0.4f, base.y}, {base.x - w * 0.4f, base.y}};
  // Filled without an outline for now; the ink comes after the weave so that it covers the ends of
  // those lines.
  c.Fill(body, Paint::Linear({base.x - w / 2, top}, {base.x + w / 2, base.y}, Lighter(pal::kWoodLight, 0.15f), pal::kWood));
  for (int row = 1; row < 4; ++row) {
    float y = top + h * float(row) / 4;
    // Follows the slanting sides, from w / 2 at the rim to 0.4 * w at the base. For w = 52, the
    // middle row gets 26 - 2.6 = 23.4.
    float half = w / 2 - w * 0.1f * float(row) / 4;
    c.Stroke({{base.x - half, y}, {base.x + half, y}}, 0.8f, Paint::Solid(pal::kWoodDark, 0.8f));
  }
  for (int i = 1; i < 8; ++i) {
    float t = float(i) / 8;
    // The same fraction t is taken of the full width at the rim and of 0.8 * w at the base, so the
    // uprights lean with the sides and the middle one is vertical.
    c.Stroke({{base.x - w / 2 + w * t, top}, {base.x - w * 0.4f + w * 0.8f * t, base.y}}, 0.8f, Paint::Solid(pal::kWoodDark, 0.6f));
  }
  c.Stroke(body, kOutline, Paint::Solid(pal::kInk), true);
  // The rim goes on last, 2 px wider on each side, and covers the line where bread and apples meet
  // the body.
  c.FillOutlined(RoundedRectPath(base.x - w / 2 - 2, top - 2, w + 4, 5, 2), Paint::Solid(pal::kWoodLight), kOutline, pal::kInk);
}

void Carrots(Canvas& c, Pt root, float len) {
  // Each carrot overlaps the one before it. The thick ends are 4 px apart but the tips 3 px, so
  // the bunch narrows toward the tips.
  for (int i = 0; i < 3; ++i) {
    Pt tip{root.x + len, root.y + 3 * float(i) - 2};
    Pt top{root.x, root.y + 4 * float(i) - 5};
    Contour carrot = {{top.x, top.y - 4}, tip, {top.x, top.y + 4}};
    // The arc bulges left from the lower corner to the upper one. Its first point repeats the
    // contour's last, and Append drops it.
    Append(carrot, ArcPath(top, 2.5f, 4, 0.5f * kPi, 1.5f * kPi, 6));
    // Both gradient ends share x = 0, so the colour changes with y alone.
    c.FillOutlined(carrot, Paint::Linear({0, top.y - 4}, {0, top.y + 4}, Lighter(kCarrot, 0.2f), kCarrot), kOutline, pal::kInk);
    for (float k : {0.3f, 0.55f}) c.Stroke({Lerp(top, tip, k) + Pt{0, -2}, Lerp(top, tip, k) + Pt{0, 1}}, 0.7f, Paint::Solid(Darker(kCarrot, 0.4f)));
    // The leaves fan out to the left, all raised by 3 px: angle 0 ends 10 px left and 3 px up.
    for (float a : {-0.5f, 0.0f, 0.45f})
      figure::InkedLine(c, {top, {top.x - 10 * std::cos(a), top.y - 10 * std::sin(a) - 3}}, 2.2f, Paint::Solid(pal::kLeaf), 0.8f);
  }
}

void Cane(Canvas& c, Pt hook, Pt foot) {
  // The half circle runs from the open end at hook.x - 14 over the top to (hook.x, hook.y + 1),
  // where the straight shaft to the foot begins. The bend's highest point is thus 7 px left of
  // hook.
  Contour stick = ArcPath({hook.x - 7, hook.y + 1}, 7, 7, kPi, 2 * kPi, 10);
  stick.push_back(foot);
  // The gradient spans just the width of the hook and stays constant beyond it, so a shaft leaning
  // further right keeps the dark end colour.
  figure::InkedLine(c, stick, 4.5f, Paint::Linear({hook.x - 14, 0}, {hook.x + 2, 0}, pal::kWoodLight, pal::kWoodDark));
  c.Stroke(ArcPath({hook.x - 7, hook.y + 1}, 7, 7, 1.15f * kPi, 1.5f * kPi, 5), 1.0f, Paint::Solid(Lighter(pal::kWoodLight, 0.3f)));
}

void Crate(Canvas& c, float x, float y, float w, float h, std::uint32_t seed) {
  Plank(c, RectPath(x, y, w, h), pal::kWoodLight, seed);
  // Boards across, with a frame and a brace, all nailed.
  for (int i = 1; i < 3; ++i) c.Stroke({{x + 1, y + h * float(i) / 3}, {x + w - 1, y + h * float(i) / 3}}, 0.9f, Paint::Solid(pal::kWood));
  Rgb frame = pal::kWood;
  // Posts, brace ends and nails use fixed pixel sizes, so the crate must be clearly wider than the
  // two 5 px posts together.
  c.FillOutlined(RectPath(x, y, 5, h), Paint::Solid(frame), kOutline * 0.8f, pal::kInk);
  c.FillOutlined(RectPath(x + w - 5, y, 5, h), Paint::Solid(Darker(frame, 0.15f)), kOutline * 0.8f, pal::kInk);
  c.FillOutlined({{x + 5, y + h - 4}, {x + w - 9, y + 1}, {x + w - 5, y + 4}, {x + 9, y + h - 1}}, Paint::Solid(frame), kOutline * 0.8f, pal::kInk);
  // The nails sit 2.5 px in from the sides, on the centre line of each post.
  for (float nx : {x + 2.5f, x + w - 2.5f})
    for (float ny : {y + 3.0f, y + h - 3.0f}) c.Fill(EllipsePath({nx, ny}, 0.9f, 0.9f, 8), Paint::Solid(pal::kInk));
  // Drawn last at full width, over the thinner lines of the frame.
  c.Stroke(RectPath(x, y, w, h), kOutline, Paint::Solid(pal::kInk), true);
}

void Bowl(Canvas& c, Pt rim, float r, float depth) {
  // The outline starts at the right end of the rim and follows its front edge to the left end; the
  // two curves below go down to the base and back up. The hollow is painted separately at the end.
  Contour body = ArcPath(rim, r, r * 0.2f, 0, kPi, 20);
  Append(body, BezierPath({rim.x - r, rim.y}, {rim.x - r * 0.95f, rim.y + depth * 0.9f}, {rim.x - r * 0.5f, rim.y + depth},
                          {rim.x, rim.y + depth}, 12));
  Append(body, BezierPath({rim.x, rim.y + depth}, {rim.x + r * 0.5f, rim.y + depth}, {rim.x + r * 0.95f, rim.y + depth * 0.9f},
                          {rim.x + r, rim.y}, 12));
  // Foot ring under the bowl.
  c.FillOutlined(RoundedRectPath(rim.x - r * 0.35f, rim.y + depth - 3, r * 0.7f, 8, 2), Paint::Solid(Darker(pal::kCream, 0.2f)), kOutline,
                 pal::kInk);
  c.FillOutlined(body, Paint::Shaded({rim.x, rim.y + depth * 0.3f}, r * 1.05f, pal::kCream), kOutline, pal::kInk);
  // A red band with a wave pattern.
  float y0 = rim.y + depth * 0.28f, y1 = rim.y + depth * 0.5f;
  // The corners move inward with the narrowing sides. At radius 52 and depth 38 the band starts
  // 10.64 px below the rim's centre, just clear of the rim's front edge at 10.4 px; a shallower
  // bowl would have the hollow cover the band's top.
  Contour band = {{rim.x - r * 0.985f, y0}, {rim.x + r * 0.985f, y0}, {rim.x + r * 0.93f, y1}, {rim.x - r * 0.93f, y1}};
  c.Fill(band, Paint::Solid(pal::kRed));
  for (int i = 0; i < 7; ++i) {
    // Seven crests spread evenly from -0.8 r to +0.8 r. At radius 52 they are about 13.9 px apart
    // and 8 px wide, so they do not touch.
    float x = rim.x - r * 0.8f + r * 1.6f * float(i) / 6;
    c.Stroke(ArcPath({x, y1 - 1}, 4, 3.5f, kPi, 2 * kPi, 6), 1.0f, Paint::Solid(pal::kCream));
  }
  // The empty inside: a dark hollow and a last grain or two.
  Contour inside = EllipsePath(rim, r, r * 0.2f, 40);
  // Darkest at the far edge and lighter toward the near one, which makes the ellipse read as a
  // hollow.
  c.FillOutlined(inside, Paint::Linear({0, rim.y - r * 0.2f}, {0, rim.y + r * 0.2f}, Darker(pal::kCream, 0.55f), Darker(pal::kCream, 0.2f)),
                 kOutline, pal::kInk);
  for (float k : {-0.3f, 0.25f}) c.Fill(EllipsePath({rim.x + r * k, rim.y + r * 0.05f}, 1.6f, 1.0f, 8), Paint::Solid(pal::kCloud));
  // The glint on the far left of the rim lies just inside it, so r must be larger than 7.5 for
  // both radii to stay positive.
  c.Stroke(ArcPath(rim, r - 2, r * 0.2f - 1.5f, 1.05f * kPi, 1.45f * kPi, 8), 1.0f, Paint::Solid(pal::kCloud, 0.8f));
}

void Chopsticks(Canvas& c, Pt grip, Pt tip) {
  // The sticks are 5 px apart at the grip but 1.5 px at the tip, since the offset shrinks to 0.3.
  // They start 4 px below grip, where a hand drawn later covers the ends.
  for (float dx : {-2.5f, 2.5f}) {
    figure::InkedLine(c, {grip + Pt{dx, 4}, tip + Pt{dx * 0.3f, 0}}, 2.2f, Paint::Solid(pal::kRed), 0.9f);
  }
}

void StudentCard(Canvas& c, Pt p, float w, float angle) {
  float h = w * 0.64f;
  // Turns card coordinates, measured from the card's centre, into picture coordinates. A positive
  // angle tilts the card clockwise on screen, because y runs down. New details should go through
  // at or box, or they will not follow the tilt.
  auto at = [&](float x, float y) {
    return Pt{p.x + x * std::cos(angle) - y * std::sin(angle), p.y + x * std::sin(angle) + y * std::cos(angle)};
  };
  auto box = [&](float x, float y, float bw, float bh) { return Contour{at(x, y), at(x + bw, y), at(x + bw, y + bh), at(x, y + bh)}; };
  // The gradient's ends are rotated too, so the shading stays fixed to the card.
  c.FillOutlined(box(-w / 2, -h / 2, w, h), Paint::Linear(at(-w / 2, -h / 2), at(w / 2, h / 2), pal::kCloud, Darker(pal::kCloud, 0.1f)),
                 kOutline, pal::kInk);
  c.Fill(box(-w / 2 + 1, -h / 2 + 1, w - 2, h * 0.2f), Paint::Solid(pal::kWater));
  // The photo: a little head and shoulders.
  c.FillOutlined(box(-w * 0.42f, -h * 0.18f, w * 0.3f, h * 0.6f), Paint::Solid(pal::kSkyLow), 0.8f, pal::kInk);
  // The middle of the photo, which spans -0.42 w to -0.12 w. The ellipse itself is not rotated,
  // only its centre.
  Pt face = at(-w * 0.27f, h * 0.02f);
  c.Fill(EllipsePath(face, w * 0.07f, w * 0.08f, 14), Paint::Solid(pal::kSkin));
  c.Fill(box(-w * 0.38f, h * 0.28f, w * 0.22f, h * 0.13f), Paint::Solid(pal::kNight));
  // Lines of details beside it, and a round stamp.
  for (int i = 0; i < 3; ++i) {
    float y = -h * 0.1f + h * 0.17f * float(i);
    // The third line stops at 0.22 w to leave room for the stamp, whose left edge is at 0.25 w.
    c.Stroke({at(-w * 0.04f, y), at(w * (i == 2 ? 0.22f : 0.38f), y)}, 1.3f, Paint::Solid(pal::kStone));
  }
  c.Stroke(EllipsePath(at(w * 0.32f, h * 0.3f), w * 0.07f, w * 0.07f, 14), 1.0f, Paint::Solid(pal::kRed, 0.85f), true);
}

void CoveredSlip(Canvas& c, Pt p, float w) {
  float h = w * 0.42f;
  // The slip lies on the counter seen from the front, so it is a flat trapezoid.
  Contour slip = {{p.x - w * 0.46f, p.y - h / 2}, {p.x + w * 0.46f, p.y - h / 2}, {p.x + w / 2, p.y + h / 2}, {p.x - w / 2, p.y + h / 2}};
  c.FillOutlined(slip, Paint::Linear({0, p.y - h / 2}, {0, p.y + h / 2}, pal::kCream, Darker(pal::kCream, 0.12f)), kOutline, pal::kInk);
  // The flap shares the slip's upper corners and folds down to a point a quarter of the height
  // below the centre.
  Contour flap = {{p.x - w * 0.46f, p.y - h / 2}, {p.x + w * 0.46f, p.y - h / 2}, {p.x, p.y + h * 0.25f}};
  c.FillOutlined(flap, Paint::Linear({0, p.y - h / 2}, {0, p.y + h * 0.25f}, Lighter(pal::kCream, 0.3f), pal::kCream), kOutline, pal::kInk);
  // Placed slightly above the flap's point so the wax covers it. The seal has a fixed size: at
  // width 38 the point is 4 px below centre and the seal reaches 5.9 px.
  Pt seal{p.x, p.y + h * 0.15f};
  c.FillOutlined(EllipsePath(seal, 4.5f, 3.5f, 18), Paint::Shaded(seal, 4.5f, pal::kRed), kOutline * 0.8f, pal::kInk);
}

}  // namespace artgen::props
