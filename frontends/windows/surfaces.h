#pragma once
// The two controls Windows has no class for, drawn by windows of our own: a
// panel (its face, a one-pixel raised bevel and a centred caption) and a
// picture, shown at the window's scale. Each keeps what it shows itself, so
// it repaints whenever Windows asks.
#include <windows.h>

#include <memory>
#include <string>

#include "game/form/platform.h"

namespace magicshop::win {

// Registers both classes once for the program's instance.
void RegisterSurfaceClasses();

struct PanelFace {
  COLORREF face = 0;
  COLORREF lit = 0;
  COLORREF shade = 0;
  COLORREF text = 0;
  std::wstring caption;
  HFONT font = nullptr;
};

// A panel's messages from the controls on it (clicks, colours, hints) go on
// to the top-level window, which holds the session.
HWND CreatePanel(HWND parent, int id);
void SetPanelFace(HWND panel, const PanelFace& face);

HWND CreatePicture(HWND parent, int id);
// `scale_dpi`: the window's DPI, at which the picture's pixels are drawn.
void SetPicture(HWND image, std::shared_ptr<const Picture> picture, UINT scale_dpi);

}  // namespace magicshop::win
