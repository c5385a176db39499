#include "frontends/web/page_calls.h"

#include <emscripten/emscripten.h>

// The bodies call the page's object `Page` (site/page.js), loaded before the
// module.
// clang-format off
EM_JS(void, js_scheme, (int face, int lit, int shadow, int dark, int gray, int hi, int hitext, int listbg, int winbg), {
  Page.scheme({face, lit, shadow, dark, gray, hi, hitext, listbg, winbg});
});
EM_JS(void, js_title, (const char* caption), { Page.title(UTF8ToString(caption)); });
EM_JS(void, js_create, (int index, const char* name, int kind, int parent, const char* font, int color, int background,
                       int line), {
  Page.create(index, UTF8ToString(name), kind, parent, UTF8ToString(font), color, background, line);
});
EM_JS(void, js_box, (int index, int left, int top, int width, int height), {
  Page.box(index, left, top, width, height);
});
EM_JS(void, js_enabled, (int index, int enabled), { Page.enabled(index, enabled != 0); });
EM_JS(void, js_caption, (int index, const char* caption), { Page.caption(index, UTF8ToString(caption)); });
EM_JS(void, js_checked, (int index, int checked), { Page.checked(index, checked != 0); });
EM_JS(void, js_items, (int index, const char* lines), { Page.items(index, UTF8ToString(lines)); });
EM_JS(void, js_selection, (int index, int row), { Page.selection(index, row); });
EM_JS(void, js_progress, (int index, int min, int max, int position), { Page.progress(index, min, max, position); });
EM_JS(void, js_picture, (int index, int width, int height, const unsigned char* rgb), {
  Page.picture(index, width, height, HEAPU8.subarray(rgb, rgb + width * height * 3));
});
EM_JS(void, js_timer, (int interval), { Page.timer(interval); });
EM_JS(void, js_measure, (const char* font, const char* text, int* size), {
  const m = Page.measure(UTF8ToString(font), UTF8ToString(text));
  HEAP32[size >> 2] = m[0];
  HEAP32[(size >> 2) + 1] = m[1];
});
EM_JS(void, js_error_box, (const char* title, const char* message), {
  Page.errorBox(UTF8ToString(title), UTF8ToString(message));
});
EM_JS(void, js_bell, (), { Page.bell(); });
EM_JS(void, js_closed, (), { Page.closed(); });
EM_JS(void, js_keep_slot, (), { Page.keepSlot(); });
EM_JS(void, js_question_open, (const char* text, const char* caption), {
  Page.questionOpen(UTF8ToString(text), UTF8ToString(caption));
});
EM_ASYNC_JS(int, js_question_wait, (), { return await Page.questionWait(); });
EM_JS(void, js_question_close, (), { Page.questionClose(); });
// clang-format on

namespace magicshop::web {

namespace {
int Rgb(std::uint32_t color) { return static_cast<int>(color & 0xFFFFFFu); }
}  // namespace

void PageScheme(std::uint32_t button_face, std::uint32_t button_highlight, std::uint32_t button_shadow,
                std::uint32_t dark_shadow, std::uint32_t gray_text, std::uint32_t highlight,
                std::uint32_t highlight_text, std::uint32_t list_background, std::uint32_t window_background) {
  js_scheme(Rgb(button_face), Rgb(button_highlight), Rgb(button_shadow), Rgb(dark_shadow), Rgb(gray_text),
            Rgb(highlight), Rgb(highlight_text), Rgb(list_background), Rgb(window_background));
}
void PageTitle(const char* caption) { js_title(caption); }
void PageCreate(int index, const char* name, int kind, int parent, const char* font, int text_color, int background,
                int line_height) {
  js_create(index, name, kind, parent, font, text_color, background, line_height);
}
void PageBox(int index, int left, int top, int width, int height) { js_box(index, left, top, width, height); }
void PageEnabled(int index, bool enabled) { js_enabled(index, enabled ? 1 : 0); }
void PageCaption(int index, const char* caption) { js_caption(index, caption); }
void PageChecked(int index, bool checked) { js_checked(index, checked ? 1 : 0); }
void PageItems(int index, const char* lines) { js_items(index, lines); }
void PageSelection(int index, int row) { js_selection(index, row); }
void PageProgress(int index, int min, int max, int position) { js_progress(index, min, max, position); }
void PagePicture(int index, int width, int height, const std::uint8_t* rgb) { js_picture(index, width, height, rgb); }
void PageTimer(int interval) { js_timer(interval); }
void PageMeasure(const char* font, const char* text, int* width, int* height) {
  int size[2] = {0, 0};
  js_measure(font, text, size);
  *width = size[0];
  *height = size[1];
}
void PageErrorBox(const char* title, const char* message) { js_error_box(title, message); }
void PageBell() { js_bell(); }
void PageClosed() { js_closed(); }
void PageKeepSlot() { js_keep_slot(); }
void PageQuestionOpen(const char* text, const char* caption) { js_question_open(text, caption); }
QuestionEvent PageQuestionWait() { return static_cast<QuestionEvent>(js_question_wait()); }
void PageQuestionClose() { js_question_close(); }

}  // namespace magicshop::web
