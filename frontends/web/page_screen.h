#pragma once
// The window drawn on a web page: one element per control of the window's
// definition, made in one walk of that table and then changed where the
// session reports a change. Every decision about what input does and what a
// control shows comes from the view layer's session; this only draws.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
  // The page's fonts have loaded: what was measured in a fallback is measured again.
  void FontsChanged() { digits_.clear(); }

 private:
  // The advances of '-' and '0'..'9' and the line height, of a font where no
  // two of them kern; nullopt where some pair does.
  using DigitWidths = std::optional<std::array<double, 12>>;
  const DigitWidths& DigitsOf(const std::string& font);
  void ShowPicture(int index, const Picture& picture);

  std::unique_ptr<std::uint8_t[]> rgba_;  // the last picture widened for the page
  std::size_t rgba_size_ = 0;

  std::vector<std::string> fonts_;  // CSS font of each control
  std::map<std::string, DigitWidths, std::less<>> digits_;  // by CSS font, asked of the page once
};

}  // namespace magicshop::web
