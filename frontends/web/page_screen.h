#pragma once
// The window drawn on a web page: one element per control of the window's
// definition, made in one walk of that table and then changed where the
// session reports a change. Every decision about what input does and what a
// control shows comes from the view layer's session; this only draws.
#include <cstddef>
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

 private:
  std::vector<std::string> fonts_;  // CSS font of each control
};

}  // namespace magicshop::web
