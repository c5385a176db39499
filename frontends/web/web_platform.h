#pragma once
// The platform of the web page: questions in an in-page modal box during which
// the heartbeat goes on, pictures decoded from the page's file pack, the bell
// through the page's audio, errors in the page's error box.
#include <functional>

#include "game/form/platform.h"

namespace magicshop::web {

class PageView;

class WebPlatform : public Platform {
 public:
  // Ticks due while a question is open run through the view.
  void SetView(PageView* view) { view_ = view; }

  bool AskYesNo(const std::string& text, const std::string& caption) override;
  std::int64_t Now() override;
  std::string CurrentDirectory() override;
  Picture LoadPicture(const std::string& path) override;
  void PlaySound(const std::string& path) override;
  void ShowError(const std::string& message) override;
  void CloseWindow() override;

  // Where ShowError's messages go: the view's error boxes.
  std::function<void(const std::string&)> report;

 private:
  PageView* view_ = nullptr;
};

}  // namespace magicshop::web
