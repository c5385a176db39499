#pragma once
// The game's window on the plain Win32 API: one child window per control of
// the window's definition (BUTTON, LISTBOX, STATIC, the progress bar, and
// windows of our own for panels and pictures), drawn as the view layer's
// session reports it. Every input (a click, a line clicked, a key, a tick, a
// closed error box) goes to the session; the window holds no rule about what
// input does.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/windows/box_window.h"
#include "frontends/windows/game_font.h"
#include "frontends/windows/ledger_window.h"
#include "view/session.h"

namespace magicshop::win {

class GameWindow : private view::Screen {
 public:
  // Creates the game on `platform` in `language` (one of view::Languages())
  // and its window, shown; the stored pictures are in its images.
  GameWindow(Platform& platform, std::string_view language);
  ~GameWindow() override;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  HWND Handle() const { return window_; }
  view::Session& Session() { return session_; }
  // A key for the game window, before it is dispatched: true when the game
  // took it (then nothing else sees it).
  bool TakeKey(const MSG& message);
  // Asks the question in a box of the game's own, in its language, while the
  // heartbeat goes on; true for yes.
  bool Ask(const std::string& text, const std::string& caption);
  void ReportError(const std::string& message) { session_.Report(message); }

 private:
  // view::Screen
  void ShowTitle(const std::string& caption) override;
  void ShowControl(std::size_t index, const view::ControlFace& face, const view::Box& box, unsigned changes) override;
  void SetHeartbeat(int interval) override;
  void OpenErrorBox(const std::string& caption, const std::string& message) override;
  view::TextSize MeasureText(std::size_t index, const std::string& text) override;
  void ShowFocus(std::optional<std::size_t> index) override;
  void ShowAccessible(std::size_t index, const view::Accessible& accessible, unsigned changes) override;
  void ShowHint(std::size_t index, const std::string& hint) override;

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                      DWORD_PTR self);
  LRESULT HandleControl(std::size_t index, HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  void CreateControls();
  HWND CreateControl(std::size_t index, HWND parent);
  void CreateHints();
  // Places every control again at the window's DPI (its fonts too).
  void Rescale(UINT dpi);
  int Scaled(int value) const { return MulDiv(value, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI); }
  RECT ScaledRect(const view::Box& box) const;
  HFONT FontFor(std::size_t index);
  std::optional<std::size_t> IndexOfWindow(HWND window) const;
  // The colour a control's surface shows: its own, or the nearest parent's.
  COLORREF SurfaceOf(std::size_t index) const;
  HBRUSH BrushOf(COLORREF color);
  LRESULT ColorControl(HDC dc, HWND control);
  bool PlaceHint(const NMHDR& header);
  void DrawFocusRing(std::size_t index, HWND control);
  void Forward(std::size_t index, int row, bool double_click);
  void Centre();
  // The books' window follows the books, when anything was booked since it
  // last showed them.
  void ShowBooks();

  view::Session session_;
  std::string language_;
  HWND window_ = nullptr;
  HWND tooltip_ = nullptr;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  std::vector<HWND> controls_;  // by index of the window's definition
  // Whether screen readers may see each control; one under a cover panel is
  // hidden outright, which the eye cannot tell, so readers pass it by.
  std::vector<bool> exposed_;
  std::vector<std::wstring> hints_;
  std::vector<HFONT> fonts_;  // each control's, at the window's DPI, made when first needed
  std::vector<std::pair<COLORREF, HBRUSH>> brushes_;
  GameFonts game_fonts_;
  HFONT box_font_ = nullptr;  // the boxes' and hints'
  std::unique_ptr<BoxWindow> error_box_;
  std::unique_ptr<LedgerWindow> ledger_;  // beside window_, made with it
  std::uint64_t ledger_shown_ = 0;  // the books' revision the ledger shows
  bool attached_ = false;
};

}  // namespace magicshop::win
