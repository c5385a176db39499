#pragma once
// The page's side, as C++ sees it: each call tells the page's scripts (site/)
// to create or change elements, or asks them something. No game rule lives
// behind these; they only draw and wait.
#include <cstdint>
#include <string>

namespace magicshop::web {

// One colour of the window's scheme, by its name: the page styles its
// controls and boxes with it.
void PageSchemeColor(const char* name, std::uint32_t rgb);
void PageTitle(const char* caption);
// One element per control, created in stacking order: a later one lies above
// an earlier one of the same parent. `parent` is an earlier index, or -1.
// Colours are 0xRRGGBB; -1 for none (the parent shows through). `lit` and
// `shade` are a panel's bevel.
void PageCreate(int index, const char* name, int kind, int parent, const char* font, int text_color, int background,
                int line_height, int lit, int shade);
// Control `index`'s element draws in `font` from now on (the game's language changed).
void PageFont(int index, const char* font);
void PageBox(int index, int left, int top, int width, int height);
void PageEnabled(int index, bool enabled);
void PageCaption(int index, const char* caption);
void PageChecked(int index, bool checked);
// The lines joined by '\n' (a shelf line never holds one).
void PageItems(int index, const char* lines);
void PageSelection(int index, int row);
void PageProgress(int index, int min, int max, int position);
// `source` names the game's file the picture came from ("" for none): the
// page keeps what it drew of the last few. PageKeptPicture draws the one it
// kept of that file at that size, or answers false; PagePicture draws
// `rgba`, four bytes a pixel (none: an empty picture).
bool PageKeptPicture(int index, int width, int height, const char* source);
// `density`: the picture's pixels to a pixel of the game (2 for its larger
// drawing); the page draws it into its box at the game's size.
void PagePicture(int index, int width, int height, int density, const std::uint8_t* rgba, const char* source);
// The screen's pixels to a pixel of the game: the device's ratio times the
// game's scale on the page.
double PagePixelRatio();
// The control that has the keyboard (-1: none), with its focus rectangle
// `inset` pixels inside its box; the dark and light dots' colours are 0xRRGGBB.
void PageFocus(int index, int inset, int dark, int light);
// What a screen reader is told about control `index`: its role (view::Role),
// name, states and value; `announce` when a change of it is read out.
struct PageAccessible {
  int role;
  const char* name;
  bool exposed;
  bool enabled;
  bool checked;
  int selection;
  int min;
  int max;
  int value;
  bool live;
};
void PageAccess(int index, const PageAccessible& accessible);
// Control `index`'s hint, shown on hover or a long press.
void PageHint(int index, const char* text);
// Control `index`'s element on the page as left, top, right and bottom, in the
// page's pixels; false when there is none.
bool PageRect(int index, double* area);
// The part of the page in view, as PageRect gives an element's.
void PageView(double* area);
// The hint box of control `index`, if that is still the one asked for, at
// `left`, `top` in the page's pixels.
void PageHintAt(int index, double left, double top);
// The heartbeat's period in milliseconds; 0 stops it. A new period restarts
// the count.
void PageTimer(int interval);
// Width and height of `text` in control `index`'s font, in pixels, rounded up.
void PageMeasure(int index, const char* text, int* width, int* height);
// The line height of `font` into `height`; false when some pair of common
// characters kerns or joins in it, so that its texts must be measured whole.
bool PageFontHeight(const char* font, double* height);
// The advance of each code point of `characters` in `font`, in order, into
// `advances`.
void PageAdvances(const char* font, const char* characters, double* advances);
// A box's buttons (view/box_keys.h): their words one a line, left to right,
// in the game's language; the one that has the focus when the box opens, and
// the one Esc presses.
struct PageBoxButtons {
  std::string words;
  int focused = 0;
  int escape = 0;
};
void PageErrorBox(const char* title, const char* message, const PageBoxButtons& buttons);
void PageBell();
void PageClosed();
// The game was paused (a cover over it says so) or goes on.
void PagePaused(bool paused);
// Where the save slot's file lies, for the page's export; that the game starts
// writing it, and that it was written (`written`: all of it, else nothing new):
// the page copies its folder to the browser's storage and says when it is there.
void PageSlotFile(const char* path);
void PageSlotWriting();
void PageKeepSlot(bool written);

// The modal question: open it, then wait until it is answered or the
// heartbeat is due. Waiting gives the browser its event loop back.
// PageQuestionWait gives the button pressed, or kTickDue.
void PageQuestionOpen(const char* text, const char* caption, const PageBoxButtons& buttons);
inline constexpr int kTickDue = -1;
int PageQuestionWait();
void PageQuestionClose();

}  // namespace magicshop::web
