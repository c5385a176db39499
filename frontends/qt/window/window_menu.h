#pragma once
// The window's menu (a right click on the game's background, Shift+F10, the
// Menu key): the game's size, full screen, sound, pause, language, how to
// play and the books. Made afresh each time it opens, so its words are in the
// game's language and its checks show what is set now.
#include <QMenu>
#include <functional>
#include <string>
#include <string_view>

#include "view/comfort.h"

namespace magicshop::qt {

struct MenuState {
  view::Comfort comfort;  // language: the one shown now
  bool paused = false;
  std::function<std::string(std::string_view)> translate;
};

struct MenuActions {
  std::function<void(int scale)> size;  // a step or view::kFitScale
  std::function<void(bool)> full_screen;
  std::function<void(bool)> sound;
  std::function<void(bool)> pause;
  std::function<void(const std::string&)> language;
  std::function<void()> help;
  std::function<void()> ledger;
};

QMenu* MakeWindowMenu(QWidget* parent, const MenuState& state, const MenuActions& actions);

inline constexpr auto kFullScreenKey = Qt::Key_F11;

}  // namespace magicshop::qt
