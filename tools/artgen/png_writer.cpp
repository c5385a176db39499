/*
 * Builds a PNG file in memory from raw pixels. EncodePng checks the size, puts a filter byte
 * before each row, deflates the result in one go and frames it with PutChunk between the header
 * and the empty end chunk. PutBigEndian supplies the byte order PNG requires for lengths, sizes
 * and checksums. Chunk order matters: IHDR must come first and IEND last.
 */
#include "png_writer.h"

#include <stdexcept>
#include <string_view>

#include <zlib.h>

namespace artgen {

namespace {

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

// Length, type, data and the CRC over type and data.
void PutChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
  PutBigEndian(out, std::uint32_t(data.size()));
  // An index, not a pointer, because the inserts may reallocate. It lies past the length field,
  // which the CRC leaves out.
  const size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, &out[typeAt], uInt(out.size() - typeAt));
  PutBigEndian(out, std::uint32_t(crc));
}

}  // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4)
    throw std::runtime_error("pixel count does not match the PNG's size");

  // Each row starts with its filter type; 0 keeps the bytes as they are.
  const size_t rowBytes = size_t(width) * 4;
  std::vector<std::uint8_t> raw;
  raw.reserve((rowBytes + 1) * size_t(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    raw.insert(raw.end(), rgba.begin() + std::ptrdiff_t(rowBytes * size_t(y)),
               rgba.begin() + std::ptrdiff_t(rowBytes * size_t(y + 1)));
  }
  // packedSize goes in as the buffer's capacity and comes back as the bytes used, hence the resize
  // afterwards; compressBound allows for pixels that do not shrink.
  uLongf packedSize = compressBound(uLong(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
    throw std::runtime_error("cannot deflate the PNG's pixels");
  packed.resize(packedSize);

  std::vector<std::uint8_t> header;
  PutBigEndian(header, std::uint32_t(width));
  PutBigEndian(header, std::uint32_t(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace

  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace artgen
