#pragma once
// Everything the game asks of the machine it runs on. Each front end (the Qt
// window, the web page) implements it for real; tests hand the window a fake.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/form/save_slot.h"

namespace magicshop {

// A decoded picture: 8-bit RGB, rows top to bottom, no padding.
struct Picture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Rgb;
  std::string Source;  // the file it came from, for messages and tests
  // The same picture drawn at twice the size, for a screen with more pixels
  // than points; none when there is no such drawing. No rule looks at it.
  std::shared_ptr<const Picture> Double;
};

// A failure of the platform (a picture or sound that cannot be loaded). It ends
// the handler that met it; the front end shows its message in the error box.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Modal question with Yes and No and no icon; true for Yes. The heartbeat
  // keeps ticking while it waits.
  virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
  // Calendar time in whole seconds since 1970-01-01 UTC.
  virtual std::int64_t Now() = 0;
  virtual std::string CurrentDirectory() = 0;
  // Decodes a JPEG file; throws PlatformError when it cannot. A platform whose
  // files cannot change while it runs may hand back the picture it decoded
  // before.
  virtual std::shared_ptr<const Picture> LoadPicture(const std::string& path) = 0;
  // Opens the sound file and plays it from its start without waiting; throws
  // PlatformError when it cannot be opened.
  virtual void PlaySound(const std::string& path) = 0;
  virtual void ShowError(const std::string& message) = 0;
  virtual void CloseWindow() = 0;
  // The one save slot: where "save" writes and "途中からスタート" reads.
  virtual SaveSlot& Slot() = 0;
};

}  // namespace magicshop
