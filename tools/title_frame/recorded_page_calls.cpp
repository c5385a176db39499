#include "tools/title_frame/recorded_page_calls.h"

#include <initializer_list>
#include <string>

#include "frontends/web/page_calls.h"
#include "tools/texts/js_string.h"

namespace magicshop::tools {

std::vector<RecordedCall>& RecordedCalls() {
  static std::vector<RecordedCall> calls;
  return calls;
}

std::vector<int>& MeasuredControls() {
  static std::vector<int> measured;
  return measured;
}

namespace {

// One argument as the page takes it: a number, a flag or a text. Made
// implicitly, so that each recorded call lists its arguments as written.
struct Arg {
  Arg(int number) : js(std::to_string(number)) {}
  Arg(unsigned number) : js(std::to_string(number)) {}
  Arg(bool flag) : js(flag ? "true" : "false") {}
  Arg(const char* text) : js(JsString(text)) {}
  std::string js;
};

void Record(int index, const char* name, std::initializer_list<Arg> args) {
  std::string js = "[" + JsString(name);
  for (const Arg& arg : args) js += "," + arg.js;
  RecordedCalls().push_back(RecordedCall{index, js + "]"});
}

}  // namespace

}  // namespace magicshop::tools

namespace magicshop::web {

using tools::Record;

void PageSchemeColor(const char* name, std::uint32_t rgb) { Record(-1, "schemeColor", {name, rgb}); }
void PageTitle(const char* caption) { Record(-1, "title", {caption}); }
void PageCreate(int index, const char* name, int kind, int parent, const char* font, int text_color, int background,
                int line_height, int lit, int shade) {
  Record(index, "create", {index, name, kind, parent, font, text_color, background, line_height, lit, shade});
}
void PageFont(int index, const char* font) { Record(index, "font", {index, font}); }
void PageBox(int index, int left, int top, int width, int height) {
  Record(index, "box", {index, left, top, width, height});
}
void PageEnabled(int index, bool enabled) { Record(index, "enabled", {index, enabled}); }
void PageCaption(int index, const char* caption) { Record(index, "caption", {index, caption}); }
void PageChecked(int index, bool checked) { Record(index, "checked", {index, checked}); }
void PageItems(int index, const char* lines) { Record(index, "items", {index, lines}); }
void PageSelection(int index, int row) { Record(index, "selection", {index, row}); }
void PageProgress(int index, int min, int max, int position) {
  Record(index, "progress", {index, min, max, position});
}
// The record holds no pictures: the page draws the stored ones from their files.
bool PageKeptPicture(int, int, int, const char*) { return false; }
void PagePicture(int, int, int, int, const std::uint8_t*, const char*) {}
double PagePixelRatio() { return 1; }
void PageFocus(int index, int inset, int dark, int light) { Record(index, "focus", {index, inset, dark, light}); }
void PageAccess(int index, const PageAccessible& a) {
  Record(index, "access", {index, a.role, a.name, a.exposed, a.enabled, a.checked, a.selection, a.min, a.max, a.value,
                           a.live});
}
// The page's timer starts with the program, not with its recorded title.
void PageTimer(int) {}
void PageMeasure(int index, const char*, int* width, int* height) {
  tools::MeasuredControls().push_back(index);
  *width = 0;
  *height = 0;
}
bool PageFontHeight(const char*, double*) { return false; }
void PageAdvances(const char*, const char*, double*) {}
// The hints come from the program, with the listeners they need.
void PageHint(int, const char*) {}
bool PageRect(int, double*) { return false; }
void PageView(double*) {}
void PageHintAt(int, double, double) {}
void PageErrorBox(const char*, const char*, const PageBoxButtons&) {}
void PageBell() {}
void PageClosed() {}
// The title is never paused.
void PagePaused(bool) {}
void PageSlotFile(const char*) {}
void PageKeepSlot() {}
void PageQuestionOpen(const char*, const char*, const PageBoxButtons&) {}
int PageQuestionWait() { return 1; }
void PageQuestionClose() {}

}  // namespace magicshop::web
