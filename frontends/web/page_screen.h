#pragma once
// The window drawn on a web page: one element per control of the window's
// definition, made in one walk of that table and then changed where the
// session reports a change. Every decision about what input does and what a
// control shows comes from the view layer's session; this only draws.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/web/character_advances.h"
#include "view/session.h"

namespace magicshop::web {

class PageScreen : public view::Screen {
 public:
  // Creates every element for the session's window.
  explicit PageScreen(const view::Session& session);

  void ShowTitle(const std::string& caption) override;
  void ShowControl(std::size_t index, const view::ControlFace& face, const view::Box& box, unsigned changes) override;
  void SetHeartbeat(int interval) override;
  void OpenErrorBox(const std::string& caption, const std::string& message) override;
  view::TextSize MeasureText(std::size_t index, const std::string& text) override;
  void ShowFocus(std::optional<std::size_t> index) override;
  void ShowAccessible(std::size_t index, const view::Accessible& accessible, unsigned changes) override;
  void ShowHint(std::size_t index, const std::string& hint) override;
  void ShowPaused(bool paused) override;
  // The fonts of `language`, before the session shows its texts: each
  // element whose fonts differ is told, and is measured again.
  void UseFontsOf(std::string_view language);
  // The page's fonts have loaded: what was measured in a fallback is measured again.
  void FontsChanged() {
    measured_fonts_.clear();
    font_of_.assign(font_of_.size(), nullptr);
  }

 private:
  // What the page said of a font: its line height and the advances of the
  // characters asked so far; no advances where some pair of characters kerns
  // or joins in it, so that its texts are measured whole by the page.
  struct MeasuredFont {
    double height = 0;
    std::optional<CharacterAdvances> advances;
  };
  MeasuredFont& MeasuredFontOf(std::size_t index);
  void ShowPicture(int index, const Picture& picture);

  const view::Session& session_;  // its words, for the boxes
  std::unique_ptr<std::uint8_t[]> rgba_;  // the last picture widened for the page
  std::size_t rgba_size_ = 0;

  std::vector<std::string> fonts_;  // CSS font of each control
  std::map<std::string, MeasuredFont, std::less<>> measured_fonts_;  // by CSS font
  // Each control's entry there once found: the countdown is measured at every
  // tick, and finding its long font name in the map costs more than adding up.
  std::vector<MeasuredFont*> font_of_;
};

}  // namespace magicshop::web
