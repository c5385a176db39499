#pragma once
// The platform of the web page: questions in an in-page modal box during which
// the heartbeat goes on, pictures decoded from the page's file pack, the bell
// through the page's audio, errors in the page's error box, and the save slot
// as a file in a folder the page keeps in the browser's storage.
#include <functional>
#include <optional>
#include <string>

#include "game/form/platform.h"
#include "files/file_slot.h"
#include "media/recent_pictures.h"

namespace magicshop::view {
class Session;
}

namespace magicshop::web {

// The slot's file; each write that succeeded is copied to the browser's
// storage at once, and the page knows from its start until the copy is done.
class WebSaveSlot : public SaveSlot {
 public:
  explicit WebSaveSlot(std::string path) : file_(std::move(path)) {}
  void Saving() override;
  SaveFileBytes Read() override { return file_.Read(); }
  bool Write(std::span<const std::uint8_t> bytes) override;
  const std::string& Path() const { return file_.Path(); }
  const FileSaveSlot& File() const { return file_; }

 private:
  FileSaveSlot file_;
};

class WebPlatform : public Platform {
 public:
  explicit WebPlatform(std::string slot_path);
  // Ticks due while a question is open run through the session; ShowError
  // reports to it.
  void SetSession(view::Session* session) { session_ = session; }

  bool AskYesNo(const std::string& text, const std::string& caption) override;
  std::int64_t Now() override;
  std::string CurrentDirectory() override;
  std::shared_ptr<const Picture> LoadPicture(const std::string& path) override;
  void PlaySound(const std::string& path) override;
  void ShowError(const std::string& message) override;
  void CloseWindow() override;
  SaveSlot& Slot() override { return slot_; }
  const std::string& SlotPath() const { return slot_.Path(); }
  const FileSaveSlot& SlotFile() const { return slot_.File(); }
  // For the benchmark: the clock reads `seconds` until it is given nullopt,
  // so that its ticks draw as a player's would, second by second, and each
  // run draws the same customers.
  void SetClock(std::optional<std::int64_t> seconds) { clock_ = seconds; }

 private:
  view::Session* session_ = nullptr;
  std::optional<std::int64_t> clock_;
  // The pack's files never change: a picture shown again is not decoded again,
  // and a bell file read once is not read again.
  media::RecentPictures pictures_;
  std::string bell_read_;
  WebSaveSlot slot_;
};

}  // namespace magicshop::web
