/*
 * Lists the pictures and icons the tests expect and reads files and JPEGs for comparing with them.
 * The lists are built once, on first use, and handed out as spans. DecodeJpeg reports libjpeg's
 * errors as exceptions: OnError saves the message and jumps back into DecodeJpeg, which cleans up
 * and throws.
 */
#include "asset_files.h"

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <jpeglib.h>

namespace magicshop::testing {

namespace {

// 14 named scenes, 9 for mori and 10 each for yama and kawa make 43; the ten 100 by 100 pictures
// bring it to 53, and the stored ones to 59.
std::vector<ExpectedPicture> BuildList() {
  std::vector<ExpectedPicture> list;
  auto scene = [&](const std::string& name) { list.push_back({"img/" + name + ".jpg", 200, 200}); };
  for (const char* name : {"mise", "kyaku", "kyaku1", "kyaku2", "kyaku3", "gaku", "oomori", "pass", "zunbara",
                           "sara", "yusya", "iseki", "iseki1", "iseki2"})
    scene(name);
  scene("mori");
  for (int i = 1; i <= 8; ++i) scene("mori" + std::to_string(i));
  for (const char* place : {"yama", "kawa"}) {
    scene(place);
    for (int i = 1; i <= 9; ++i) scene(place + std::to_string(i));
  }
  for (const char* name : {"suraimu", "aomusi", "goki", "sirogoki", "mukade", "tori", "torimas", "hebi", "kapa",
                           "devi"})
    list.push_back({std::string("img/") + name + ".jpg", 100, 100});
  list.push_back({"stored/Image1.jpg", 200, 200});
  list.push_back({"stored/Image2.jpg", 100, 100});
  list.push_back({"stored/Image3.jpg", 100, 100});
  list.push_back({"stored/Image4.jpg", 400, 400});
  list.push_back({"stored/Image5.jpg", 400, 100});
  list.push_back({"stored/Image6.jpg", 400, 100});
  return list;
}

// base must stay the first member: libjpeg only holds a pointer to it, and OnError casts that back
// to the whole struct.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return, and its default one ends the process; the jump
// keeps the test program running.
[[noreturn]] void OnError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

}  // namespace

std::span<const ExpectedPicture> ExpectedPictures() {
  // Static, since the span only points at the vector's elements.
  static const std::vector<ExpectedPicture> list = BuildList();
  return list;
}

std::span<const ExpectedIcon> ExpectedIcons() {
  static const std::vector<ExpectedIcon> list = [] {
    std::vector<ExpectedIcon> icons;
    for (int size : {16, 32, 48, 64, 128, 256, 192, 512})
      icons.push_back({"icons/" + std::to_string(size) + "x" + std::to_string(size) + ".png", size});
    return icons;
  }();
  return list;
}

std::string AssetDir() { return MAGICSHOP_ASSET_DIR; }

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Decoded DecodeJpeg(const std::vector<std::uint8_t>& bytes) {
  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  cinfo.err = jpeg_std_error(&err.base);
  // Set after jpeg_std_error, which fills in the default handlers and would overwrite this one.
  err.base.error_exit = OnError;
  // Everything the jump can skip lives outside this frame's automatic
  // variables that change after setjmp.
  static thread_local Decoded result;
  // The object outlives the call, so the previous picture's values must be cleared.
  result = Decoded{};
  // Must come before the first libjpeg call that can fail. It returns 0 now and 1 when OnError
  // jumps here.
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    throw std::runtime_error(err.message);
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  // Goes between these two calls: reading the header sets a default colour space, and starting
  // fixes the choice.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  result.width = int(cinfo.output_width);
  result.height = int(cinfo.output_height);
  // The file's own count, so a grey JPEG gives 1 although rgb holds three bytes a pixel.
  result.components = cinfo.num_components;
  result.progressive = cinfo.progressive_mode != 0;
  result.rgb.resize(size_t(cinfo.output_width) * cinfo.output_height * 3);
  // jpeg_read_scanlines advances output_scanline itself. In a picture 200 wide, row 1 starts at
  // byte 600.
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = &result.rgb[size_t(cinfo.output_scanline) * cinfo.output_width * 3];
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return result;
}

}  // namespace magicshop::testing
