/*
 * Encodes a packed 8-bit RGB buffer into a JPEG file through libjpeg, which reads each row
 * straight from the caller's memory.
 */
#include "jpeg_writer.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>

namespace artgen {

namespace {
// High enough that flat skies and outlines show no blocks at 1:1.
constexpr int kQuality = 92;
}  // namespace

void WriteJpeg(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb) {
  // The row pointers below are computed from width and height alone, so this check is what keeps
  // them inside the buffer.
  if (rgb.size() != size_t(width) * size_t(height) * 3) throw std::runtime_error("pixel count mismatch for " + path);
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error("cannot write " + path);

  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, file.get());
  cinfo.image_width = JDIMENSION(width);
  cinfo.image_height = JDIMENSION(height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, kQuality, TRUE);
  // Full-resolution colour (4:4:4): the thin red and gold details stay crisp.
  for (int c = 0; c < cinfo.num_components; ++c) {
    // Must come after jpeg_set_defaults, which fills comp_info and would otherwise leave the
    // chroma at half resolution.
    cinfo.comp_info[c].h_samp_factor = 1;
    cinfo.comp_info[c].v_samp_factor = 1;
  }
  cinfo.optimize_coding = TRUE;
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(&rgb[size_t(cinfo.next_scanline) * size_t(width) * 3]);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // The deleter drops the result of fclose, so buffered data is flushed here, where a failure such
  // as a full disk can still be reported.
  if (std::fflush(file.get()) != 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace artgen
