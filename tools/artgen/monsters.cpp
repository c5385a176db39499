// The monsters of the battle panel. Simple blobs on the ground for now; each
// picture is already a complete scene.
#include "palette.h"
#include "parts.h"
#include "pictures.h"

namespace artgen {

namespace {

void MonsterScene(Canvas& c, Rgb sky, Rgb ground, Rgb body, float size) {
  Sky(c, sky, pal::kSkyLow, 60);
  Ridge(c, 70, 2, 1, ground, 11);
  Pt centre{50, 72 - size * 0.8f};
  c.FillOutlined(EllipsePath(centre, size, size * 0.8f, 40), Paint::Shaded(centre, size, body), kOutline, pal::kInk);
  Face(c, {centre.x, centre.y - size * 0.1f}, size / 22, false);
}

}  // namespace

void DrawSuraimu(Canvas& c) { MonsterScene(c, pal::kSkyTop, pal::kLeaf, pal::kWater, 22); }
void DrawAomusi(Canvas& c) { MonsterScene(c, pal::kSkyTop, pal::kLeaf, pal::kLeafLight, 24); }
void DrawGoki(Canvas& c) { MonsterScene(c, pal::kSkyTop, pal::kLeaf, pal::kInk, 24); }
void DrawSirogoki(Canvas& c) { MonsterScene(c, pal::kSkyTop, pal::kStone, pal::kCream, 24); }
void DrawMukade(Canvas& c) { MonsterScene(c, pal::kSkyTop, pal::kStone, pal::kRed, 24); }
void DrawTori(Canvas& c) { MonsterScene(c, pal::kSkyTop, pal::kStone, pal::kEarth, 26); }
void DrawTorimas(Canvas& c) { MonsterScene(c, pal::kSkyTop, pal::kSand, pal::kGold, 24); }
void DrawHebi(Canvas& c) { MonsterScene(c, pal::kSkyTop, pal::kSand, pal::kLeafDark, 24); }
void DrawKapa(Canvas& c) { MonsterScene(c, pal::kSkyTop, pal::kSand, pal::kLeaf, 24); }
void DrawDevi(Canvas& c) { MonsterScene(c, pal::kNight, pal::kStoneDark, pal::kRed, 32); }

}  // namespace artgen
