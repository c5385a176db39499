// Draws every picture of the game and writes the door bell.
//   magicshop_artgen <output folder>
// writes <output folder>/img/*.jpg, <output folder>/stored/Image*.jpg (each
// also drawn at twice its size beside it, as <name>@2x.jpg) and
// <output folder>/midi/bell.mid, and the menu icon as
// <output folder>/icons/<size>x<size>.png and <output folder>/icons/scalable.svg,
// and the web app's maskable icon as <output folder>/icons/maskable-512.png.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "bell.h"
#include "canvas.h"
#include "icon.h"
#include "jpeg_writer.h"
#include "png_writer.h"
#include "media/double_drawing.h"
#include "registry.h"

namespace fs = std::filesystem;

namespace {

// Enough samples per pixel for smooth edges while the whole set stays quick.
constexpr int kSupersample = 4;

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  try {
    const fs::path root = argv[1];
    for (const artgen::PictureEntry& p : artgen::Pictures()) {
      for (int density : {1, 2}) {
        artgen::Canvas canvas(p.width, p.height, kSupersample, density);
        p.draw(canvas);
        const fs::path out = root / (density == 1 ? std::string(p.path) : magicshop::media::DoubleDrawingPath(p.path));
        fs::create_directories(out.parent_path());
        artgen::WriteJpeg(out.string(), canvas.PixelWidth(), canvas.PixelHeight(), canvas.Pixels());
      }
    }
    WriteFile(root / "midi" / "bell.mid", artgen::BellMidi());
    for (int size : artgen::kIconSizes) {
      const std::string name = std::to_string(size) + "x" + std::to_string(size) + ".png";
      WriteFile(root / "icons" / name, artgen::EncodePng(size, size, artgen::DrawIcon(size)));
    }
    const std::string maskable = "maskable-" + std::to_string(artgen::kMaskableIconSize) + ".png";
    WriteFile(root / "icons" / maskable,
              artgen::EncodePng(artgen::kMaskableIconSize, artgen::kMaskableIconSize,
                                artgen::DrawMaskableIcon(artgen::kMaskableIconSize)));
    const std::string svg = artgen::IconSvg();
    WriteFile(root / "icons" / "scalable.svg", std::vector<std::uint8_t>(svg.begin(), svg.end()));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "magicshop_artgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
