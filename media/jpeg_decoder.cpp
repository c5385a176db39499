#include "media/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include "media/load_messages.h"
#include "files/regular_file.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace magicshop::media {

namespace {

struct ErrorManager {
  jpeg_error_mgr pub;  // first, so libjpeg's pointer to it is a pointer to us
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg's default ends the process; instead keep the text and jump back to
// the decoder, which destroys the decompressor and throws in C++ land.
[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings (level -1) are corrupt data, such as a file cut short: libjpeg would
// pad the picture with grey and go on. A damaged picture is a failed load.
void EmitMessage(j_common_ptr cinfo, int msg_level) {
  if (msg_level < 0) ErrorExit(cinfo);
}

void OutputNothing(j_common_ptr) {}

// Everything the decoding touches lives here, outside the function that calls
// setjmp, so nothing that function owns changes between setjmp and longjmp.
struct Decoder {
  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  Picture picture;
  std::vector<std::uint8_t> row;  // one scanline, appended to the picture
  bool too_large = false;

  Decoder() {
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = ErrorExit;
    err.pub.emit_message = EmitMessage;
    err.pub.output_message = OutputNothing;
    err.message[0] = '\0';
  }
  ~Decoder() { jpeg_destroy_decompress(&cinfo); }  // safe on a never-created one
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
};

// The decoding itself; libjpeg's errors jump out of it back to RunDecoder, so
// no object with a destructor is created in this function. Kept out of line:
// in WebAssembly each call made beside a setjmp goes through a trampoline in
// script that can catch the jump, and a picture is hundreds of calls.
[[gnu::noinline]] bool DecodeInto(Decoder& d, const std::uint8_t* data, unsigned long size) {
  jpeg_create_decompress(&d.cinfo);
  jpeg_mem_src(&d.cinfo, data, size);
  jpeg_read_header(&d.cinfo, TRUE);
  // Refused before any memory is taken for it: a corrupt header must not make
  // the game try to allocate gigabytes.
  if (d.cinfo.image_width > kMaxPictureSide || d.cinfo.image_height > kMaxPictureSide) {
    d.too_large = true;
    return false;
  }
  d.cinfo.out_color_space = JCS_RGB;  // converts grey and YCbCr alike
  jpeg_calc_output_dimensions(&d.cinfo);
  jpeg_start_decompress(&d.cinfo);
  d.picture.Width = static_cast<int>(d.cinfo.output_width);
  d.picture.Height = static_cast<int>(d.cinfo.output_height);
  const std::size_t stride = static_cast<std::size_t>(d.cinfo.output_width) * 3;
  // Row by row into reserved room: sizing the whole picture first would set
  // every byte to zero before the decoder writes it, a loop over a megabyte
  // that costs more than the copy in WebAssembly's first, unoptimised code.
  d.picture.Rgb.reserve(stride * d.cinfo.output_height);
  d.row.resize(stride);
  while (d.cinfo.output_scanline < d.cinfo.output_height) {
    JSAMPROW row = d.row.data();
    jpeg_read_scanlines(&d.cinfo, &row, 1);
    d.picture.Rgb.insert(d.picture.Rgb.end(), d.row.data(), d.row.data() + stride);
  }
  jpeg_finish_decompress(&d.cinfo);
  return true;
}

// Returns false when libjpeg reported an error (its text is in d.err.message).
bool RunDecoder(Decoder& d, const std::uint8_t* data, unsigned long size) {
  if (setjmp(d.err.jump) != 0) return false;
  return DecodeInto(d, data, size);
}

}  // namespace

namespace {

Picture Decode(std::span<const std::uint8_t> bytes, const std::string& source, const std::string& shown_name) {
  if (bytes.empty()) throw PlatformError(LoadFailureMessage(Asset::Picture, LoadFault::Unreadable, shown_name, kEmptyFileReason));
  Decoder decoder;
  decoder.picture.Source = source;
  if (!RunDecoder(decoder, bytes.data(), static_cast<unsigned long>(bytes.size()))) {
    if (decoder.too_large) throw PlatformError(LoadFailureMessage(Asset::Picture, LoadFault::TooLarge, shown_name));
    throw PlatformError(LoadFailureMessage(Asset::Picture, LoadFault::Unreadable, shown_name, decoder.err.message));
  }
  return std::move(decoder.picture);
}

}  // namespace

Picture DecodeJpeg(std::span<const std::uint8_t> bytes, const std::string& source) {
  return Decode(bytes, source, source);
}

Picture DecodeJpeg(const std::string& path, const std::string& shown_name) {
  const files::FileRead file = files::ReadRegularFile(path, kMaxPictureFileBytes);
  if (!file.ok) throw PlatformError(LoadFailureMessage(Asset::Picture, LoadFaultOf(file.fault), shown_name));
  return Decode(file.bytes, path, shown_name);
}

}  // namespace magicshop::media
