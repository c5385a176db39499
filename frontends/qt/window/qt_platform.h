#pragma once
// The machine's services for the game on a Qt desktop: Qt's message boxes, the
// clock, the working directory, libjpeg pictures and the bell.
#include <QPointer>
#include <QWidget>

#include "media/bell/bell_player.h"
#include "game/form/platform.h"
#include "files/file_slot.h"

namespace magicshop::qt {

class QtPlatform : public Platform {
 public:
  QtPlatform() = default;
  explicit QtPlatform(media::BellPlayer::Options bell) : bell_(std::move(bell)) {}

  // The window that message boxes belong to and that CloseWindow closes.
  void SetWindow(QWidget* window) { window_ = window; }
  // Begins preparing the bell in the background (the sound server, the chime
  // rendered from the game folder's bell file); the game calls it as the
  // player leaves the title, ahead of the first customer.
  void PrepareSound();

  bool AskYesNo(const std::string& text, const std::string& caption) override;
  std::int64_t Now() override;
  std::string CurrentDirectory() override;
  std::shared_ptr<const Picture> LoadPicture(const std::string& path) override;
  void PlaySound(const std::string& path) override;
  void ShowError(const std::string& message) override;
  void CloseWindow() override;
  // data.dat in the folder the game plays in.
  SaveSlot& Slot() override { return slot_; }

 private:
  QPointer<QWidget> window_;
  media::BellPlayer bell_;
  FileSaveSlot slot_;
};

}  // namespace magicshop::qt
