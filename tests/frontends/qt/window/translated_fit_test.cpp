// Every translated text, in every language the program has a catalogue for,
// fits the control that shows it, in the window's own fonts for that language, with the widest parts the rules can put in it: a button's or a radio
// button's caption inside its fixed width, a list's line inside the list, and
// a label (which grows with its caption) neither off its panel nor over
// another control. Each text that does not fit is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "frontends/qt/window/game_window.h"
#include "game/form/window_definition.h"
#include "game/shop/supplier_table.h"
#include "tests/support/fake_platform.h"
#include "tests/support/shown_text_check.h"
#include "tools/texts/game_texts.h"
#include "view/languages.h"

namespace magicshop {
namespace {

// Room a control's frame and marks take from its text.
constexpr int kButtonMargin = 8;
constexpr int kRadioMark = 20;
constexpr int kListMargin = 22;  // frame, padding and a scroll bar

// The widest numbers the rules put into each numeric slot: a price can be
// raised by refusals until it wraps, a bulk order is at most 9 pieces, an
// expedition at most 100 steps.
const std::map<std::string, std::string> kWidestNumber = {
    {"{price}", "-2147483648"}, {"{count}", "9"}, {"{left}", "100"}};

struct Rect {
  int left, top, right, bottom;
  bool Overlaps(const Rect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

class TranslatedFit : public ::testing::TestWithParam<std::string> {
 protected:
  TranslatedFit() : window(platform, nullptr, GetParam()), translate(view::TranslatorFor(GetParam())) {}

  std::size_t Index(const std::string& name) { return *window.Session().IndexOf(name); }
  int Width(const std::string& control, const std::string& text) {
    return window.Measure(Index(control), text).width;
  }

  // The Japanese word of a slot's kind whose translation is widest.
  std::string WidestWord(const std::string& control, const std::string& context) {
    std::string widest;
    int width = -1;
    for (const texts::GameText& text : texts::GameTexts()) {
      if (text.context != context) continue;
      const int w = Width(control, translate(text.id));
      if (w > width) {
        width = w;
        widest = text.id;
      }
    }
    return widest;
  }

  // The pattern with each slot filled by its widest part, in Japanese, as the rules would compose it.
  std::string Widest(const std::string& control, std::string id) {
    const std::map<std::string, std::string> kinds = {{"{item}", std::string(view::kItemContext)},
                                                      {"{subject}", std::string(view::kSubjectContext)},
                                                      {"{state}", std::string(view::kStateContext)},
                                                      {"{action}", std::string(view::kActionContext)}};
    for (const auto& [slot, context] : kinds) {
      if (id.find(slot) != std::string::npos) id.replace(id.find(slot), slot.size(), WidestWord(control, context));
    }
    for (const auto& [slot, number] : kWidestNumber) {
      if (id.find(slot) != std::string::npos) id.replace(id.find(slot), slot.size(), number);
    }
    return id;
  }

  // Why `shown` does not fit `control`, or nothing.
  std::string Misfit(const std::string& control, const std::string& shown) {
    const std::size_t index = Index(control);
    const ControlDefinition& definition = WindowControls()[index];
    const view::TextSize size = window.Measure(index, shown);
    switch (definition.kind) {
      case ControlKind::Button:
        // Hidden buttons show 75 wide when they come.
        if (size.width > std::max(definition.width, 75) - kButtonMargin) return "wider than the button";
        return {};
      case ControlKind::RadioButton:
        if (size.width > definition.width - kRadioMark) return "wider than the radio button";
        return {};
      case ControlKind::ListBox:
        if (size.width > definition.width - kListMargin) return "wider than the list";
        return {};
      case ControlKind::Label: break;
      default: return {};
    }
    const Rect label{definition.left, definition.top, definition.left + size.width, definition.top + size.height};
    // A panel that starts hidden (the ending's) covers the window when shown.
    const int parent_width =
        definition.parent.empty() ? WindowForm().clientWidth
                                  : WindowControls()[Index(std::string(definition.parent))].width;
    const int room = parent_width == 0 ? WindowForm().clientWidth : std::min(parent_width, WindowForm().clientWidth);
    if (label.right > room) return "runs off its panel";
    for (const ControlDefinition& other : WindowControls()) {
      if (other.name == definition.name || other.parent != definition.parent) continue;
      if (other.kind == ControlKind::Timer || other.kind == ControlKind::MediaPlayer) continue;
      // Panels that start hidden cover the window, or the side panel, whole.
      if (other.kind == ControlKind::Panel && other.width == 0) continue;
      if (other.kind == ControlKind::Panel && other.width >= WindowForm().clientWidth) continue;
      if (other.kind == ControlKind::Image || (other.kind == ControlKind::Label && other.left <= definition.left)) {
        continue;
      }
      // Hidden buttons show 75 wide when they come.
      const int width = other.kind == ControlKind::Button ? std::max(other.width, 75) : other.width;
      const Rect box{other.left, other.top, other.left + width, other.top + other.height};
      if (label.Overlaps(box)) return "runs over " + std::string(other.name);
    }
    return {};
  }

  testing::FakePlatform platform;
  qt::GameWindow window;
  view::Translator translate;
};

TEST_P(TranslatedFit, EveryTextFitsItsControl) {
  std::vector<std::string> misfits;
  long checked = 0;
  const auto check = [&](const std::string& control, const std::string& japanese) {
    const std::string shown = translate(japanese);
    ++checked;
    if (const std::string why = Misfit(control, shown); !why.empty()) {
      misfits.push_back(control + " " + why + " (" + std::to_string(Width(control, shown)) + " px): " + shown);
    }
  };
  for (const texts::GameText& text : texts::GameTexts()) {
    for (const std::string& control : text.shownIn) {
      // Boxes, the page, hints, the help and the books wrap or grow; only the
      // window's fixed controls must hold their text (the radio's list shows
      // its own lines, checked elsewhere).
      if (!window.Session().IndexOf(control) || control == "ListBox3") continue;
      if (control == "ListBox2") continue;  // the suppliers' own lines, below
      if (!text.context.empty() && text.context != view::kItemContext) continue;  // radio words: in their lines
      check(control, Widest(control, text.id));
    }
  }
  for (const Supplier& supplier : kSuppliers) {
    for (const SupplierGoods& goods : supplier.goods) check("ListBox2", std::string(goods.line));
  }
  EXPECT_GT(checked, 250);
  EXPECT_TRUE(misfits.empty()) << misfits.size() << " texts do not fit:\n" << [&] {
    std::string all;
    for (const std::string& m : misfits) all += "  " + m + "\n";
    return all;
  }();
}

INSTANTIATE_TEST_SUITE_P(EveryCatalogue, TranslatedFit, ::testing::ValuesIn(testing::TranslatedLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace magicshop
