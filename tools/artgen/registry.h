#pragma once
#include <span>

#include "canvas.h"

namespace artgen {

struct PictureEntry {
  const char* path;  // relative to the output folder
  int width, height;
  void (*draw)(Canvas&);
};

// Every picture the game needs, in one table.
std::span<const PictureEntry> Pictures();

}  // namespace artgen
