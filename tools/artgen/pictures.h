#pragma once
// Every picture the generator draws, by the file that draws it. Each function
// paints a whole scene on a canvas of its picture's size (see registry.cpp).
#include "canvas.h"

namespace artgen {

// shop_scene.cpp
void DrawMise(Canvas& c);

// customers.cpp
void DrawKyaku(Canvas& c);
void DrawKyaku1(Canvas& c);
void DrawKyaku2(Canvas& c);
void DrawKyaku3(Canvas& c);
void DrawGaku(Canvas& c);
void DrawOomori(Canvas& c);
void DrawPass(Canvas& c);
void DrawZunbara(Canvas& c);
void DrawSara(Canvas& c);
void DrawYusya(Canvas& c);

// forest.cpp: the path, then the eight views
void DrawMori(Canvas& c);
void DrawMori1(Canvas& c);
void DrawMori2(Canvas& c);
void DrawMori3(Canvas& c);
void DrawMori4(Canvas& c);
void DrawMori5(Canvas& c);
void DrawMori6(Canvas& c);
void DrawMori7(Canvas& c);
void DrawMori8(Canvas& c);

// mountain.cpp
void DrawYama(Canvas& c);
void DrawYama1(Canvas& c);
void DrawYama2(Canvas& c);
void DrawYama3(Canvas& c);
void DrawYama4(Canvas& c);
void DrawYama5(Canvas& c);
void DrawYama6(Canvas& c);
void DrawYama7(Canvas& c);
void DrawYama8(Canvas& c);
void DrawYama9(Canvas& c);

// river.cpp
void DrawKawa(Canvas& c);
void DrawKawa1(Canvas& c);
void DrawKawa2(Canvas& c);
void DrawKawa3(Canvas& c);
void DrawKawa4(Canvas& c);
void DrawKawa5(Canvas& c);
void DrawKawa6(Canvas& c);
void DrawKawa7(Canvas& c);
void DrawKawa8(Canvas& c);
void DrawKawa9(Canvas& c);

// ruins.cpp
void DrawIseki(Canvas& c);
void DrawIseki1(Canvas& c);
void DrawIseki2(Canvas& c);

// monsters.cpp
void DrawSuraimu(Canvas& c);
void DrawAomusi(Canvas& c);
void DrawGoki(Canvas& c);
void DrawSirogoki(Canvas& c);
void DrawMukade(Canvas& c);
void DrawTori(Canvas& c);
void DrawTorimas(Canvas& c);
void DrawHebi(Canvas& c);
void DrawKapa(Canvas& c);
void DrawDevi(Canvas& c);

// stored.cpp: the pictures stored with the window
void DrawShopFront(Canvas& c);
void DrawBodyguard(Canvas& c);
void DrawShadowMonster(Canvas& c);
void DrawGameOver(Canvas& c);
void DrawTitle(Canvas& c);
void DrawLatinTitle(Canvas& c);  // for the languages written in Latin letters

}  // namespace artgen
