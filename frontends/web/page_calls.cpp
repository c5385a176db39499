/*
 * Carries the game's C++ calls over to the page's JavaScript and brings back the few answers. Each
 * Page function hands its arguments to a js_ counterpart, where strings arrive as addresses in the
 * module's memory and become JavaScript strings, and yes-or-no values travel as 1 or 0. An answer
 * that does not fit a return value is written by the script into memory the caller provides. A
 * question is opened first, then waited for, and closed at the end; that wait alone suspends the
 * C++ code while the browser goes on.
 */
#include "frontends/web/page_calls.h"

#include <emscripten/emscripten.h>

// The bodies call the page's scripts (site/*.js), loaded before the module:
// Controls draws the window, Heartbeat keeps the timer, Dialogs the boxes,
// Bell the sound and Slot the save slot.
// clang-format off
EM_JS(void, js_scheme_color, (const char* name, int rgb), { Controls.schemeColor(UTF8ToString(name), rgb); });
EM_JS(void, js_title, (const char* caption), {
  Controls.title(UTF8ToString(caption));
  Access.title(UTF8ToString(caption));
});
EM_JS(void, js_create, (int index, const char* name, int kind, int parent, const char* font, int color, int background,
                       int line, int lit, int shade), {
  Controls.create(index, UTF8ToString(name), kind, parent, UTF8ToString(font), color, background, line, lit, shade);
});
EM_JS(void, js_font, (int index, const char* font), { Controls.font(index, UTF8ToString(font)); });
EM_JS(void, js_box, (int index, int left, int top, int width, int height), {
  Controls.box(index, left, top, width, height);
});
EM_JS(void, js_enabled, (int index, int enabled), { Controls.enabled(index, enabled != 0); });
EM_JS(void, js_caption, (int index, const char* caption), { Controls.caption(index, UTF8ToString(caption)); });
EM_JS(void, js_checked, (int index, int checked), { Controls.checked(index, checked != 0); });
EM_JS(void, js_items, (int index, const char* lines), { Controls.items(index, UTF8ToString(lines)); });
EM_JS(void, js_selection, (int index, int row), { Controls.selection(index, row); });
EM_JS(void, js_progress, (int index, int min, int max, int position), { Controls.progress(index, min, max, position); });
EM_JS(int, js_kept_picture, (int index, int width, int height, const char* source), {
  return Controls.keptPicture(index, width, height, UTF8ToString(source)) ? 1 : 0;
});
// The pixels are passed as a window onto the module's memory, not as a copy, so they hold only as
// long as the caller's buffer does. `width` and `height` count the buffer's own pixels, four bytes
// each: 2 by 3 takes 24 bytes, whatever `density` says.
EM_JS(void, js_picture, (int index, int width, int height, int density, const unsigned char* rgba, const char* source), {
  Controls.picture(index, width, height, density, HEAPU8.subarray(rgba, rgba + width * height * 4),
                   UTF8ToString(source));
});
EM_JS(double, js_pixel_ratio, (), { return Fit.ratio(); });
EM_JS(void, js_hint, (int index, const char* text), { Tooltip.set(index, UTF8ToString(text)); });
// HEAPF64 is indexed in doubles, so the byte address is divided by eight: address 4096 becomes
// index 512. `area` needs room for four doubles and stays unwritten when the answer is 0.
EM_JS(int, js_rect, (int index, double* area), {
  const r = Tooltip.rect(index);
  if (!r) return 0;
  HEAPF64.set([r.left, r.top, r.right, r.bottom], area >> 3);
  return 1;
});
// The visible part begins at 0, 0, so its coordinates count from the window's corner and not from
// the document's.
EM_JS(void, js_view, (double* area), { HEAPF64.set([0, 0, window.innerWidth, window.innerHeight], area >> 3); });
EM_JS(void, js_hint_at, (int index, double left, double top), { Tooltip.at(index, left, top); });
EM_JS(void, js_focus, (int index, int inset, int dark, int light), { Access.focus(index, inset, dark, light); });
EM_JS(void, js_access, (int index, int role, const char* name, int exposed, int enabled, int checked, int selection,
                       int min, int max, int value, int live), {
  Access.show(index, role, UTF8ToString(name), exposed != 0, enabled != 0, checked != 0, selection, min, max, value,
              live != 0);
});
EM_JS(void, js_timer, (int interval), { Heartbeat.set(interval); });
// The sizes go into two neighbouring 32-bit integers: address 64 gives index 16 for the width and
// 17 for the height.
EM_JS(void, js_measure, (int index, const char* text, int* size), {
  const m = Controls.measure(index, UTF8ToString(text));
  HEAP32[size >> 2] = m[0];
  HEAP32[(size >> 2) + 1] = m[1];
});
// Only null means no answer, and then `height` stays as it was; a height of 0 would still be
// stored.
EM_JS(int, js_font_height, (const char* font, double* height), {
  const h = Controls.fontHeight(UTF8ToString(font));
  if (h === null) return 0;
  HEAPF64[height >> 3] = h;
  return 1;
});
// Writes as many doubles as the script returns, with no count to check against, so `advances` must
// hold one for each code point of `characters`.
EM_JS(void, js_advances, (const char* font, const char* characters, double* advances), {
  Controls.advances(UTF8ToString(font), UTF8ToString(characters)).forEach((a, i) => { HEAPF64[(advances >> 3) + i] = a; });
});
EM_JS(void, js_error_box, (const char* title, const char* message, const char* words, int focused, int escape), {
  Dialogs.errorBox(UTF8ToString(title), UTF8ToString(message), { words: UTF8ToString(words), focused, escape });
});
EM_JS(void, js_bell, (), { Bell.ring(); });
EM_JS(void, js_closed, (), { Heartbeat.close(); });
EM_JS(void, js_paused, (int paused), { Switches.showPaused(paused != 0); });
EM_JS(void, js_slot_file, (const char* path), { Slot.setFile(UTF8ToString(path)); });
EM_JS(void, js_slot_writing, (), { Slot.writing(); });
EM_JS(void, js_keep_slot, (int written), { Slot.keep(written != 0); });
EM_JS(void, js_question_open, (const char* text, const char* caption, const char* words, int focused, int escape), {
  Dialogs.questionOpen(UTF8ToString(text), UTF8ToString(caption), { words: UTF8ToString(words), focused, escape });
});
// The C++ stack is suspended here until the promise resolves, which needs a build with Asyncify or
// JSPI. Browser events run meanwhile, so code after the wait must not assume that nothing has
// happened.
EM_ASYNC_JS(int, js_question_wait, (), { return await Dialogs.questionWait(); });
EM_JS(void, js_question_close, (), { Dialogs.questionClose(); });
// clang-format on

namespace magicshop::web {

namespace {
// Drops whatever lies above the low 24 bits: 0xFF336699 becomes 0x336699. The result is never
// negative, so it cannot be taken for a -1 that means no colour.
int Rgb(std::uint32_t color) { return static_cast<int>(color & 0xFFFFFFu); }
}  // namespace

void PageSchemeColor(const char* name, std::uint32_t rgb) { js_scheme_color(name, Rgb(rgb)); }
void PageTitle(const char* caption) { js_title(caption); }
// Colours pass through without Rgb, whose mask would turn the -1 for no colour into 0xFFFFFF,
// which is white.
void PageCreate(int index, const char* name, int kind, int parent, const char* font, int text_color, int background,
                int line_height, int lit, int shade) {
  js_create(index, name, kind, parent, font, text_color, background, line_height, lit, shade);
}
void PageFont(int index, const char* font) { js_font(index, font); }
void PageBox(int index, int left, int top, int width, int height) { js_box(index, left, top, width, height); }
void PageEnabled(int index, bool enabled) { js_enabled(index, enabled ? 1 : 0); }
void PageCaption(int index, const char* caption) { js_caption(index, caption); }
void PageChecked(int index, bool checked) { js_checked(index, checked ? 1 : 0); }
void PageItems(int index, const char* lines) { js_items(index, lines); }
void PageSelection(int index, int row) { js_selection(index, row); }
void PageProgress(int index, int min, int max, int position) { js_progress(index, min, max, position); }
bool PageKeptPicture(int index, int width, int height, const char* source) {
  return js_kept_picture(index, width, height, source) != 0;
}
void PagePicture(int index, int width, int height, int density, const std::uint8_t* rgba, const char* source) {
  js_picture(index, width, height, density, rgba, source);
}
double PagePixelRatio() { return js_pixel_ratio(); }
void PageFocus(int index, int inset, int dark, int light) { js_focus(index, inset, dark, light); }
// Spreads the struct into numbers and one string address. Nearly all are ints, so the compiler
// would not notice two of them swapped: the order here, in js_access and in Access.show must
// agree.
void PageAccess(int index, const PageAccessible& a) {
  js_access(index, a.role, a.name, a.exposed ? 1 : 0, a.enabled ? 1 : 0, a.checked ? 1 : 0, a.selection, a.min, a.max,
            a.value, a.live ? 1 : 0);
}
void PageHint(int index, const char* text) { js_hint(index, text); }
bool PageRect(int index, double* area) { return js_rect(index, area) != 0; }
void PageView(double* area) { js_view(area); }
void PageHintAt(int index, double left, double top) { js_hint_at(index, left, top); }
void PageTimer(int interval) { js_timer(interval); }
// One array serves both sizes because the script writes the height right behind the width.
void PageMeasure(int index, const char* text, int* width, int* height) {
  int size[2] = {0, 0};
  js_measure(index, text, size);
  *width = size[0];
  *height = size[1];
}
bool PageFontHeight(const char* font, double* height) { return js_font_height(font, height) != 0; }
void PageAdvances(const char* font, const char* characters, double* advances) {
  js_advances(font, characters, advances);
}
// The address of the words needs to hold only during the call, since js_error_box makes a
// JavaScript string of them before it returns.
void PageErrorBox(const char* title, const char* message, const PageBoxButtons& buttons) {
  js_error_box(title, message, buttons.words.c_str(), buttons.focused, buttons.escape);
}
void PageBell() { js_bell(); }
void PageClosed() { js_closed(); }
void PagePaused(bool paused) { js_paused(paused ? 1 : 0); }
void PageSlotFile(const char* path) { js_slot_file(path); }
void PageSlotWriting() { js_slot_writing(); }
void PageKeepSlot(bool written) { js_keep_slot(written ? 1 : 0); }
void PageQuestionOpen(const char* text, const char* caption, const PageBoxButtons& buttons) {
  js_question_open(text, caption, buttons.words.c_str(), buttons.focused, buttons.escape);
}
int PageQuestionWait() { return js_question_wait(); }
void PageQuestionClose() { js_question_close(); }

}  // namespace magicshop::web
