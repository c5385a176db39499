// What the game's windows show, read through Windows itself as a screen
// reader would, for the end-to-end test under Wine: every window of the game
// and each of its controls, one line each, in UTF-8, tab-separated:
//   window <class> <left,top,right,bottom> <caption>
//   control <name> <class> <flags> <left,top,right,bottom> <text>
//   line <name> <row> <selected 0|1> <left,top,right,bottom> <text>
// flags: v shown, e enabled, c checked; rectangles on the screen. A box's
// controls are named by their class.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/form/window_definition.h"

namespace {

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr, nullptr);
  // One line each: a line break inside a text is shown as \n.
  std::string flat;
  for (char c : text) flat += c == '\n' ? std::string("\\n") : c == '\r' ? std::string() : std::string(1, c);
  return flat;
}

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[128] = {};
  GetClassNameW(window, name, 128);
  return name;
}

std::string RectOf(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," + std::to_string(r.bottom);
}

std::string NameOf(HWND control, bool game) {
  const int index = GetDlgCtrlID(control) - 100;
  const auto& controls = magicshop::WindowControls();
  if (game && index >= 0 && static_cast<std::size_t>(index) < controls.size()) return std::string(controls[index].name);
  return Utf8(ClassOf(control));
}

BOOL CALLBACK Control(HWND control, LPARAM game) {
  RECT r;
  GetWindowRect(control, &r);
  const std::wstring kind = ClassOf(control);
  std::string flags;
  if (IsWindowVisible(control)) flags += 'v';
  if (IsWindowEnabled(control)) flags += 'e';
  if (_wcsicmp(kind.c_str(), L"Button") == 0 && SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED) flags += 'c';
  const std::string name = NameOf(control, game != 0);
  std::printf("control\t%s\t%s\t%s\t%s\t%s\n", name.c_str(), Utf8(kind).c_str(), flags.c_str(), RectOf(r).c_str(),
              Utf8(TextOf(control)).c_str());
  if (_wcsicmp(kind.c_str(), L"ListBox") == 0) {
    const LRESULT count = SendMessageW(control, LB_GETCOUNT, 0, 0);
    const LRESULT selected = SendMessageW(control, LB_GETCURSEL, 0, 0);
    for (LRESULT row = 0; row < count; ++row) {
      std::wstring line(static_cast<std::size_t>(SendMessageW(control, LB_GETTEXTLEN, row, 0)) + 1, L'\0');
      line.resize(static_cast<std::size_t>(SendMessageW(control, LB_GETTEXT, row, reinterpret_cast<LPARAM>(line.data()))));
      RECT item{};
      SendMessageW(control, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item));
      MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&item), 2);
      std::printf("line\t%s\t%d\t%d\t%s\t%s\n", name.c_str(), static_cast<int>(row), row == selected ? 1 : 0,
                  RectOf(item).c_str(), Utf8(line).c_str());
    }
  }
  return TRUE;
}

BOOL CALLBACK TopLevel(HWND window, LPARAM) {
  const std::wstring kind = ClassOf(window);
  if (kind != L"MagicShopWindow" && kind != L"MagicShopBox") return TRUE;
  if (!IsWindowVisible(window)) return TRUE;
  RECT r;
  GetWindowRect(window, &r);
  std::printf("window\t%s\t%s\t%s\n", Utf8(kind).c_str(), RectOf(r).c_str(), Utf8(TextOf(window)).c_str());
  EnumChildWindows(window, Control, kind == L"MagicShopWindow" ? 1 : 0);
  return TRUE;
}

}  // namespace

int main() {
  EnumWindows(TopLevel, 0);
  return 0;
}
