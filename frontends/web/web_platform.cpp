#include "frontends/web/web_platform.h"

#include <unistd.h>

#include <ctime>

#include "media/double_drawing.h"
#include "media/jpeg_decoder.h"
#include "media/load_messages.h"
#include "media/midi_file.h"
#include "frontends/web/page_boxes.h"
#include "frontends/web/page_calls.h"
#include "view/session.h"

namespace magicshop::web {

// The page warns of leaving from the first file of a save on.
void WebSaveSlot::Saving() { PageSlotWriting(); }

bool WebSaveSlot::Write(std::span<const std::uint8_t> bytes) {
  PageSlotWriting();
  const bool written = file_.Write(bytes);
  PageKeepSlot(written);
  return written;
}

// The box is modal: only its answer or the heartbeat comes through while it is
// open. A tick that falls due runs here, as a desktop box's own event loop
// would run it, and the handler goes on afterwards with the state as it is then.
bool WebPlatform::AskYesNo(const std::string& text, const std::string& caption) {
  PageQuestionOpen(text.c_str(), caption.c_str(), BoxButtonsFor(view::BoxKind::Question, session_));
  for (;;) {
    const int pressed = PageQuestionWait();
    if (pressed == kTickDue) {
      if (session_ != nullptr) session_->Tick();
      continue;
    }
    PageQuestionClose();
    return pressed == static_cast<int>(view::kYesButton);
  }
}

namespace {
// Enough for the shop's round of customers and the places of an expedition.
constexpr std::size_t kRecentPictures = 16;
}  // namespace

WebPlatform::WebPlatform(std::string slot_path)
    : pictures_(kRecentPictures,
                [this](const std::string& path) {
                  return media::DecodeWithDouble(path, media::NameInGameFolder(path, CurrentDirectory()));
                }),
      slot_(std::move(slot_path)) {}

std::int64_t WebPlatform::Now() { return clock_ ? *clock_ : static_cast<std::int64_t>(std::time(nullptr)); }

std::string WebPlatform::CurrentDirectory() {
  char buffer[1024];
  return ::getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
}

std::shared_ptr<const Picture> WebPlatform::LoadPicture(const std::string& path) { return pictures_.Get(path); }

// The file is read first so that a missing or broken bell fails here, as on
// the desktop; the page plays the same bell rendered to audio at build time.
void WebPlatform::PlaySound(const std::string& path) {
  if (path != bell_read_) {
    media::ReadMidiFile(path, media::NameInGameFolder(path, CurrentDirectory()));
    bell_read_ = path;
  }
  PageBell();
}

void WebPlatform::ShowError(const std::string& message) {
  if (session_ != nullptr) session_->Report(message);
}

void WebPlatform::CloseWindow() { PageClosed(); }

}  // namespace magicshop::web
