#pragma once
// The shop's books in a window of their own beside the game, which keeps
// running (F2): money over time drawn above, with the tax days marked, and
// the view's tables below it (each period, what sells, the latest entries) in
// list views a screen reader reads. Tab moves between the tables; Esc, Ctrl+W
// and the close button close it. The figures are the view's; this window only
// draws them.
#include <windows.h>

#include <array>
#include <string>

#include "view/ledger_figures.h"

namespace magicshop::win {

class LedgerWindow {
 public:
  // The window is made when opened, beside `owner`.
  explicit LedgerWindow(HWND owner) : owner_(owner) {}
  ~LedgerWindow();
  LedgerWindow(const LedgerWindow&) = delete;
  LedgerWindow& operator=(const LedgerWindow&) = delete;

  // Opens the window in `font` at `dpi` (or brings it to the front) with the
  // focus on its first table.
  void Open(HFONT font, UINT dpi);
  // The game's window has a new font and DPI: an open window is made again
  // with them.
  void Rescale(HFONT font, UINT dpi);
  bool IsOpen() const { return window_ != nullptr; }
  // Draws `figures`, while the window is open.
  void Show(const view::LedgerFigures& figures);
  // A message for the books' window (its keys): true when it took it.
  bool TakeMessage(MSG& message);

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Create();
  void Close();
  void PaintChart(HDC dc) const;
  int Scaled(int value) const { return MulDiv(value, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI); }

  HWND owner_;
  HFONT font_ = nullptr;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  HWND window_ = nullptr;
  std::array<HWND, 3> labels_{};
  std::array<HWND, 3> tables_{};
  HWND close_ = nullptr;
  RECT chart_{};
  view::LedgerFigures figures_;
};

}  // namespace magicshop::win
