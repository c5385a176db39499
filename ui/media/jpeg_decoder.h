#pragma once
// JPEG decoding with libjpeg into the game's Picture (8-bit RGB). Every failure
// of libjpeg becomes a PlatformError naming the file instead of ending the
// process.
#include <cstdint>
#include <span>
#include <string>

#include "ui/platform.h"

namespace magicshop::media {

// Reads and decodes the JPEG file at `path`. Grey, colour and progressive
// pictures load; a truncated or corrupt file is an error, not a grey smear.
Picture DecodeJpeg(const std::string& path);

// Decodes JPEG bytes already in memory (the pictures built into the program);
// `source` names them in messages and in Picture::Source.
Picture DecodeJpeg(std::span<const std::uint8_t> bytes, const std::string& source);

}  // namespace magicshop::media
