#pragma once
// Each picture is also drawn at twice its size, for screens with more than
// one pixel to a point (a phone, a desktop scaled 200 %). The larger drawing
// lies beside the picture's file as "<name>@2x.jpg". A player may replace the
// picture's file with one of their own; the larger drawing then belongs to a
// picture no longer shown, so it is taken only while it is still the same
// picture: exactly twice the size and, halved, close to it.
#include <memory>
#include <string>
#include <string_view>

#include "game/form/platform.h"

namespace magicshop::media {

inline constexpr std::string_view kDoubleSuffix = "@2x";

// "img/mise.jpg" -> "img/mise@2x.jpg"; "stored/Image5.en.jpg" ->
// "stored/Image5.en@2x.jpg". A name without an extension gets the suffix at
// its end. Inline: the art generator names its files by it too.
inline std::string DoubleDrawingPath(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t dot = path.rfind('.');
  const bool has_extension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
  const std::size_t cut = has_extension ? dot : path.size();
  std::string out(path.substr(0, cut));
  out += kDoubleSuffix;
  out += path.substr(cut);
  return out;
}

// True when `larger` is `picture` drawn at twice its size: twice its width and
// height, and its 2 × 2 blocks averaged close to the picture's pixels (the
// two are compressed apart, so never exactly equal).
bool IsDoubleOf(const Picture& larger, const Picture& picture);

// `picture` with `larger` as its Double when IsDoubleOf holds; else the
// picture alone, shown enlarged on a dense screen.
Picture WithDouble(Picture picture, std::shared_ptr<const Picture> larger);

// Decodes the picture at `path` and its larger drawing beside it, when there
// is one that still matches (WithDouble). A larger drawing that is missing or
// cannot be decoded is no error: the picture is shown enlarged. Throws what
// DecodeJpeg throws for the picture itself.
Picture DecodeWithDouble(const std::string& path, const std::string& shown_name);

}  // namespace magicshop::media
