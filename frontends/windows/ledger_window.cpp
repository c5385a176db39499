/*
 * Shows the game's books in a window of its own: a chart of the money painted by hand, with list
 * views and a close button below it. Open builds the window when there is none, and Create ends in
 * Show, so figures handed over while it was closed appear once it opens. Closing destroys the
 * window; WM_DESTROY then sets window_ to null, which the other methods read as closed. Messages
 * have to pass through TakeMessage before they are dispatched, or the window's keys do nothing.
 */
#include "frontends/windows/ledger_window.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "files/windows/wide_path.h"
#include "frontends/windows/resource_ids.h"
#include "view/colors.h"
#include "view/ledger_tables.h"

namespace magicshop::win {

namespace {

constexpr wchar_t kLedgerClass[] = L"MagicShopLedger";
// The window's measures at 96 DPI.
constexpr int kWidth = 720;
constexpr int kMargin = 8;
constexpr int kChartHeight = 170;
constexpr int kLabelHeight = 18;
// One height per list, from top to bottom. Create indexes this by position in tables_, so another
// list needs another entry here.
constexpr std::array<int, 3> kTableHeights = {110, 130, 190};
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 25;
constexpr int kFirstTableId = 200;

std::wstring Wide(const std::string& text) { return files::WidePath(text); }

// COLORREF keeps red in its lowest byte, so the outer bytes swap: 0x1F5FA8 becomes 0x00A85F1F.
COLORREF ToColorRef(std::uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

void RegisterLedgerClass() {
  // The local static runs the registration once, however often the window is closed and built
  // again; a second registration of the same name would fail.
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = DefWindowProcW;  // replaced per window once its object is known
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    window_class.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kIconResource));
    window_class.lpszClassName = kLedgerClass;
    return RegisterClassExW(&window_class) != 0;
  }();
  (void)registered;
}

// Puts `table` into the list view `list`: its headings as columns, a row a line.
void Fill(HWND list, const view::LedgerTable& table) {
  // Painting stays off until the list is complete, so the rebuilding does not flicker; the
  // InvalidateRect at the end then draws the result.
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  // Column 0 is deleted repeatedly, the others moving down, until the message returns FALSE
  // because none is left.
  while (SendMessageW(list, LVM_DELETECOLUMN, 0, 0) != 0) {
  }
  // When there are rows, the first one needs a cell for each heading, since that cell decides the
  // column's alignment.
  for (std::size_t c = 0; c < table.headings.size(); ++c) {
    std::wstring heading = Wide(table.headings[c]);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_FMT | LVCF_SUBITEM;
    // Figures line up on the right (the first column always lines up left).
    const bool figure = !table.rows.empty() && view::IsFigure(table.rows.front()[c]);
    column.fmt = figure && c > 0 ? LVCFMT_RIGHT : LVCFMT_LEFT;
    column.pszText = heading.data();
    column.iSubItem = static_cast<int>(c);
    SendMessageW(list, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
  }
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
      std::wstring cell = Wide(table.rows[r][c]);
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = static_cast<int>(r);
      item.iSubItem = static_cast<int>(c);
      item.pszText = cell.data();
      // Cell 0 creates the line, taking its row from iItem; the later cells fill that line and
      // take the row from wParam. So row 2 is inserted with iItem 2, and its second cell is set
      // with wParam 2 and iSubItem 1.
      SendMessageW(list, c == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, c == 0 ? 0 : r, reinterpret_cast<LPARAM>(&item));
    }
  }
  // Each column as wide as its widest cell or its heading, measured in the
  // list's own font (the header's own measure misses the game's font); the
  // last one takes the rest.
  HDC dc = GetDC(list);
  HGDIOBJ old_font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
  const int padding = 2 * GetSystemMetrics(SM_CXEDGE) + 12;
  for (std::size_t c = 0; c < table.headings.size(); ++c) {
    // This fits the cells alone, so the width is read back and compared with the heading's: cells
    // of 40 pixels against a heading of 52 plus a padding of 16 give 68.
    SendMessageW(list, LVM_SETCOLUMNWIDTH, c, LVSCW_AUTOSIZE);
    const std::wstring heading = Wide(table.headings[c]);
    SIZE size{};
    GetTextExtentPoint32W(dc, heading.c_str(), static_cast<int>(heading.size()), &size);
    const int cells = static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, c, 0));
    SendMessageW(list, LVM_SETCOLUMNWIDTH, c, std::max(cells, static_cast<int>(size.cx) + padding));
  }
  SelectObject(dc, old_font);
  ReleaseDC(list, dc);
  // On the last column this value fills the width that remains. The test keeps size() - 1 from
  // wrapping round when there are no headings.
  if (!table.headings.empty()) SendMessageW(list, LVM_SETCOLUMNWIDTH, table.headings.size() - 1, LVSCW_AUTOSIZE_USEHEADER);
  // The first line is where the keys start.
  LVITEMW first{};
  first.stateMask = LVIS_FOCUSED;
  first.state = LVIS_FOCUSED;
  SendMessageW(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&first));
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

}  // namespace

// If the owner was destroyed first, it took this window with it and WM_DESTROY has already cleared
// window_, so nothing is destroyed twice.
LedgerWindow::~LedgerWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
}

// The font and DPI count only when the window is built; one already open just comes to the front,
// and needs Rescale to change them.
void LedgerWindow::Open(HFONT font, UINT dpi) {
  if (window_ == nullptr) {
    font_ = font;
    dpi_ = dpi;
    Create();
  }
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
  SetFocus(tables_[0]);
}

// DestroyWindow delivers WM_DESTROY before it returns, so window_ is null by the time Open tests
// it and everything is built again at the new scale.
void LedgerWindow::Rescale(HFONT font, UINT dpi) {
  if (window_ == nullptr) return;
  DestroyWindow(window_);
  Open(font, dpi);
}

void LedgerWindow::Create() {
  RegisterLedgerClass();
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  // There is no sizing border or maximise box, so the layout computed below holds as long as the
  // window exists.
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  const DWORD ex_style = WS_EX_CONTROLPARENT;
  // Owned by the game's window, so it stays in front of it; not modal, so the
  // game goes on.
  window_ = CreateWindowExW(ex_style, kLedgerClass, Wide(figures_.Word(view::LedgerWord::Title)).c_str(), style, 0,
                            0, 0, 0, owner_, nullptr, GetModuleHandleW(nullptr), nullptr);
  // The pointer goes in before the procedure is swapped, because Proc finds its object through it.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc));

  const int margin = Scaled(kMargin);
  const int width = Scaled(kWidth);
  chart_ = RECT{margin, margin, width - margin, margin + Scaled(kChartHeight)};
  // Running y position of the next control. At 96 DPI the chart ends at 178, the first label
  // starts at 186, its list at 204, and the next label at 322.
  int top = chart_.bottom + margin;
  for (std::size_t t = 0; t < tables_.size(); ++t) {
    // The label before each list in the tab order names it for screen readers.
    labels_[t] = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, margin, top,
                                 width - 2 * margin, Scaled(kLabelHeight), window_, nullptr, nullptr, nullptr);
    top += Scaled(kLabelHeight);
    tables_[t] = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                                     LVS_NOSORTHEADER,
                                 margin, top, width - 2 * margin, Scaled(kTableHeights[t]), window_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstTableId + t)), nullptr, nullptr);
    SendMessageW(tables_[t], LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
                 LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    for (HWND control : {labels_[t], tables_[t]}) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    top += Scaled(kTableHeights[t]) + margin;
  }
  // With IDCANCEL as its id, a click arrives in Proc as the WM_COMMAND that closes the window.
  // Show supplies the caption.
  close_ = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                           width - margin - Scaled(kButtonWidth), top, Scaled(kButtonWidth), Scaled(kButtonHeight),
                           window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDCANCEL)), nullptr, nullptr);
  SendMessageW(close_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  const int height = top + Scaled(kButtonHeight) + margin;

  // Beside the game's window on its right, or over it where the screen ends.
  RECT frame{0, 0, width, height};
  // Turns the client size into the outer size. Left and top become negative, hence the
  // subtractions below.
  AdjustWindowRectEx(&frame, style, FALSE, ex_style);
  RECT game;
  GetWindowRect(owner_, &game);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(owner_, MONITOR_DEFAULTTONEAREST), &monitor);
  const int frame_width = frame.right - frame.left;
  const int frame_height = frame.bottom - frame.top;
  // The inner min keeps the right edge on the screen, and the outer max wins if the window is
  // wider than the work area. With a work area from 0 to 1920, a frame 726 wide and the game
  // ending at 1500, left is 1194.
  const int left = std::max<int>(monitor.rcWork.left,
                                 std::min<int>(game.right, monitor.rcWork.right - frame_width));
  const int top_edge = std::max<int>(monitor.rcWork.top, std::min<int>(game.top, monitor.rcWork.bottom - frame_height));
  SetWindowPos(window_, nullptr, left, top_edge, frame_width, frame_height, SWP_NOZORDER | SWP_NOACTIVATE);
  Show(figures_);
}

// The figures are stored even while the window is closed, since Create draws from them later.
void LedgerWindow::Show(const view::LedgerFigures& figures) {
  figures_ = figures;
  if (window_ == nullptr) return;
  SetWindowTextW(window_, Wide(figures_.Word(view::LedgerWord::Title)).c_str());
  SetWindowTextW(close_, Wide(figures_.Word(view::LedgerWord::Close)).c_str());
  if (figures_.money.empty()) return;  // nothing booked yet: no figures to draw
  const std::vector<view::LedgerTable> tables = view::TablesOf(figures_);
  for (std::size_t t = 0; t < tables_.size() && t < tables.size(); ++t) {
    SetWindowTextW(labels_[t], Wide(tables[t].name).c_str());
    SetWindowTextW(tables_[t], Wide(tables[t].name).c_str());
    Fill(tables_[t], tables[t]);
  }
  InvalidateRect(window_, &chart_, TRUE);
}

// Also runs from inside Proc, so after DestroyWindow it uses only owner_.
void LedgerWindow::Close() {
  DestroyWindow(window_);
  // The game's window takes the keys again.
  SetForegroundWindow(owner_);
  SetFocus(owner_);
}

// True means the message is used up and must not be dispatched again. Escape and Ctrl+W are tested
// first, because IsDialogMessageW would handle Escape itself; it also moves the focus on Tab and
// dispatches what it accepts.
bool LedgerWindow::TakeMessage(MSG& message) {
  if (window_ == nullptr || (message.hwnd != window_ && !IsChild(window_, message.hwnd))) return false;
  if (message.message == WM_KEYDOWN &&
      (message.wParam == VK_ESCAPE || (message.wParam == 'W' && (GetKeyState(VK_CONTROL) & 0x8000) != 0))) {
    Close();
    return true;
  }
  return IsDialogMessageW(window_, &message) != 0;
}

void LedgerWindow::PaintChart(HDC dc) const {
  const view::SystemScheme& scheme = view::ClassicScheme();
  FillRect(dc, &chart_, GetSysColorBrush(COLOR_WINDOW));
  FrameRect(dc, &chart_, GetSysColorBrush(COLOR_BTNSHADOW));
  HGDIOBJ old_font = SelectObject(dc, font_);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ToColorRef(scheme.windowText));
  const int pad = Scaled(kMargin);
  const std::wstring title = Wide(figures_.Word(view::LedgerWord::MoneyChart));
  TextOutW(dc, chart_.left + pad, chart_.top + pad / 2, title.c_str(), static_cast<int>(title.size()));
  if (figures_.money.empty()) {
    SelectObject(dc, old_font);
    return;
  }
  // Starting from 0 and 1 keeps the zero level inside the plot and high - low at least 1, so y_of
  // never divides by zero.
  std::int64_t low = 0;
  std::int64_t high = 1;
  for (const auto& p : figures_.money) {
    low = std::min(low, p.money);
    high = std::max(high, p.money);
  }
  // The last entry's tick is the right edge of the plot; the floor of 1 protects the division in
  // x_of.
  const std::int64_t last = std::max<std::int64_t>(1, figures_.money.back().tick);
  // The plot below the title, with the highest money written at its top.
  const RECT plot{chart_.left + pad, chart_.top + pad + Scaled(kLabelHeight), chart_.right - pad, chart_.bottom - pad};
  // At 96 DPI the plot runs from 16 to 704, so tick 500 of 1000 lands at 16 + 688 * 500 / 1000 =
  // 360. The product is 64-bit.
  const auto x_of = [&](std::int64_t tick) {
    return plot.left + static_cast<int>((plot.right - plot.left) * tick / last);
  };
  // Screen y grows downwards, so the height is taken off the bottom. With a plot from 34 to 170
  // and money from -100 to 300, zero lies at 170 - 136 * 100 / 400 = 136.
  const auto y_of = [&](std::int64_t money) {
    return plot.bottom - static_cast<int>((plot.bottom - plot.top) * (money - low) / (high - low));
  };
  const std::wstring top_figure = std::to_wstring(high);
  TextOutW(dc, plot.left, plot.top, top_figure.c_str(), static_cast<int>(top_figure.size()));
  // The tax days: a dotted line across the plot.
  HPEN tax_pen = CreatePen(PS_DOT, 1, GetSysColor(COLOR_GRAYTEXT));
  HGDIOBJ old_pen = SelectObject(dc, tax_pen);
  for (std::int64_t day : figures_.taxDays) {
    MoveToEx(dc, x_of(day), plot.top, nullptr);
    LineTo(dc, x_of(day), plot.bottom);
  }
  HPEN money_pen = CreatePen(PS_SOLID, std::max(1, Scaled(2)), RGB(0x1f, 0x5f, 0xa8));
  SelectObject(dc, money_pen);
  std::vector<POINT> line;
  line.reserve(figures_.money.size());
  for (const auto& p : figures_.money) line.push_back(POINT{x_of(p.tick), y_of(p.money)});
  Polyline(dc, line.data(), static_cast<int>(line.size()));
  // The original pen goes back first, since a pen still selected into a device context must not be
  // deleted.
  SelectObject(dc, old_pen);
  DeleteObject(tax_pen);
  DeleteObject(money_pen);
  SelectObject(dc, old_font);
}

LRESULT CALLBACK LedgerWindow::Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<LedgerWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Until Create has stored the object there is nothing to forward to.
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wparam) == IDCANCEL) self->Close();
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      self->PaintChart(dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_CLOSE: self->Close(); return 0;
    // The one place that clears window_, so it holds whether Close, Rescale, the destructor or the
    // owner's end destroyed the window.
    case WM_DESTROY: self->window_ = nullptr; return 0;
    default: return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace magicshop::win
