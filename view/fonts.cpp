#include "view/fonts.h"

#include <array>

#include "game/form/window_definition.h"

namespace magicshop::view {

namespace {

// The defined family under its Japanese and its English name; IPAPGothic has
// the same metrics, so text keeps its width where those are missing. Each
// front end ends the list with its toolkit's generic sans-serif.
constexpr std::array<std::string_view, 6> kJapanese = {
    "ＭＳ Ｐゴシック", "MS PGothic", kShippedFamily, "IPAGothic", "Noto Sans CJK JP", "Droid Sans Fallback",
};
// Japanese fonts draw many Han characters in Japanese forms, which a Chinese
// reader sees as wrong: Chinese fonts first, the shipped Japanese one last.
constexpr std::array<std::string_view, 6> kSimplifiedChinese = {
    kShippedChineseFamily, "Source Han Sans SC", "Microsoft YaHei", "PingFang SC", "WenQuanYi Micro Hei",
    kShippedFamily,
};

constexpr std::array<LanguageFonts, 2> kByLanguage = {{
    {"", kJapanese},
    {"zh_CN", kSimplifiedChinese},
}};

}  // namespace

std::span<const LanguageFonts> FontsByLanguage() { return kByLanguage; }

std::span<const std::string_view> OwnFamilies(std::string_view language) {
  for (const LanguageFonts& fonts : kByLanguage) {
    if (!fonts.language.empty() && fonts.language == language) return fonts.families;
  }
  return {};
}

std::string_view ShippedFamilyOf(std::span<const std::string_view> families) {
  for (std::string_view family : families) {
    if (family == kShippedFamily || family == kShippedChineseFamily) return family;
  }
  return {};
}

FontSpec ResolveFont(const Look& look, std::string_view language) {
  std::span<const std::string_view> families = OwnFamilies(language);
  if (families.empty()) families = kByLanguage.front().families;
  return FontSpec{families, look.fontHeight != 0 ? look.fontHeight : WindowForm().look.fontHeight, look.bold};
}

}  // namespace magicshop::view
