#include "frontends/windows/win_platform.h"

#include <windows.h>

#include <ctime>

#include "files/windows/wide_path.h"
#include "frontends/windows/game_window.h"
#include "media/jpeg_decoder.h"
#include "media/load_messages.h"

namespace magicshop::win {

bool WinPlatform::AskYesNo(const std::string& text, const std::string& caption) {
  return window_ != nullptr && window_->Ask(text, caption);
}

std::int64_t WinPlatform::Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

// Messages name the file as the player knows it: under the game's folder.
// Decoded again each time: the player may replace a picture while the game runs.
std::shared_ptr<const Picture> WinPlatform::LoadPicture(const std::string& path) {
  return std::make_shared<const Picture>(media::DecodeJpeg(path, media::NameInGameFolder(path, game_folder_)));
}

void WinPlatform::PlaySound(const std::string& path) { bell_.Play(path, media::NameInGameFolder(path, game_folder_)); }

// The game's window shows one error box at a time, after the handler; before
// there is a window a plain box is all there is.
void WinPlatform::ShowError(const std::string& message) {
  if (window_ != nullptr) {
    window_->ReportError(message);
    return;
  }
  MessageBoxW(nullptr, files::WidePath(message).c_str(), nullptr, MB_OK | MB_ICONERROR);
}

void WinPlatform::CloseWindow() {
  if (window_ != nullptr) PostMessageW(window_->Handle(), WM_CLOSE, 0, 0);
}

}  // namespace magicshop::win
