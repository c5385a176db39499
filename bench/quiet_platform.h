#pragma once
// A platform that does nothing but keep the clock a benchmark sets, so only
// the game's own work is measured.
#include <cstdint>
#include <memory>
#include <string>

#include "files/file_slot.h"
#include "game/form/platform.h"

namespace magicshop {

class QuietPlatform : public Platform {
 public:
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  // `step` seconds on at every call: 1 gives every reseed a new second.
  std::int64_t Now() override { return now += step; }
  std::string CurrentDirectory() override { return "/game"; }
  std::shared_ptr<const Picture> LoadPicture(const std::string&) override { return std::make_shared<const Picture>(); }
  void PlaySound(const std::string&) override {}
  void ShowError(const std::string&) override {}
  void CloseWindow() override {}
  SaveSlot& Slot() override { return slot; }
  FileSaveSlot slot;
  std::int64_t now = 1700000000;
  std::int64_t step = 0;
};

}  // namespace magicshop
