#pragma once
// The game's fonts on Windows: the cuts built into the program (resources.rc)
// registered for this process alone, so a Windows without Japanese or
// Chinese fonts draws every character, and the first family of a language's
// list (view/fonts.h) that the machine has, made at the window's DPI.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/form/controls.h"

namespace magicshop::win {

class GameFonts {
 public:
  GameFonts() = default;
  ~GameFonts();
  GameFonts(const GameFonts&) = delete;
  GameFonts& operator=(const GameFonts&) = delete;

  // The family a control of `look` draws in, in `language`.
  std::wstring FamilyOf(const Look& look, std::string_view language);
  // That family at the look's height, at `dpi`; the caller deletes it.
  HFONT Create(const Look& look, std::string_view language, UINT dpi);
  // The same family at `pixel_height` (already at the DPI wanted).
  HFONT CreateAt(const Look& look, std::string_view language, int pixel_height);

 private:
  // The built-in cut of a shipped family, registered on first use; empty when
  // the program has none.
  std::wstring CutOf(std::string_view shipped);

  struct Registered {
    std::string_view shipped;
    std::wstring family;
    HANDLE handle;
  };
  std::vector<Registered> registered_;
};

}  // namespace magicshop::win
