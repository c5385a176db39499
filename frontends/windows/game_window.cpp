/*
 * Shows a session as a window of native controls and feeds it what the player does. Mouse, key and
 * timer messages go to the session, whose changes come back through the methods that set captions,
 * boxes, focus and hints. Windows' own handling is held back where it would decide for itself, as
 * with a list's selection or the focus. One index into WindowControls() ties together a control's
 * window, font, hint and visibility. Rescale runs once before the session is attached and again
 * when the DPI changes.
 */
#include "frontends/windows/game_window.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <utility>

#include "files/file_slot.h"
#include "files/windows/wide_path.h"
#include "frontends/windows/help_key.h"
#include "frontends/windows/resource_ids.h"
#include "frontends/windows/surfaces.h"
#include "game/form/window_definition.h"
#include "view/box_keys.h"
#include "view/colors.h"
#include "view/hint_place.h"
#include "view/layout.h"
#include "view/stored_pictures.h"

namespace magicshop::win {

namespace {

constexpr wchar_t kWindowClass[] = L"MagicShopWindow";
constexpr int kFirstControlId = 100;  // a control's id is this plus its index
constexpr UINT_PTR kHeartbeat = 1;
// Posted to this window when an error box closes, so that the box object is destroyed from the
// message loop and not inside its own call.
constexpr UINT kErrorBoxClosed = WM_APP + 1;
// No sizing border and no maximize box: the client size is the form's at the current DPI. FrameFor
// uses the same style, since the frame it adds must be the one the window has.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// A long hint wraps at this width (at 96 DPI), as the other desktops' do.
constexpr int kHintWidth = 400;

std::wstring Wide(std::string_view text) { return files::WidePath(text); }

// COLORREF has its colour bytes the other way round: 0x102030 becomes 0x302010.
COLORREF ToColorRef(std::uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The DPI calls of Windows 10, found at run time so the program still starts
// on a Windows without them (at 96 DPI).
UINT DpiOf(HWND window) {
  using GetDpi = UINT(WINAPI*)(HWND);
  static const auto get = reinterpret_cast<GetDpi>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  // A missing function and a failed call both end as 0, for which 96 stands in.
  const UINT dpi = get ? get(window) : 0;
  return dpi != 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

// The outer rectangle around a client area of this size. Its left and top come out negative, so
// the caller takes the differences of its edges.
RECT FrameFor(int width, int height, UINT dpi) {
  using Adjust = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
  static const auto adjust = reinterpret_cast<Adjust>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
  RECT frame{0, 0, width, height};
  if (adjust) {
    adjust(&frame, kStyle, FALSE, 0, dpi);
  } else {
    AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
  }
  return frame;
}

void RegisterWindowClass() {
  // A function's static is set once, so a second window does not register the class again.
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.style = CS_DBLCLKS;
    window_class.lpfnWndProc = DefWindowProcW;  // replaced once the window knows its object
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hIcon = LoadIconW(window_class.hInstance, MAKEINTRESOURCEW(kIconResource));
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = kWindowClass;
    return RegisterClassExW(&window_class) != 0;
  }();
  (void)registered;
}

std::optional<view::Key> KeyOf(WPARAM key) {
  // GetKeyState is negative while a key is held. Combinations with Ctrl or Alt are not the game's
  // and go on to Windows.
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return std::nullopt;
  switch (key) {
    case VK_TAB: return GetKeyState(VK_SHIFT) < 0 ? view::Key::BackTab : view::Key::Tab;
    case VK_RETURN: return view::Key::Enter;
    case VK_SPACE: return view::Key::Space;
    case VK_UP: return view::Key::Up;
    case VK_DOWN: return view::Key::Down;
    case VK_LEFT: return view::Key::Left;
    case VK_RIGHT: return view::Key::Right;
    default: return std::nullopt;
  }
}

view::Area AreaOf(const RECT& rect) {
  return {static_cast<double>(rect.left), static_cast<double>(rect.top), static_cast<double>(rect.right),
          static_cast<double>(rect.bottom)};
}

}  // namespace

// The order of the steps matters: CreateHints needs the controls, Rescale needs the controls, the
// tooltip and the ledger, and Attach comes after them, since the session may then call back into
// the window. The window is shown last, when it is filled and centred.
GameWindow::GameWindow(Platform& platform, std::string_view language)
    : session_(platform),
      language_(language),
      controls_(WindowControls().size(), nullptr),
      exposed_(WindowControls().size(), true),
      hints_(WindowControls().size()),
      fonts_(WindowControls().size(), nullptr) {
  // The stored pictures decode on a second thread while the window is made.
  std::future<std::vector<media::DecodedPicture>> stored =
      std::async(std::launch::async, [] { return media::Decode(media::StoredPictures()); });
  // The shop's books live beside the save file, wherever the play place keeps it.
  if (const auto* file = dynamic_cast<const FileSaveSlot*>(&platform.Slot())) session_.KeepBooksBeside(*file);
  session_.SetLanguage(language);
  RegisterWindowClass();
  RegisterSurfaceClasses();
  const FormDefinition& form = WindowForm();
  window_ = CreateWindowExW(0, kWindowClass, L"", kStyle, CW_USEDEFAULT, CW_USEDEFAULT, form.clientWidth,
                            form.clientHeight, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  // Messages up to here went to DefWindowProcW. The object is stored before the procedure is
  // replaced, because WindowProc looks it up for each message.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
  ledger_ = std::make_unique<LedgerWindow>(window_);
  dpi_ = DpiOf(window_);
  CreateControls();
  CreateHints();
  Rescale(dpi_);
  // get() waits for the decoding thread, and an exception thrown there comes out here.
  view::PutPictures(session_, stored.get());
  session_.Attach(*this);
  // From now on Rescale also shows and measures the controls again.
  attached_ = true;
  Centre();
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
}

// The windows go before the fonts and brushes they draw with, and the error box goes before the
// window that owns it.
GameWindow::~GameWindow() {
  error_box_.reset();
  // WM_CLOSE may have destroyed the window already, and window_ keeps the old handle, hence
  // IsWindow.
  if (window_ != nullptr && IsWindow(window_)) {
    // Without the object, WindowProc passes everything to DefWindowProcW, so the WM_DESTROY that
    // follows posts no quit message.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  for (HFONT font : fonts_) {
    if (font) DeleteObject(font);
  }
  if (box_font_) DeleteObject(box_font_);
  for (const auto& [color, brush] : brushes_) DeleteObject(brush);
}

// A control is made inside its parent's window when that exists already, so a parent has to come
// before its children in WindowControls(); otherwise the child lands directly in the main window.
void GameWindow::CreateControls() {
  const std::vector<ControlDefinition>& definitions = WindowControls();
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    const std::optional<std::size_t> parent = session_.ParentOf(i);
    controls_[i] = CreateControl(i, parent && controls_[*parent] ? controls_[*parent] : window_);
  }
  // Each goes to the top in turn, so the last one of the order ends uppermost among its siblings.
  for (std::size_t i : view::StackingOrder(definitions)) {
    if (controls_[i]) SetWindowPos(controls_[i], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

HWND GameWindow::CreateControl(std::size_t index, HWND parent) {
  const ControlDefinition& definition = WindowControls()[index];
  const int id = kFirstControlId + static_cast<int>(index);
  // Made without a size and without WS_VISIBLE: ShowControl gives the control its text and place
  // and decides whether it shows. The id lets IndexOfWindow get back from the window to the index.
  const auto child = [&](const wchar_t* window_class, DWORD style) {
    return CreateWindowExW(0, window_class, L"", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  };
  HWND control = nullptr;
  switch (definition.kind) {
    // SS_NOTIFY: a label takes the mouse, so that its hint shows.
    case ControlKind::Label: control = child(L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY); break;
    case ControlKind::Button: control = child(L"BUTTON", BS_PUSHBUTTON); break;
    // Not an automatic radio button: the session decides which is checked.
    case ControlKind::RadioButton: control = child(L"BUTTON", BS_RADIOBUTTON); break;
    case ControlKind::ListBox:
      // LBS_NOINTEGRALHEIGHT keeps the height the form gives; without it Windows would shorten the
      // list to whole lines.
      control = child(L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER);
      break;
    case ControlKind::ProgressBar: control = child(PROGRESS_CLASSW, 0); break;
    case ControlKind::Panel: control = CreatePanel(parent, id); break;
    case ControlKind::Image: control = CreatePicture(parent, id); break;
    case ControlKind::Timer:
    case ControlKind::MediaPlayer:
      return nullptr;  // never seen: the timer is the window's, the bell the platform's
  }
  // The index travels as the subclass id and this object as its data, so ControlProc has both
  // without a lookup.
  if (control != nullptr && definition.kind != ControlKind::Panel && definition.kind != ControlKind::Image) {
    SetWindowSubclass(control, &ControlProc, index, reinterpret_cast<DWORD_PTR>(this));
  }
  return control;
}

// One tooltip window serves all the controls. TTF_SUBCLASS lets it watch their mouse messages by
// itself, and TTF_IDISHWND says that uId is the control's handle, which is how a notification is
// later traced back to its control.
void GameWindow::CreateHints() {
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  for (HWND control : controls_) {
    if (control == nullptr) continue;
    TOOLINFOW tool{};
    // The size without the structure's newest field, which older common controls accept as well.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    // No text is stored in the tooltip: it asks with TTN_GETDISPINFOW, and Handle answers from
    // hints_.
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

// The right and bottom edges are scaled themselves, not the width and height, so two boxes that
// meet at 96 DPI still meet at another scale. Rounding a position and a size apart could leave a
// gap or an overlap of a pixel.
RECT GameWindow::ScaledRect(const view::Box& box) const {
  return {Scaled(box.left), Scaled(box.top), Scaled(box.left + box.width), Scaled(box.top + box.height)};
}

// Made on first use at the current DPI and kept until Rescale or the destructor deletes it. The
// handle stays this object's; a caller only borrows it.
HFONT GameWindow::FontFor(std::size_t index) {
  if (fonts_[index] == nullptr) fonts_[index] = game_fonts_.Create(WindowControls()[index].look, language_, dpi_);
  return fonts_[index];
}

// Brings everything that depends on the DPI up to date: fonts, hint width, ledger, window size,
// line heights and, once attached, the controls' places. The window's position is left alone,
// since the constructor centres it and WM_DPICHANGED places it afterwards.
void GameWindow::Rescale(UINT dpi) {
  dpi_ = dpi;
  for (HFONT& font : fonts_) {
    // exchange leaves null behind, which tells FontFor to make the font anew at the new DPI.
    if (font) DeleteObject(std::exchange(font, nullptr));
  }
  if (box_font_) DeleteObject(box_font_);
  // The boxes and hints: the system's message size, in the game's family.
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  // A negative lfHeight is an em height, so -12 counts as 12, and 12 also stands in when the query
  // fails and leaves 0. At 144 DPI, MulDiv(12, 144, 96) then asks for 18 pixels.
  const int message_height = metrics.lfMessageFont.lfHeight != 0 ? std::abs(metrics.lfMessageFont.lfHeight) : 12;
  box_font_ = game_fonts_.CreateAt(WindowForm().look, language_, MulDiv(message_height, static_cast<int>(dpi), 96));
  SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(box_font_), FALSE);
  SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, Scaled(kHintWidth));
  ledger_->Rescale(box_font_, dpi);

  const FormDefinition& form = WindowForm();
  const RECT frame = FrameFor(Scaled(form.clientWidth), Scaled(form.clientHeight), dpi);
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i] == nullptr) continue;
    const ControlKind kind = WindowControls()[i].kind;
    if (kind != ControlKind::Image) SendMessageW(controls_[i], WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(i)), FALSE);
    if (kind == ControlKind::ListBox) {
      const auto& list = static_cast<const TListBox&>(session_.Control(i));
      // Sent after WM_SETFONT, because a list box takes a line height of its own from a new font.
      SendMessageW(controls_[i], LB_SETITEMHEIGHT, 0, Scaled(list.ItemHeight));
    }
  }
  // False during the constructor's call, when the session does not know the window yet.
  if (attached_) {
    // Every control again at the new scale, and every label measured again.
    for (std::size_t i = 0; i < controls_.size(); ++i) {
      ShowControl(i, session_.Face(i), session_.BoxOf(i), view::kEverything);
    }
    session_.FontsChanged();
  }
}

void GameWindow::Centre() {
  RECT frame;
  GetWindowRect(window_, &frame);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& work = monitor.rcWork;
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  // max keeps a window larger than the work area at its top left corner, so the title bar stays in
  // reach: 1000 wide on 800 would give -100 and gets 0.
  SetWindowPos(window_, nullptr, work.left + std::max(0L, (work.right - work.left - width) / 2),
               work.top + std::max(0L, (work.bottom - work.top - height) / 2), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The way back from a window to its control: id 103 means index 3. A window without an id gives 0
// and so a negative number. The handle is compared too, because another window may carry an id in
// the same range.
std::optional<std::size_t> GameWindow::IndexOfWindow(HWND window) const {
  const int id = GetDlgCtrlID(window) - kFirstControlId;
  if (id < 0 || static_cast<std::size_t>(id) >= controls_.size() || controls_[id] != window) return std::nullopt;
  return static_cast<std::size_t>(id);
}

// The colour behind a control: its own background if it has one, else that of the nearest parent
// with one, else the form's, else the scheme's button face. A label on a coloured panel thus takes
// the panel's colour.
COLORREF GameWindow::SurfaceOf(std::size_t index) const {
  for (std::optional<std::size_t> at = index; at; at = session_.ParentOf(*at)) {
    if (const auto own = view::ResolveColor(WindowControls()[*at].look.background)) return ToColorRef(*own);
  }
  const auto window = view::ResolveColor(WindowForm().look.background);
  return ToColorRef(window ? *window : view::ClassicScheme().buttonFace);
}

// One brush for each colour, kept until the destructor. Windows goes on using a brush returned
// from a WM_CTLCOLOR message and does not free it, so making a new one at each paint would leak.
HBRUSH GameWindow::BrushOf(COLORREF color) {
  for (const auto& [kept, brush] : brushes_) {
    if (kept == color) return brush;
  }
  brushes_.emplace_back(color, CreateSolidBrush(color));
  return brushes_.back().second;
}

// Answers the WM_CTLCOLOR messages: the text colours are set in the control's device context, and
// the returned brush fills its background. SetBkColor and the brush have to agree, or the text
// would stand on patches of another colour.
LRESULT GameWindow::ColorControl(HDC dc, HWND control) {
  const std::optional<std::size_t> index = IndexOfWindow(control);
  if (!index) return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
  const ControlDefinition& definition = WindowControls()[*index];
  // A list has the scheme's window colours whatever its look or its parents say.
  if (definition.kind == ControlKind::ListBox) {
    const view::SystemScheme& scheme = view::ClassicScheme();
    SetTextColor(dc, ToColorRef(scheme.windowText));
    SetBkColor(dc, ToColorRef(scheme.windowBackground));
    return reinterpret_cast<LRESULT>(BrushOf(ToColorRef(scheme.windowBackground)));
  }
  const COLORREF surface = SurfaceOf(*index);
  SetTextColor(dc, ToColorRef(view::TextColorOf(definition.look)));
  SetBkColor(dc, surface);
  return reinterpret_cast<LRESULT>(BrushOf(surface));
}

LRESULT CALLBACK GameWindow::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<GameWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // The object is missing while the window is being made and after the destructor has cleared it.
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  return self->Handle(window, message, wparam, lparam);
}

// A return ends the message here; a break hands it on to DefWindowProcW.
LRESULT GameWindow::Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      // lparam is the control's handle and is 0 for menus and accelerators. STN_CLICKED has the
      // same value as BN_CLICKED, so the click of a label, which SS_NOTIFY reports, passes this
      // test too.
      if (HIWORD(wparam) == BN_CLICKED && lparam != 0) {
        if (const auto index = IndexOfWindow(reinterpret_cast<HWND>(lparam))) {
          session_.Click(*index);
          // The click may have given the focus to the button; the session's choice is put back.
          ShowFocus(session_.Focused());
          ShowBooks();
        }
      }
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      return ColorControl(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lparam);
      if (header.hwndFrom != tooltip_) break;
      if (header.code == TTN_GETDISPINFOW) {
        auto& info = *reinterpret_cast<NMTTDISPINFOW*>(lparam);
        const auto index = IndexOfWindow(reinterpret_cast<HWND>(header.idFrom));
        // The tooltip gets a pointer into hints_, not a copy, so the string has to stay where it
        // is while the hint shows.
        info.lpszText = const_cast<wchar_t*>(index ? hints_[*index].c_str() : L"");
        return 0;
      }
      // TRUE tells the tooltip that its place has been set; with FALSE it uses its own.
      if (header.code == TTN_SHOW) return PlaceHint(header) ? TRUE : FALSE;
      break;
    }
    case WM_TIMER:
      if (wparam == kHeartbeat) {
        session_.Tick();
        ShowBooks();
      }
      return 0;
    case kErrorBoxClosed:
      // Cleared before the session hears of it: if the session opens another error box in answer,
      // that one must not be the box reset here.
      error_box_.reset();
      session_.ErrorBoxClosed();
      return 0;
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(window, &client);
      const auto background = view::ResolveColor(WindowForm().look.background);
      FillRect(reinterpret_cast<HDC>(wparam), &client,
               BrushOf(ToColorRef(background ? *background : view::ClassicScheme().buttonFace)));
      return 1;
    }
    case WM_ACTIVATE:
      // Windows gives an activated window the focus itself; the session says where.
      if (LOWORD(wparam) != WA_INACTIVE) {
        // DefWindowProcW would give the focus to the window itself, which is why this case returns
        // without calling it.
        ShowFocus(session_.Focused());
        return 0;
      }
      break;
    case WM_DPICHANGED: {
      // The new DPI is in both halves of wparam. Rescale sets the size from the form, so only the
      // position is taken from the rectangle Windows suggests.
      Rescale(HIWORD(wparam));
      const RECT& suggested = *reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(window, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    // DestroyWindow sends WM_DESTROY, which stops the heartbeat and ends the message loop. window_
    // keeps its value, so the destructor has to ask whether the window still exists.
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_DESTROY:
      KillTimer(window, kHeartbeat);
      PostQuitMessage(0);
      return 0;
    default: break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK GameWindow::ControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                         DWORD_PTR self) {
  return reinterpret_cast<GameWindow*>(self)->HandleControl(id, window, message, wparam, lparam);
}

// Stands before the control's own procedure. A list never gets the mouse and key messages with
// which it would move its selection, and each control that has the focus gets the ring drawn over
// it.
LRESULT GameWindow::HandleControl(std::size_t index, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const bool list = WindowControls()[index].kind == ControlKind::ListBox;
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (list) {
        // The session selects the line (or nothing, below the last), not the list box.
        const LRESULT hit = SendMessageW(window, LB_ITEMFROMPOINT, 0, lparam);
        // The low word names the nearest line even when the high word says that none was hit, so
        // the high word is tested first; -1 stands for no line.
        const int row = HIWORD(hit) != 0 ? -1 : static_cast<int>(LOWORD(hit));
        Forward(index, row, message == WM_LBUTTONDBLCLK);
        return 0;
      }
      break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      if (list) return 0;  // no dragging the selection
      break;
    case WM_KEYDOWN:
    case WM_CHAR:
      if (list) return 0;  // the game's keys came through TakeKey; no other moves the selection
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // Painting the whole control again makes the ring appear with the focus and vanish without
      // it.
      InvalidateRect(window, nullptr, TRUE);
      break;
    case WM_PAINT: {
      // The control paints first, since it would otherwise cover the ring.
      const LRESULT painted = DefSubclassProc(window, message, wparam, lparam);
      if (GetFocus() == window) DrawFocusRing(index, window);
      return painted;
    }
    // A subclass has to be removed before its window is gone; the message still goes on to the
    // control.
    case WM_NCDESTROY: RemoveWindowSubclass(window, &ControlProc, index); break;
    default: break;
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

// The session may move the focus after a click on a line, so it is shown afterwards. A row of -1
// is passed on as it is.
void GameWindow::Forward(std::size_t index, int row, bool double_click) {
  if (double_click) {
    session_.DoubleClickLine(index, row);
  } else {
    session_.ClickLine(index, row);
  }
  ShowFocus(session_.Focused());
}

// Dark under light dots, as the view says: one of the two shows on any background.
void GameWindow::DrawFocusRing(std::size_t index, HWND control) {
  const view::FocusRing ring = view::FocusRingOf(WindowControls()[index].kind);
  RECT r;
  GetClientRect(control, &r);
  const int inset = std::max(0, Scaled(ring.inset));
  InflateRect(&r, -inset, -inset);
  HDC dc = GetDC(control);
  HPEN dark = CreatePen(PS_SOLID, 1, ToColorRef(ring.dark));
  HGDIOBJ old_pen = SelectObject(dc, dark);
  // With the null brush Rectangle draws the outline alone and leaves what the control painted
  // inside. Its last column is r.right - 1 and its last row r.bottom - 1, which is where the dots
  // below go.
  HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  // A pen still selected into a device context cannot be deleted, so the old one goes back first.
  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
  DeleteObject(dark);
  // The light dots: every other pixel of the outline.
  const COLORREF light = ToColorRef(ring.light);
  // From left 3 to right 10 the dots fall on 3, 5, 7 and 9, and the dark line shows at 4, 6 and 8.
  for (LONG x = r.left; x < r.right; x += 2) {
    SetPixel(dc, x, r.top, light);
    SetPixel(dc, x, r.bottom - 1, light);
  }
  for (LONG y = r.top; y < r.bottom; y += 2) {
    SetPixel(dc, r.left, y, light);
    SetPixel(dc, r.right - 1, y, light);
  }
  ReleaseDC(control, dc);
}

// Called when the tooltip is about to show and already has its size. The view picks the spot from
// screen coordinates: the control, the tooltip's size, the monitor's work area and, if the session
// names a control to keep clear of, that one's rectangle.
bool GameWindow::PlaceHint(const NMHDR& header) {
  const auto index = IndexOfWindow(reinterpret_cast<HWND>(header.idFrom));
  if (!index) return false;
  RECT control;
  GetWindowRect(controls_[*index], &control);
  RECT tip;
  GetWindowRect(tooltip_, &tip);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
  std::optional<view::Area> kept;
  if (const auto clear = session_.HintKeepsClearOf(); clear && controls_[*clear]) {
    RECT line;
    GetWindowRect(controls_[*clear], &line);
    kept = AreaOf(line);
  }
  const view::HintSpot spot =
      view::PlaceHint(AreaOf(control),
                      {static_cast<double>(tip.right - tip.left), static_cast<double>(tip.bottom - tip.top)},
                      AreaOf(monitor.rcWork), kept);
  SetWindowPos(tooltip_, nullptr, static_cast<int>(spot.left), static_cast<int>(spot.top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

// Sees each message of the loop before any box or window does. True means it was used up, so it is
// not dispatched and the control with the focus never gets the key; false lets it go its normal
// way.
bool GameWindow::TakeKey(const MSG& message) {
  MSG for_books = message;
  // The ledger goes first, before the tests that limit the rest to key presses in the main window.
  if (ledger_->TakeMessage(for_books)) return true;
  // The window is disabled while a box is open over it, so the box's keys pass by here and reach
  // TakeBoxMessage.
  if (message.message != WM_KEYDOWN || !IsWindowEnabled(window_)) return false;
  // A key pressed in some other window of the program is not the session's.
  if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;
  if (message.wParam == VK_F1) {
    OpenHelp(session_.Form().State.BaseDir, language_);
    return true;
  }
  if (message.wParam == VK_F2) {
    // Drawn before it shows, so it opens with the figures of now.
    ledger_shown_ = session_.Books().Revision();
    ledger_->Show(session_.BookFigures());
    ledger_->Open(box_font_, dpi_);
    return true;
  }
  const std::optional<view::Key> key = KeyOf(message.wParam);
  if (!key) return false;
  // Past the last control the focus goes round: the window has nothing else.
  if (!session_.Key(*key) && (*key == view::Key::Tab || *key == view::Key::BackTab)) {
    session_.WrapFocus(*key == view::Key::BackTab);
  }
  ShowFocus(session_.Focused());
  return true;
}

// Called after each click and each tick, so it does nothing unless the ledger is open and the
// books have a new revision. Noting the revision keeps the same figures from being drawn again at
// the next tick.
void GameWindow::ShowBooks() {
  if (!ledger_->IsOpen() || session_.Books().Revision() == ledger_shown_) return;
  ledger_shown_ = session_.Books().Revision();
  ledger_->Show(session_.BookFigures());
}

// Returns only once the question is settled. The words are translated in the order of ButtonsOf,
// because the answer is an index into that order.
bool GameWindow::Ask(const std::string& text, const std::string& caption) {
  std::vector<std::wstring> words;
  for (std::string_view word : view::ButtonsOf(view::BoxKind::Question).words) words.push_back(Wide(session_.Translate(word)));
  BoxWindow box(window_, view::BoxKind::Question, Wide(caption), Wide(text), words, box_font_, dpi_, nullptr);
  // This inner loop keeps dispatching, so the heartbeat's ticks still reach the session while Ask
  // waits. Code that calls Ask has to expect that.
  RunMessages([&box] { return box.Answer().has_value(); }, [this](const MSG& message) { return TakeKey(message); });
  // If the program is asked to end first, there is no answer, which compares unequal to the yes
  // button and counts as no; the box's destructor then closes the window and frees the owner.
  return box.Answer() == view::kYesButton;
}

void GameWindow::ShowTitle(const std::string& caption) { SetWindowTextW(window_, Wide(caption).c_str()); }

void GameWindow::SetHeartbeat(int interval) {
  // Setting the timer again restarts its count, as the game expects.
  if (interval > 0) {
    SetTimer(window_, kHeartbeat, static_cast<UINT>(interval), nullptr);
  } else {
    KillTimer(window_, kHeartbeat);
  }
}

void GameWindow::OpenErrorBox(const std::string& caption, const std::string& message) {
  std::vector<std::wstring> words;
  for (std::string_view word : view::ButtonsOf(view::BoxKind::Error).words) words.push_back(Wide(session_.Translate(word)));
  // Modeless: the heartbeat goes on under it. The session hears of its closing
  // from the message loop, once the box has gone.
  error_box_ = std::make_unique<BoxWindow>(window_, view::BoxKind::Error, Wide(caption), Wide(message), words,
                                           box_font_, dpi_,
                                           [window = window_](std::size_t) { PostMessageW(window, kErrorBoxClosed, 0, 0); });
}

// Measures in the font scaled to the window's DPI and turns the result back into the form's units.
// A size measured at 96 DPI and multiplied could differ, as glyph widths do not grow evenly with
// the font.
view::TextSize GameWindow::MeasureText(std::size_t index, const std::string& text) {
  const std::wstring wide = Wide(text);
  HDC dc = GetDC(window_);
  HGDIOBJ old = SelectObject(dc, FontFor(index));
  SIZE size{};
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(window_, dc);
  // Back at 96 DPI, rounded up: a label is never clipped.
  const auto unscaled = [this](LONG value) {
    // Adding dpi_ - 1 before the division rounds up: 101 pixels at 144 DPI are 67.33 units, and
    // (101 * 96 + 143) / 144 gives 68.
    return static_cast<int>((static_cast<long long>(value) * USER_DEFAULT_SCREEN_DPI + dpi_ - 1) / dpi_);
  };
  // The height is the font's, not the text's, so an empty text still has the height of a line.
  return {unscaled(size.cx), unscaled(metrics.tmHeight)};
}

// Puts onto the control just those parts of the face that `changes` names, a set of bits;
// view::kEverything asks for all of them. An index without a window, such as the timer's, is
// passed over.
void GameWindow::ShowControl(std::size_t index, const view::ControlFace& face, const view::Box& box,
                             unsigned changes) {
  HWND control = controls_[index];
  if (control == nullptr) return;
  const ControlDefinition& definition = WindowControls()[index];
  switch (definition.kind) {
    case ControlKind::Label:
    case ControlKind::Button:
      if (changes & view::kCaption) SetWindowTextW(control, Wide(face.caption).c_str());
      break;
    case ControlKind::RadioButton:
      if (changes & view::kCaption) SetWindowTextW(control, Wide(face.caption).c_str());
      if (changes & view::kChecked) SendMessageW(control, BM_SETCHECK, face.checked ? BST_CHECKED : BST_UNCHECKED, 0);
      break;
    case ControlKind::Panel:
      if (changes & view::kCaption) {
        const view::Bevel bevel = view::PanelBevel(definition.look);
        // The panel gets its colours and font together with its caption, so the caption bit is
        // also what renews them after a change of DPI.
        PanelFace panel{SurfaceOf(index), ToColorRef(bevel.lit), ToColorRef(bevel.shade),
                        ToColorRef(view::TextColorOf(definition.look)), Wide(face.caption), FontFor(index)};
        SetPanelFace(control, panel);
        // The caption is also the window's text, for whoever reads the controls.
        SetWindowTextW(control, panel.caption.c_str());
      }
      break;
    case ControlKind::Image:
      if (changes & view::kPicture) SetPicture(control, face.picture, dpi_);
      break;
    case ControlKind::ListBox:
      if (changes & view::kItems) {
        // Redrawing is off while the list is emptied and filled, which would flicker line by line,
        // and the list is then painted once.
        SendMessageW(control, WM_SETREDRAW, FALSE, 0);
        SendMessageW(control, LB_RESETCONTENT, 0, 0);
        for (const std::string& line : face.items) {
          SendMessageW(control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(line).c_str()));
        }
        SendMessageW(control, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(control, nullptr, TRUE);
      }
      // The highlight is ItemIndex's line or none, after every change of either.
      if (changes & (view::kItems | view::kSelection)) SendMessageW(control, LB_SETCURSEL, face.selection, 0);
      break;
    case ControlKind::ProgressBar:
      if (changes & view::kProgress) {
        // The range goes first, because the bar limits a position to the range it has at that
        // moment.
        SendMessageW(control, PBM_SETRANGE32, face.min, face.max);
        SendMessageW(control, PBM_SETPOS, face.position, 0);
      }
      break;
    case ControlKind::Timer:
    case ControlKind::MediaPlayer: break;
  }
  if (changes & view::kBox) {
    const RECT place = ScaledRect(box);
    SetWindowPos(control, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Width 0 is the game's way to hide.
    ShowWindow(control, box.width > 0 && exposed_[index] ? SW_SHOWNA : SW_HIDE);
  }
  // Independent of the kind: whichever control has a window is enabled or disabled here.
  if (changes & view::kEnabled) EnableWindow(control, face.enabled);
}

// Without an index, or for a control that has no window, the main window itself takes the focus,
// so key messages still arrive for TakeKey.
void GameWindow::ShowFocus(std::optional<std::size_t> index) {
  HWND wanted = index && controls_[*index] ? controls_[*index] : window_;
  // A window that is not active takes the focus when it is activated again.
  if (GetActiveWindow() != window_ || GetFocus() == wanted) return;
  SetFocus(wanted);
}

// Visibility depends on two things that change apart: a width above 0 and being exposed. The flag
// is kept in exposed_, so that ShowControl applies the same rule when the box changes later.
void GameWindow::ShowAccessible(std::size_t index, const view::Accessible& accessible, unsigned changes) {
  if (!(changes & view::kExposed) || controls_[index] == nullptr) return;
  exposed_[index] = accessible.exposed;
  ShowWindow(controls_[index], session_.BoxOf(index).width > 0 && accessible.exposed ? SW_SHOWNA : SW_HIDE);
}

// The text is stored even for a control without a window. hints_ holds the string the tooltip is
// given, so it is set before the tooltip is told.
void GameWindow::ShowHint(std::size_t index, const std::string& hint) {
  hints_[index] = Wide(hint);
  if (controls_[index] == nullptr || tooltip_ == nullptr) return;
  // Once known, a hint shown now is filled in again.
  TOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = window_;
  tool.uId = reinterpret_cast<UINT_PTR>(controls_[index]);
  tool.lpszText = LPSTR_TEXTCALLBACKW;
  // Setting the callback again makes the tooltip ask for the text anew, and it then finds the new
  // one in hints_.
  SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace magicshop::win
