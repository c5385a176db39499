/*
 * Ties each output path to a canvas size and the function that paints it, in one constant table
 * handed out as a read-only span. A consumer can walk the span, make a canvas of the given size
 * and call the function through its pointer, so a new picture needs a row here and a declaration
 * in pictures.h. Nothing is drawn or allocated here.
 */
#include "registry.h"

#include "pictures.h"

namespace artgen {

namespace {

// The size must suit the function, since scenes use fixed coordinates: the river views, for
// instance, run from x -4 to 204 and would leave the right of a wider canvas without water. One
// function may serve several rows, as DrawLatinTitle does for four paths, but each path should
// stay unique because it names an output file.
constexpr PictureEntry kPictures[] = {
    {"img/mise.jpg", 200, 200, DrawMise},
    {"img/kyaku.jpg", 200, 200, DrawKyaku},
    {"img/kyaku1.jpg", 200, 200, DrawKyaku1},
    {"img/kyaku2.jpg", 200, 200, DrawKyaku2},
    {"img/kyaku3.jpg", 200, 200, DrawKyaku3},
    {"img/gaku.jpg", 200, 200, DrawGaku},
    {"img/oomori.jpg", 200, 200, DrawOomori},
    {"img/pass.jpg", 200, 200, DrawPass},
    {"img/zunbara.jpg", 200, 200, DrawZunbara},
    {"img/sara.jpg", 200, 200, DrawSara},
    {"img/yusya.jpg", 200, 200, DrawYusya},
    {"img/mori.jpg", 200, 200, DrawMori},
    {"img/mori1.jpg", 200, 200, DrawMori1},
    {"img/mori2.jpg", 200, 200, DrawMori2},
    {"img/mori3.jpg", 200, 200, DrawMori3},
    {"img/mori4.jpg", 200, 200, DrawMori4},
    {"img/mori5.jpg", 200, 200, DrawMori5},
    {"img/mori6.jpg", 200, 200, DrawMori6},
    {"img/mori7.jpg", 200, 200, DrawMori7},
    {"img/mori8.jpg", 200, 200, DrawMori8},
    {"img/yama.jpg", 200, 200, DrawYama},
    {"img/yama1.jpg", 200, 200, DrawYama1},
    {"img/yama2.jpg", 200, 200, DrawYama2},
    {"img/yama3.jpg", 200, 200, DrawYama3},
    {"img/yama4.jpg", 200, 200, DrawYama4},
    {"img/yama5.jpg", 200, 200, DrawYama5},
    {"img/yama6.jpg", 200, 200, DrawYama6},
    {"img/yama7.jpg", 200, 200, DrawYama7},
    {"img/yama8.jpg", 200, 200, DrawYama8},
    {"img/yama9.jpg", 200, 200, DrawYama9},
    {"img/kawa.jpg", 200, 200, DrawKawa},
    {"img/kawa1.jpg", 200, 200, DrawKawa1},
    {"img/kawa2.jpg", 200, 200, DrawKawa2},
    {"img/kawa3.jpg", 200, 200, DrawKawa3},
    {"img/kawa4.jpg", 200, 200, DrawKawa4},
    {"img/kawa5.jpg", 200, 200, DrawKawa5},
    {"img/kawa6.jpg", 200, 200, DrawKawa6},
    {"img/kawa7.jpg", 200, 200, DrawKawa7},
    {"img/kawa8.jpg", 200, 200, DrawKawa8},
    {"img/kawa9.jpg", 200, 200, DrawKawa9},
    {"img/iseki.jpg", 200, 200, DrawIseki},
    {"img/iseki1.jpg", 200, 200, DrawIseki1},
    {"img/iseki2.jpg", 200, 200, DrawIseki2},
    {"img/suraimu.jpg", 100, 100, DrawSuraimu},
    {"img/aomusi.jpg", 100, 100, DrawAomusi},
    {"img/goki.jpg", 100, 100, DrawGoki},
    {"img/sirogoki.jpg", 100, 100, DrawSirogoki},
    {"img/mukade.jpg", 100, 100, DrawMukade},
    {"img/tori.jpg", 100, 100, DrawTori},
    {"img/torimas.jpg", 100, 100, DrawTorimas},
    {"img/hebi.jpg", 100, 100, DrawHebi},
    {"img/kapa.jpg", 100, 100, DrawKapa},
    {"img/devi.jpg", 100, 100, DrawDevi},
    {"stored/Image1.jpg", 200, 200, DrawShopFront},
    {"stored/Image2.jpg", 100, 100, DrawBodyguard},
    {"stored/Image3.jpg", 100, 100, DrawShadowMonster},
    {"stored/Image4.jpg", 400, 400, DrawGameOver},
    // The title panel and the ending panel show the same picture.
    {"stored/Image5.jpg", 400, 100, DrawTitle},
    {"stored/Image6.jpg", 400, 100, DrawTitle},
    // In the languages written in Latin letters (media/CMakeLists.txt names them).
    {"stored/Image5.en.jpg", 400, 100, DrawLatinTitle},
    {"stored/Image6.en.jpg", 400, 100, DrawLatinTitle},
    {"stored/Image5.de.jpg", 400, 100, DrawLatinTitle},
    {"stored/Image6.de.jpg", 400, 100, DrawLatinTitle},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run; its length comes from
// the array, with no count to keep in step.
std::span<const PictureEntry> Pictures() { return kPictures; }

}  // namespace artgen
