/*
 * Opens a question or error box as a popup window owned by another window, with standard Windows
 * controls inside, and reports the button that closed it. The constructor measures the text, lays
 * the box out around it and blocks the owner. Clicks, Enter, Esc and the title bar's close arrive
 * in Proc and end in Press, which frees the owner, destroys the window and calls back. A list
 * shared by the boxes lets TakeBoxMessage find the one a message is for, and RunMessages is the
 * loop that feeds them until its caller is done.
 */
#include "frontends/windows/box_window.h"

#include <algorithm>
#include <utility>

#include "view/colors.h"

namespace magicshop::win {

namespace {

constexpr wchar_t kBoxClass[] = L"MagicShopBox";
// The box's measures at 96 DPI, as Windows' own boxes are laid out.
constexpr int kMargin = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr int kIconSize = 32;
constexpr int kTextWidthAtMost = 420;
// Well above IDOK (1) and IDCANCEL (2), which Proc gives a meaning of their own.
constexpr int kFirstButtonId = 1000;

// Handles only, not owners: a box is added once it is fully built and taken out just before its
// window is destroyed.
std::vector<HWND>& OpenBoxes() {
  static std::vector<HWND> open;
  return open;
}

// COLORREF has red in its lowest byte, so 0xFF8000 becomes 0x0080FF.
COLORREF ToColorRef(std::uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// Made once and kept for the program's life, as both the window class and WM_CTLCOLORSTATIC hand
// it to Windows.
HBRUSH FaceBrush() {
  static HBRUSH brush = CreateSolidBrush(ToColorRef(view::ClassicScheme().buttonFace));
  return brush;
}

void RegisterBoxClass() {
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = DefWindowProcW;  // replaced per window once its object is known
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = FaceBrush();
    window_class.lpszClassName = kBoxClass;
    return RegisterClassExW(&window_class) != 0;
  }();
  (void)registered;
}

}  // namespace

// `words` needs one entry for each of the kind's buttons, in their order, since the index gives
// both the control's id and the answer. The font stays the caller's and has to outlive the box,
// whose controls go on drawing with it.
BoxWindow::BoxWindow(HWND owner, view::BoxKind kind, const std::wstring& caption, const std::wstring& text,
                     const std::vector<std::wstring>& words, HFONT font, UINT dpi, Closed closed)
    : owner_(owner), keys_(view::ButtonsOf(kind)), closed_(std::move(closed)) {
  RegisterBoxClass();
  const auto scaled = [dpi](int value) { return MulDiv(value, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI); };
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  const DWORD ex_style = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  window_ = CreateWindowExW(ex_style, kBoxClass, caption.c_str(), style, 0, 0, 0, 0, owner, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  // Proc finds the object through this value, so it is set before Proc takes over.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc));

  // The text's size in the box's font, wrapped where it is long.
  RECT text_box{0, 0, scaled(kTextWidthAtMost), 0};
  HDC dc = GetDC(window_);
  HGDIOBJ old = SelectObject(dc, font);
  // Draws nothing: it fits text_box to the text. DT_NOPREFIX matches the label's SS_NOPREFIX, so
  // an ampersand is measured as it is shown.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &text_box, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(window_, dc);

  const bool error = kind == view::BoxKind::Error;
  const int icon = error ? scaled(kIconSize) + scaled(kMargin) : 0;
  const int margin = scaled(kMargin);
  const int count = static_cast<int>(words.size());
  const int buttons_width = count * scaled(kButtonWidth) + (count - 1) * scaled(kButtonGap);
  const int top_height = std::max<int>(text_box.bottom, error ? scaled(kIconSize) : 0);
  const int width = std::max<int>(icon + text_box.right, buttons_width) + 2 * margin;
  // With two buttons and no icon at 96 DPI, a text of 200 by 16 is wider than the buttons' 2 * 75
  // + 6 = 156, so the client area is 200 + 24 = 224 by 12 + 16 + 12 + 23 + 12 = 75.
  const int height = margin + top_height + margin + scaled(kButtonHeight) + margin;

  if (error) {
    HWND picture = CreateWindowExW(0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_ICON, margin, margin,
                                   scaled(kIconSize), scaled(kIconSize), window_, nullptr, nullptr, nullptr);
    SendMessageW(picture, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_ERROR)), 0);
  }
  // A text lower than the icon is centred beside it: 16 against 32 starts 8 further down.
  HWND label = CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                               margin + icon, margin + (top_height - text_box.bottom) / 2, text_box.right,
                               text_box.bottom, window_, nullptr, nullptr, nullptr);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  int left = (width - buttons_width) / 2;
  for (int i = 0; i < count; ++i) {
    const bool focused = static_cast<std::size_t>(i) == keys_.focused;
    DWORD button_style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (focused ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    // The arrow keys move within a group, which begins at the first button.
    if (i == 0) button_style |= WS_GROUP;
    HWND button = CreateWindowExW(0, L"BUTTON", words[static_cast<std::size_t>(i)].c_str(), button_style, left,
                                  height - margin - scaled(kButtonHeight), scaled(kButtonWidth),
                                  scaled(kButtonHeight), window_,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstButtonId + i)), nullptr, nullptr);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    buttons_.push_back(button);
    left += scaled(kButtonWidth) + scaled(kButtonGap);
  }

  // Centred over its owner.
  RECT frame{0, 0, width, height};
  AdjustWindowRectEx(&frame, style, FALSE, ex_style);
  RECT over;
  GetWindowRect(owner, &over);
  const int frame_width = frame.right - frame.left;
  const int frame_height = frame.bottom - frame.top;
  SetWindowPos(window_, nullptr, over.left + (over.right - over.left - frame_width) / 2,
               over.top + (over.bottom - over.top - frame_height) / 2, frame_width, frame_height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  OpenBoxes().push_back(window_);
  EnableWindow(owner_, FALSE);
  ShowWindow(window_, SW_SHOW);
  SetFocus(buttons_[keys_.focused]);
}

// A box still open closes without an answer, and closed_ is not called.
BoxWindow::~BoxWindow() {
  if (window_ != nullptr) {
    std::erase(OpenBoxes(), window_);
    EnableWindow(owner_, TRUE);
    DestroyWindow(window_);
  }
}

void BoxWindow::Press(std::size_t button) {
  if (answer_ || window_ == nullptr) return;
  answer_ = button;
  std::erase(OpenBoxes(), window_);
  // The owner takes input again before the box goes, so it is the one activated.
  EnableWindow(owner_, TRUE);
  // window_ is null before the destruction begins, so the destructor has nothing left to do.
  DestroyWindow(std::exchange(window_, nullptr));
  // Emptied before the call, so it runs once; no member is used after it.
  if (closed_) std::exchange(closed_, nullptr)(button);
}

LRESULT CALLBACK BoxWindow::Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* box = reinterpret_cast<BoxWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (box == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      // IsDialogMessageW turns Esc into IDCANCEL.
      if (id == IDCANCEL) {
        box->Press(box->keys_.escape);
      } else if (id == IDOK) {
        // Enter presses the button that has the focus.
        const auto focused = std::ranges::find(box->buttons_, GetFocus());
        box->Press(focused != box->buttons_.end() ? static_cast<std::size_t>(focused - box->buttons_.begin())
                                                  : box->keys_.focused);
      } else if (id >= kFirstButtonId && id < kFirstButtonId + static_cast<int>(box->buttons_.size())) {
        box->Press(static_cast<std::size_t>(id - kFirstButtonId));
      }
      return 0;
    }
    case WM_CLOSE: box->Press(box->keys_.escape); return 0;
    case WM_CTLCOLORSTATIC: {
      const view::SystemScheme& scheme = view::ClassicScheme();
      HDC dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, ToColorRef(scheme.windowText));
      SetBkColor(dc, ToColorRef(scheme.buttonFace));
      return reinterpret_cast<LRESULT>(FaceBrush());
    }
    default: return DefWindowProcW(window, message, wparam, lparam);
  }
}

bool TakeBoxMessage(MSG& message) {
  for (HWND box : OpenBoxes()) {
    // Returns at once whatever the result: the message may have run Press, which erases from the
    // list being walked.
    if (message.hwnd == box || IsChild(box, message.hwnd)) return IsDialogMessageW(box, &message) != 0;
  }
  return false;
}

bool RunMessages(const std::function<bool()>& done, const std::function<bool(const MSG&)>& take_key) {
  MSG message;
  while (!done()) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      // GetMessageW has used up WM_QUIT, so it is posted anew with the same exit code.
      PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    if (got < 0) return false;
    // A message kept here is neither translated nor dispatched, so a kept key yields no WM_CHAR.
    if (take_key && take_key(message)) continue;
    if (TakeBoxMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return true;
}

}  // namespace magicshop::win
