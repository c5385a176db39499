#pragma once
// Which drawing of a picture a front end paints into the picture's box.
#include "game/form/platform.h"

namespace magicshop::view {

// At more than one device pixel to a point of the game (a phone, a desktop or
// a game scaled above 100 %), the picture's drawing at twice its size where it
// has one, painted into the same box: its edges are drawn at that size rather
// than smoothed. Otherwise the picture itself.
inline const Picture& DrawingFor(const Picture& picture, double pixel_ratio) {
  return pixel_ratio > 1 && picture.Double ? *picture.Double : picture;
}

}  // namespace magicshop::view
