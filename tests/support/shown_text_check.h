#pragma once
// A front end for tests that draws nothing and looks at every text the session
// shows: in a translated game, no Japanese character may reach the player.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "view/session.h"

namespace magicshop::testing {

// Hiragana, katakana (also half-width), CJK ideographs and symbols, full-width forms.
bool HasJapanese(std::string_view text);

class ShownTextCheck : public view::Screen {
 public:
  void ShowTitle(const std::string& caption) override { Look("title", caption); }
  void ShowControl(std::size_t index, const view::ControlFace& face, const view::Box&, unsigned changes) override;
  void SetHeartbeat(int) override {}
  void OpenErrorBox(const std::string& caption, const std::string& message) override;
  void ShowAccessible(std::size_t index, const view::Accessible& accessible, unsigned changes) override;
  void ShowHint(std::size_t index, const std::string& hint) override;
  view::TextSize MeasureText(std::size_t, const std::string& text) override {
    return {static_cast<int>(text.size()) * 6, 13};
  }
  // A question's words as the platform got them.
  void Look(const std::string& where, const std::string& text);

  std::vector<std::string> japanese;  // "where: text" of each Japanese text shown
  long looked = 0;
  long error_boxes = 0;
  std::map<std::size_t, std::string> hints;  // the last of each control
  long hints_shown = 0;
  std::vector<std::string> seen;  // distinct texts, for a look at what was shown
};

}  // namespace magicshop::testing
