# Turns the stored pictures (INPUT_DIR/<image>.jpg for each image in NAMES) into
# a C++ source of byte arrays at OUTPUT. With no INPUT_DIR the list is empty.
cmake_minimum_required(VERSION 3.25)

set(arrays "")
set(entries "")
set(count 0)
if(INPUT_DIR)
  foreach(name IN LISTS NAMES)
    # Two images with the same picture share one array.
    file(SHA256 "${INPUT_DIR}/${name}.jpg" hash)
    # "Image5.en": Image5's picture in English.
    string(REPLACE "." ";" parts "${name}")
    list(GET parts 0 image)
    set(language "")
    if(name MATCHES "\\.")
      list(GET parts 1 language)
    endif()
    string(MAKE_C_IDENTIFIER "k${name}" array)
    if(NOT DEFINED array_${hash})
      set(array_${hash} ${array})
      file(READ "${INPUT_DIR}/${name}.jpg" hex HEX)
      string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
      string(APPEND arrays "constexpr std::uint8_t ${array}[] = {${bytes}};\n\n")
    endif()
    string(APPEND entries "    StoredPicture{\"${image}\", ${array_${hash}}, \"${language}\"},\n")
    math(EXPR count "${count} + 1")
  endforeach()
endif()

file(WRITE "${OUTPUT}.tmp" "// Generated at build time from the stored pictures; do not edit.
#include <array>

#include \"media/stored_pictures.h\"

namespace magicshop::media {

namespace {

${arrays}const std::array<StoredPicture, ${count}> kStored = {
${entries}};

}  // namespace

std::span<const StoredPicture> StoredPictures() { return kStored; }

}  // namespace magicshop::media
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
