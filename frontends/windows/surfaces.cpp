/*
 * Implements two child window classes, a bevelled panel and a scaled picture, whose procedures
 * paint from data kept on the heap behind each window's GWLP_USERDATA. KeepData makes that data at
 * WM_NCCREATE and frees it at WM_NCDESTROY; the Set functions change it and invalidate the window,
 * and the next WM_PAINT draws it. RegisterSurfaceClasses has to run before the first control is
 * created. Panels pass their controls' messages up to the top-level window.
 */
#include "frontends/windows/surfaces.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace magicshop::win {

namespace {

constexpr wchar_t kPanelClass[] = L"MagicShopPanel";
constexpr wchar_t kPictureClass[] = L"MagicShopPicture";

// Null before WM_NCCREATE and after WM_NCDESTROY. `Data` must be the type the window's class was
// created with, since the cast cannot check it.
template <typename Data>
Data* DataOf(HWND window) {
  return reinterpret_cast<Data*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// Each window owns its data from creation to its last message.
template <typename Data>
bool KeepData(HWND window, UINT message) {
  if (message == WM_NCCREATE) {
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new Data));
  } else if (message == WM_NCDESTROY) {
    delete DataOf<Data>(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    // False sends the message on to DefWindowProcW, which must still see WM_NCDESTROY. The same
    // happens to messages such as WM_GETMINMAXINFO that can arrive before WM_NCCREATE, when there
    // is no data yet.
    return false;
  }
  return DataOf<Data>(window) != nullptr;
}

// Fills by drawing an empty text with an opaque background, so there is no brush to create and
// delete. It leaves the DC's background colour changed.
void Fill(HDC dc, const RECT& rect, COLORREF color) {
  SetBkColor(dc, color);
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

void PaintPanel(HWND window, const PanelFace& face) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT r;
  GetClientRect(window, &r);
  Fill(dc, r, face.face);
  // The bevel: lit top and left, shaded bottom and right, a pixel wide.
  Fill(dc, {r.left, r.top, r.right, r.top + 1}, face.lit);
  Fill(dc, {r.left, r.top, r.left + 1, r.bottom}, face.lit);
  // Drawn after the lit edges, so the shade takes the two shared corner pixels, bottom left and
  // top right.
  Fill(dc, {r.left, r.bottom - 1, r.right, r.bottom}, face.shade);
  Fill(dc, {r.right - 1, r.top, r.right, r.bottom}, face.shade);
  if (!face.caption.empty()) {
    HGDIOBJ old = SelectObject(dc, face.font ? face.font : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, face.text);
    DrawTextW(dc, face.caption.c_str(), static_cast<int>(face.caption.size()), &r,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The panel's font goes back out of the DC before EndPaint; the panel never deletes it, so
    // whoever made it must keep it alive while the face uses it.
    SelectObject(dc, old);
  }
  EndPaint(window, &paint);
}

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!KeepData<PanelFace>(window, message)) return DefWindowProcW(window, message, wparam, lparam);
  switch (message) {
    case WM_PAINT: PaintPanel(window, *DataOf<PanelFace>(window)); return 0;
    case WM_ERASEBKGND: return 1;  // the paint fills it all
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      // The parameters go on unchanged and the root's answer comes back, which matters for the
      // WM_CTLCOLOR messages: their result is the brush the control paints with.
      return SendMessageW(GetAncestor(window, GA_ROOT), message, wparam, lparam);
    default: return DefWindowProcW(window, message, wparam, lparam);
  }
}

struct PictureData {
  std::shared_ptr<const Picture> picture;
  std::vector<std::uint8_t> bgr;  // the picture as a bottom-up DIB wants it: BGR, rows to 4 bytes
  UINT dpi = USER_DEFAULT_SCREEN_DPI;
};

void PaintPicture(HWND window, const PictureData& data) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (data.picture && !data.bgr.empty()) {
    const Picture& picture = *data.picture;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = picture.Width;
    info.bmiHeader.biHeight = -picture.Height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    // Size follows the DPI: 100 pixels wide at 144 DPI is drawn 100 * 144 / 96 = 150 wide. The
    // drawing starts at the top left and ignores the window's own size.
    const int width = MulDiv(picture.Width, static_cast<int>(data.dpi), USER_DEFAULT_SCREEN_DPI);
    const int height = MulDiv(picture.Height, static_cast<int>(data.dpi), USER_DEFAULT_SCREEN_DPI);
    SetStretchBltMode(dc, HALFTONE);
    // HALFTONE stretching requires the brush origin to be set again after the mode is chosen, or
    // the brush pattern can be misaligned.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchDIBits(dc, 0, 0, width, height, 0, 0, picture.Width, picture.Height, data.bgr.data(), &info,
                  DIB_RGB_COLORS, SRCCOPY);
  }
  EndPaint(window, &paint);
}

LRESULT CALLBACK PictureProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!KeepData<PictureData>(window, message)) return DefWindowProcW(window, message, wparam, lparam);
  switch (message) {
    case WM_PAINT: PaintPicture(window, *DataOf<PictureData>(window)); return 0;
    case WM_ERASEBKGND: {
      // Where no picture is, the parent's surface, in the colour it gives its labels.
      RECT r;
      GetClientRect(window, &r);
      // The parent answers as it would for a label, with the DC in wparam. When the parent is a
      // panel it passes the question to the top-level window. Without a brush the background is
      // black.
      const auto brush = reinterpret_cast<HBRUSH>(
          SendMessageW(GetParent(window), WM_CTLCOLORSTATIC, wparam, reinterpret_cast<LPARAM>(window)));
      ::FillRect(reinterpret_cast<HDC>(wparam), &r, brush ? brush : static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      return 1;
    }
    case WM_NCHITTEST: return HTTRANSPARENT;  // drawn on its parent: the parent's hint and clicks
    default: return DefWindowProcW(window, message, wparam, lparam);
  }
}

// The window starts hidden and with no size, so the caller has to place and show it. For a child
// window the menu argument carries the control's id.
HWND CreateChild(const wchar_t* window_class, HWND parent, int id) {
  return CreateWindowExW(0, window_class, L"", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, 0, 0, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

void RegisterSurfaceClasses() {
  // The static's initializer runs once, on the first call; later calls do nothing. The classes get
  // no background brush, as both procedures handle WM_ERASEBKGND themselves.
  static const bool registered = [] {
    for (const auto& [name, proc] : {std::pair{kPanelClass, &PanelProc}, std::pair{kPictureClass, &PictureProc}}) {
      WNDCLASSEXW window_class{};
      window_class.cbSize = sizeof(window_class);
      window_class.lpfnWndProc = proc;
      window_class.hInstance = GetModuleHandleW(nullptr);
      window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
      window_class.lpszClassName = name;
      RegisterClassExW(&window_class);
    }
    return true;
  }();
  (void)registered;
}

HWND CreatePanel(HWND parent, int id) { return CreateChild(kPanelClass, parent, id); }

// Copies the whole face, caption included, but of the font only the handle. The repaint asks for
// no erasing because PaintPanel covers the full client area.
void SetPanelFace(HWND panel, const PanelFace& face) {
  if (auto* data = DataOf<PanelFace>(panel)) {
    *data = face;
    InvalidateRect(panel, nullptr, FALSE);
  }
}

HWND CreatePicture(HWND parent, int id) { return CreateChild(kPictureClass, parent, id); }

void SetPicture(HWND image, std::shared_ptr<const Picture> picture, UINT scale_dpi) {
  auto* data = DataOf<PictureData>(image);
  if (data == nullptr) return;
  data->dpi = scale_dpi;
  // Pictures are compared by pointer, so showing the same one again, or changing only the DPI,
  // skips the conversion. A null or empty picture leaves `bgr` empty and PaintPicture draws
  // nothing.
  if (picture != data->picture) {
    data->picture = std::move(picture);
    data->bgr.clear();
    if (data->picture && data->picture->Width > 0 && data->picture->Height > 0) {
      const Picture& p = *data->picture;
      // Bytes per row, rounded up to a multiple of 4 as a DIB requires. For a width of 5: 5 * 3 +
      // 3 = 18, with the low two bits cleared 16, so each row ends in one zero byte. The source
      // rows are packed at 15 bytes, hence the separate offsets below.
      const std::size_t stride = (static_cast<std::size_t>(p.Width) * 3 + 3) & ~std::size_t{3};
      data->bgr.assign(stride * static_cast<std::size_t>(p.Height), 0);
      for (int y = 0; y < p.Height; ++y) {
        const std::uint8_t* from = p.Rgb.data() + static_cast<std::size_t>(y) * p.Width * 3;
        std::uint8_t* to = data->bgr.data() + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < p.Width; ++x) {
          // Red and blue change places, green stays.
          to[x * 3] = from[x * 3 + 2];
          to[x * 3 + 1] = from[x * 3 + 1];
          to[x * 3 + 2] = from[x * 3];
        }
      }
    }
  }
  // Erases too, unlike the panel: a smaller picture, or none, would otherwise leave parts of the
  // old one showing.
  InvalidateRect(image, nullptr, TRUE);
}

}  // namespace magicshop::win
