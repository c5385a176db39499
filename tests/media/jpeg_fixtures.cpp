/*
 * Builds JPEG test pictures in memory with libjpeg and writes byte sequences to files.
 * EncodeJpeg() computes one row of the ramps at a time, feeds it to the compressor and returns a
 * copy of the finished buffer.
 */
#include "tests/media/jpeg_fixtures.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <jpeglib.h>

namespace magicshop::testing {

std::vector<std::uint8_t> EncodeJpeg(const JpegSpec& spec) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(spec.width);
  cinfo.image_height = static_cast<JDIMENSION>(spec.height);
  cinfo.input_components = spec.grey ? 1 : 3;
  cinfo.in_color_space = spec.grey ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults depend on in_color_space, so that is set first; quality and progression come
  // after, because this call would overwrite them.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 95, TRUE);
  if (spec.progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(spec.width) * cinfo.input_components);
  while (cinfo.next_scanline < cinfo.image_height) {
    const int y = static_cast<int>(cinfo.next_scanline);
    for (int x = 0; x < spec.width; ++x) {
      // Runs from 0 to 255 whatever the width: at width 16, x = 8 gives 8 * 255 / 15 = 136. The
      // max() avoids a division by zero for a single column.
      const auto red = static_cast<std::uint8_t>(x * 255 / std::max(1, spec.width - 1));
      const auto green = static_cast<std::uint8_t>(y * 255 / std::max(1, spec.height - 1));
      if (spec.grey) {
        row[static_cast<std::size_t>(x)] = red;
      } else {
        row[static_cast<std::size_t>(x) * 3] = red;
        row[static_cast<std::size_t>(x) * 3 + 1] = green;
        row[static_cast<std::size_t>(x) * 3 + 2] = 128;
      }
    }
    JSAMPROW rows[1] = {row.data()};
    // Advances next_scanline, which ends the loop.
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  // jpeg_mem_dest() allocated the buffer with malloc and leaves it to the caller, so it is copied
  // out and then freed separately from the compressor.
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  jpeg_destroy_compress(&cinfo);
  std::free(buffer);
  return bytes;
}

void WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace magicshop::testing
