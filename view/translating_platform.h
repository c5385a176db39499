#pragma once
// The platform as the rules see it inside a session: everything passes to the
// front end's platform, a question reaches it in the player's language, and
// the slot is the session's own (the front end's, with the books beside it),
// and the bell is played only while the player has the sound on.
#include "game/form/platform.h"
#include "view/translation.h"

namespace magicshop::view {

class TranslatingPlatform : public Platform {
 public:
  TranslatingPlatform(Platform& platform, const Translator& translator, SaveSlot& slot)
      : platform_(platform), translator_(translator), slot_(slot) {}

  bool AskYesNo(const std::string& text, const std::string& caption) override {
    return platform_.AskYesNo(translator_(text), translator_(caption));
  }
  [[gnu::hot]] std::int64_t Now() override { return platform_.Now(); }
  std::string CurrentDirectory() override { return platform_.CurrentDirectory(); }
  std::shared_ptr<const Picture> LoadPicture(const std::string& path) override {
    return platform_.LoadPicture(path);
  }
  // With the sound off the bell is not played; the rules ask for it as ever.
  void PlaySound(const std::string& path) override {
    if (sound_) platform_.PlaySound(path);
  }
  void SetSound(bool on) { sound_ = on; }
  bool Sound() const { return sound_; }
  // Errors are translated where the session opens their box.
  void ShowError(const std::string& message) override { platform_.ShowError(message); }
  void CloseWindow() override { platform_.CloseWindow(); }
  SaveSlot& Slot() override { return slot_; }

 private:
  Platform& platform_;
  const Translator& translator_;
  SaveSlot& slot_;
  bool sound_ = true;
};

}  // namespace magicshop::view
