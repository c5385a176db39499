// What the game's windows show, read through Windows itself as a screen
// reader would, for the end-to-end test under Wine: every window of the game
// and each of its controls, one line each, in UTF-8, tab-separated:
//   window <class> <left,top,right,bottom> <caption>
//   control <name> <class> <flags> <left,top,right,bottom> <text>
//   line <name> <row> <selected 0|1> <left,top,right,bottom> <text>
// flags: v shown, e enabled, c checked; rectangles on the screen. A box's
// controls are named by their class. A list view's line is its cells joined
// by " | ", read from the game's memory as a screen reader reads it.
#include <windows.h>
#include <commctrl.h>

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

// A list view's cells live in the game's process: the item asked for and its
// text are put there and read back.
void ListViewLines(HWND control, const std::string& name) {
  DWORD process_id = 0;
  GetWindowThreadProcessId(control, &process_id);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process_id);
  if (process == nullptr) return;
  constexpr int kLongest = 512;
  const SIZE_T size = sizeof(LVITEMW) + kLongest * sizeof(wchar_t);
  auto* remote = static_cast<char*>(VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE));
  HWND header = reinterpret_cast<HWND>(SendMessageW(control, LVM_GETHEADER, 0, 0));
  const int columns = header != nullptr ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 1;
  const int rows = static_cast<int>(SendMessageW(control, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; remote != nullptr && row < rows; ++row) {
    std::wstring line;
    for (int column = 0; column < columns; ++column) {
      LVITEMW item{};
      item.iSubItem = column;
      item.cchTextMax = kLongest;
      item.pszText = reinterpret_cast<wchar_t*>(remote + sizeof(LVITEMW));
      wchar_t text[kLongest] = {};
      if (!WriteProcessMemory(process, remote, &item, sizeof(item), nullptr)) break;
      SendMessageW(control, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(remote));
      ReadProcessMemory(process, remote + sizeof(LVITEMW), text, sizeof(text) - sizeof(wchar_t), nullptr);
      line += (column > 0 ? L" | " : L"") + std::wstring(text);
    }
    const bool selected = SendMessageW(control, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) != 0;
    std::printf("line\t%s\t%d\t%d\t%s\t%s\n", name.c_str(), row, selected ? 1 : 0, "0,0,0,0", Utf8(line).c_str());
  }
  if (remote != nullptr) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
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
  if (_wcsicmp(kind.c_str(), WC_LISTVIEWW) == 0) ListViewLines(control, name);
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
  if (kind != L"MagicShopWindow" && kind != L"MagicShopBox" && kind != L"MagicShopLedger") return TRUE;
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
