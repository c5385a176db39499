#include "frontends/windows/game_font.h"

#include <array>

#include "files/windows/wide_path.h"
#include "frontends/windows/resource_ids.h"
#include "view/fonts.h"

#ifndef MAGICSHOP_GAME_FONT_FAMILY
#define MAGICSHOP_GAME_FONT_FAMILY ""
#endif
#ifndef MAGICSHOP_CHINESE_FONT_FAMILY
#define MAGICSHOP_CHINESE_FONT_FAMILY ""
#endif

namespace magicshop::win {

namespace {

struct BuiltInFont {
  std::string_view shipped;  // the family it is a cut of
  int resource;
  const char* family;  // the cut's own family; empty when the build had none
};

constexpr std::array<BuiltInFont, 2> kFonts = {{
    {view::kShippedFamily, kGameFontResource, MAGICSHOP_GAME_FONT_FAMILY},
    {view::kShippedChineseFamily, kChineseFontResource, MAGICSHOP_CHINESE_FONT_FAMILY},
}};

int CALLBACK Found(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool SystemHas(const std::wstring& family) {
  if (family.empty() || family.size() >= LF_FACESIZE) return false;
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  family.copy(wanted.lfFaceName, family.size());
  bool found = false;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesExW(dc, &wanted, Found, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  return found;
}

}  // namespace

GameFonts::~GameFonts() {
  for (const Registered& font : registered_) {
    if (font.handle != nullptr) RemoveFontMemResourceEx(font.handle);
  }
}

std::wstring GameFonts::CutOf(std::string_view shipped) {
  for (const Registered& font : registered_) {
    if (font.shipped == shipped) return font.family;
  }
  for (const BuiltInFont& font : kFonts) {
    if (font.shipped != shipped) continue;
    Registered added{shipped, {}, nullptr};
    // A language's cut is read only once a language draws in it.
    HMODULE module = GetModuleHandleW(nullptr);
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(font.resource), MAKEINTRESOURCEW(10 /* RT_RCDATA */));
        found != nullptr && *font.family != '\0') {
      HGLOBAL loaded = LoadResource(module, found);
      void* data = loaded ? LockResource(loaded) : nullptr;
      DWORD count = 0;
      if (data != nullptr) added.handle = AddFontMemResourceEx(data, SizeofResource(module, found), nullptr, &count);
      if (added.handle != nullptr && count > 0) added.family = files::WidePath(font.family);
    }
    registered_.push_back(added);
    return added.family;
  }
  return {};
}

std::wstring GameFonts::FamilyOf(const Look& look, std::string_view language) {
  const view::FontSpec resolved = view::ResolveFont(look, language);
  for (std::string_view family : resolved.families) {
    // The built-in cut of a shipped family comes before the system's whole one;
    // a font registered for the process alone is not listed, so its
    // registration tells.
    if (std::wstring cut = CutOf(family); !cut.empty()) return cut;
    if (std::wstring wide = files::WidePath(family); SystemHas(wide)) return wide;
  }
  return L"MS Shell Dlg 2";
}

HFONT GameFonts::CreateAt(const Look& look, std::string_view language, int pixel_height) {
  const view::FontSpec resolved = view::ResolveFont(look, language);
  LOGFONTW font{};
  font.lfHeight = -pixel_height;  // the em's height, as the window's fonts are defined
  font.lfWeight = resolved.bold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = CLEARTYPE_QUALITY;
  const std::wstring family = FamilyOf(look, language);
  family.copy(font.lfFaceName, std::min<std::size_t>(family.size(), LF_FACESIZE - 1));
  return CreateFontIndirectW(&font);
}

HFONT GameFonts::Create(const Look& look, std::string_view language, UINT dpi) {
  const view::FontSpec resolved = view::ResolveFont(look, language);
  return CreateAt(look, language, MulDiv(resolved.pixelHeight, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI));
}

}  // namespace magicshop::win
