#pragma once
// The files the generator must write, and small readers for checking them.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace magicshop::testing {

struct ExpectedPicture {
  std::string path;  // relative to the asset folder
  int width, height;
};

// The 53 pictures the game loads and the 6 stored with the window.
std::span<const ExpectedPicture> ExpectedPictures();

// The menu icon: a PNG for each size a desktop or a web app's manifest looks for.
struct ExpectedIcon {
  std::string path;  // relative to the asset folder
  int size;
};
std::span<const ExpectedIcon> ExpectedIcons();
inline constexpr char kIconSvgPath[] = "icons/scalable.svg";
// The web app's icon that a launcher cuts to its own shape.
inline constexpr char kMaskableIconPath[] = "icons/maskable-512.png";
inline constexpr int kMaskableIconSize = 512;

std::string AssetDir();
std::vector<std::uint8_t> ReadBytes(const std::string& path);

struct Decoded {
  int width = 0, height = 0, components = 0;
  bool progressive = false;
  std::vector<std::uint8_t> rgb;
};
// Decodes with libjpeg; throws std::runtime_error on a corrupt file.
Decoded DecodeJpeg(const std::vector<std::uint8_t>& bytes);

}  // namespace magicshop::testing
