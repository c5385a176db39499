# Turns the compiled catalogues (MO_DIR/<language>.mo for each language in
# LANGUAGES) into a C++ source of byte arrays at OUTPUT.
cmake_minimum_required(VERSION 3.25)

set(arrays "")
set(entries "")
set(count 0)
foreach(language IN LISTS LANGUAGES)
  file(READ "${MO_DIR}/${language}.mo" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(MAKE_C_IDENTIFIER "${language}" id)
  string(APPEND arrays "constexpr std::uint8_t k_${id}[] = {${bytes}};\n\n")
  string(APPEND entries "    BuiltInCatalogue{\"${language}\", k_${id}},\n")
  math(EXPR count "${count} + 1")
endforeach()

file(WRITE "${OUTPUT}.tmp" "// Generated at build time from po/*.po; do not edit.
#include <array>

#include \"view/languages.h\"

namespace magicshop::view {

namespace {

${arrays}const std::array<BuiltInCatalogue, ${count}> kBuiltIn = {{
${entries}}};

}  // namespace

std::span<const BuiltInCatalogue> BuiltInCatalogues() { return kBuiltIn; }

}  // namespace magicshop::view
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
