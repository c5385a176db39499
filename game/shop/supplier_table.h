#pragma once
// The four suppliers: the radio button that picks each, the contract level that
// opens it with its fee, and its five goods.
#include <array>
#include <cstdint>
#include <string_view>

#include "game/form/form1.h"

namespace magicshop {

struct SupplierGoods {
  std::string_view line;       // as ListBox2 shows it, with the price
  std::string_view shelfName;  // the catalogue name that goes on the shelf
  std::int32_t price;
};

struct Supplier {
  TRadioButton TForm1::*button;
  std::int32_t level;  // Contracts that opens it; the herb farm is always open
  std::int32_t fee;
  std::string_view feeQuestion;
  std::array<SupplierGoods, 5> goods;
};

// The herb farm, then the three contract suppliers in ladder order.
extern const std::array<Supplier, 4> kSuppliers;
inline constexpr std::string_view kContractCaption = "取引契約";

}  // namespace magicshop
