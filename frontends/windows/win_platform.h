#pragma once
// The machine's services for the game on Windows: the game's own boxes, the
// clock, the folder its pictures are in, libjpeg pictures, the bell, and the
// save slot wherever the game plays.
#include <string>

#include "files/file_slot.h"
#include "frontends/windows/bell.h"
#include "game/form/platform.h"

namespace magicshop::win {

class GameWindow;

class WinPlatform : public Platform {
 public:
  // `game_folder`: where img/ and midi/ are; `save_path`: the slot's file.
  WinPlatform(std::string game_folder, std::string save_path)
      : game_folder_(std::move(game_folder)), slot_(std::move(save_path)) {}

  void SetWindow(GameWindow* window) { window_ = window; }

  bool AskYesNo(const std::string& text, const std::string& caption) override;
  std::int64_t Now() override;
  std::string CurrentDirectory() override { return game_folder_; }
  std::shared_ptr<const Picture> LoadPicture(const std::string& path) override;
  void PlaySound(const std::string& path) override;
  void ShowError(const std::string& message) override;
  void CloseWindow() override;
  SaveSlot& Slot() override { return slot_; }

 private:
  std::string game_folder_;
  FileSaveSlot slot_;
  GameWindow* window_ = nullptr;
  Bell bell_;
};

}  // namespace magicshop::win
