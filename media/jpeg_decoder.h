#pragma once
// JPEG decoding with libjpeg into the game's Picture (8-bit RGB). Every failure
// of libjpeg becomes a PlatformError naming the file instead of ending the
// process.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "game/form/platform.h"

namespace magicshop::media {

inline constexpr std::size_t kMaxPictureFileBytes = 8 * 1024 * 1024;
inline constexpr unsigned kMaxPictureSide = 4096;

// Reads and decodes the JPEG file at `path`; its errors call it `shown_name`
// (the name the player knows, see NameInGameFolder). Grey, colour and
// progressive pictures load; a truncated or corrupt file is an error, not a
// grey smear. Anything but a regular file, a file over kMaxPictureFileBytes
// and a picture wider or taller than kMaxPictureSide are refused unread.
Picture DecodeJpeg(const std::string& path, const std::string& shown_name);

// Decodes JPEG bytes already in memory (the pictures built into the program);
// `source` names them in messages and in Picture::Source.
Picture DecodeJpeg(std::span<const std::uint8_t> bytes, const std::string& source);

}  // namespace magicshop::media
