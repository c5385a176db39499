# Turns the stored pictures (INPUT_DIR/<image>.jpg for each image in NAMES) into
# a C++ source of byte arrays at OUTPUT. With no INPUT_DIR the list is empty.
# With DOUBLES, each picture's drawing at twice its size (<image>@2x.jpg) is
# built in beside it.
cmake_minimum_required(VERSION 3.25)

set(arrays "")
set(entries "")
set(count 0)
if(INPUT_DIR)
  foreach(name IN LISTS NAMES)
    # "Image5.en": Image5's picture in English.
    string(REPLACE "." ";" parts "${name}")
    list(GET parts 0 image)
    set(language "")
    if(name MATCHES "\\.")
      list(GET parts 1 language)
    endif()
    set(files "${name}")
    if(DOUBLES)
      list(APPEND files "${name}@2x")
    endif()
    set(spans "")
    foreach(file IN LISTS files)
      # Two images with the same picture share one array.
      file(SHA256 "${INPUT_DIR}/${file}.jpg" hash)
      string(MAKE_C_IDENTIFIER "k${file}" array)
      if(NOT DEFINED array_${hash})
        set(array_${hash} ${array})
        file(READ "${INPUT_DIR}/${file}.jpg" hex HEX)
        string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
        string(APPEND arrays "constexpr std::uint8_t ${array}[] = {${bytes}};\n\n")
      endif()
      list(APPEND spans ${array_${hash}})
    endforeach()
    list(GET spans 0 single)
    set(double "{}")
    if(DOUBLES)
      list(GET spans 1 double)
    endif()
    string(APPEND entries "    StoredPicture{\"${image}\", ${single}, \"${language}\", ${double}},\n")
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
