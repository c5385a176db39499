#pragma once
// The item catalogue as the window defines it: one text line per item, parsed
// into the record's catalogue arrays when the window is created.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace magicshop {

inline constexpr std::size_t kCatalogueLineCount = 69;

// The lines of ListBox3, in slot order.
const std::array<std::string_view, kCatalogueLineCount>& CatalogueLines();

struct CatalogueEntry {
  std::string name;
  std::int32_t price = 0;
  std::int32_t attack = 0;
  std::int32_t defense = 0;
  std::int32_t rank = 0;
};

CatalogueEntry ParseCatalogueLine(std::string_view line);

}  // namespace magicshop
