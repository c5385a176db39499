#include "frontends/qt/window/qt_platform.h"

#include <QMessageBox>
#include <ctime>
#include <filesystem>

#include "media/double_drawing.h"
#include "media/jpeg_decoder.h"
#include "media/load_messages.h"
#include "frontends/qt/window/game_window.h"
#include "frontends/qt/window/message_boxes.h"
#include "game/shop/counter_lines.h"

namespace magicshop::qt {

namespace {
QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

// A modal box runs its own event loop, so the heartbeat's timer keeps firing
// while the player thinks.
bool QtPlatform::AskYesNo(const std::string& text, const std::string& caption) {
  // The session has put the question in the window's language; the answers follow it.
  if (auto* game = dynamic_cast<GameWindow*>(window_.data())) {
    return AskYesNoBox(window_, FromUtf8(caption), FromUtf8(text),
                       [game](std::string_view word) { return game->Translate(word); }, game->ShownScale() / 100.0);
  }
  return AskYesNoBox(window_, FromUtf8(caption), FromUtf8(text));
}

[[gnu::hot]] std::int64_t QtPlatform::Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

std::string QtPlatform::CurrentDirectory() { return std::filesystem::current_path().string(); }

// Messages name the file as the player knows it: under the game's folder.
// Decoded again each time: the player may replace a picture while the game runs.
// Its larger drawing comes along for a dense screen or a scaled game.
std::shared_ptr<const Picture> QtPlatform::LoadPicture(const std::string& path) {
  return std::make_shared<const Picture>(
      media::DecodeWithDouble(path, media::NameInGameFolder(path, CurrentDirectory())));
}

void QtPlatform::PrepareSound() { bell_.Prepare(CurrentDirectory() + std::string(kBellSound)); }

void QtPlatform::PlaySound(const std::string& path) {
  bell_.Play(path, media::NameInGameFolder(path, CurrentDirectory()));
}

// The game's window shows one error box at a time, after the handler; before
// there is a window the box is all there is.
void QtPlatform::ShowError(const std::string& message) {
  if (auto* game = dynamic_cast<GameWindow*>(window_.data())) {
    game->ReportError(message);
    return;
  }
  const QString title = window_ ? window_->windowTitle() : QString();
  QMessageBox::critical(window_, title, FromUtf8(message));
}

void QtPlatform::CloseWindow() {
  if (window_) window_->close();
}

}  // namespace magicshop::qt
