// Prints the title's first frame as the page draws it (title_frame.js in the
// built site), in every language the program speaks: the page's calls that
// the program makes for it, kept for the controls that can be seen, and the
// stored pictures it shows, as the program has them built in, put into the
// script itself so that they need no request of their own. The page draws this as
// soon as its scripts run, while the program still downloads, and the
// program's own first frame replaces it.
//
// Usage: magicshop_print_title_frame
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "frontends/web/page_screen.h"
#include "game/form/platform.h"
#include "game/form/save_slot.h"
#include "game/form/window_definition.h"
#include "media/stored_pictures.h"
#include "tools/texts/js_string.h"
#include "tools/title_frame/recorded_page_calls.h"
#include "view/focus.h"
#include "view/languages.h"
#include "view/session.h"

namespace {

// The title needs nothing of a platform: no picture is read (the page draws
// the stored ones), no time counts and nothing is saved.
class EmptySlot : public magicshop::SaveSlot {
 public:
  magicshop::SaveFileBytes Read() override { return {}; }
  bool Write(std::span<const std::uint8_t>) override { return false; }
};

class TitlePlatform : public magicshop::Platform {
 public:
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  std::int64_t Now() override { return 0; }
  std::string CurrentDirectory() override { return "/game"; }
  std::shared_ptr<const magicshop::Picture> LoadPicture(const std::string& path) override {
    throw magicshop::PlatformError("no pictures while recording the title: " + path);
  }
  void PlaySound(const std::string&) override {}
  void ShowError(const std::string& message) override { throw std::runtime_error(message); }
  void CloseWindow() override {}
  magicshop::SaveSlot& Slot() override { return slot_; }

 private:
  EmptySlot slot_;
};

struct TitleFrame {
  std::vector<std::string> calls;
  std::vector<std::pair<int, std::string_view>> pictures;  // image index, image name
};

// The stored picture of an image as a data: URL of a JPEG picture.
std::string JpegDataUrl(std::string_view image) {
  const auto stored = magicshop::media::StoredPictures();
  const auto found = std::find_if(stored.begin(), stored.end(),
                                  [image](const magicshop::media::StoredPicture& p) { return p.image == image; });
  if (found == stored.end() || found->jpeg.empty()) {
    throw std::runtime_error("no stored picture of " + std::string(image));
  }
  const std::span<const std::uint8_t> bytes = found->jpeg;
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string url = "data:image/jpeg;base64,";
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
    if (left > 1) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
    if (left > 2) group |= bytes[i + 2];
    url += kDigits[(group >> 18) & 63];
    url += kDigits[(group >> 12) & 63];
    url += left > 1 ? kDigits[(group >> 6) & 63] : '=';
    url += left > 2 ? kDigits[group & 63] : '=';
  }
  return url;
}

TitleFrame Record(const std::string& language) {
  using magicshop::tools::RecordedCall;
  magicshop::tools::RecordedCalls().clear();
  magicshop::tools::MeasuredControls().clear();
  TitlePlatform platform;
  magicshop::view::Session session(platform);
  session.SetLanguage(language);
  magicshop::web::PageScreen screen(session);
  session.Attach(screen);

  const auto seen = [&](int index) {
    return index < 0 || magicshop::view::Shown(session, static_cast<std::size_t>(index));
  };
  for (const int index : magicshop::tools::MeasuredControls()) {
    if (seen(index)) {
      throw std::runtime_error("the title shows a measured text, which only a browser can measure: " +
                               session.Control(static_cast<std::size_t>(index)).Name);
    }
  }
  TitleFrame frame;
  for (const RecordedCall& call : magicshop::tools::RecordedCalls()) {
    if (seen(call.index)) frame.calls.push_back(call.js);
  }
  const std::vector<magicshop::ControlDefinition>& definitions = magicshop::WindowControls();
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    if (definitions[i].kind == magicshop::ControlKind::Image && seen(static_cast<int>(i))) {
      frame.pictures.emplace_back(static_cast<int>(i), definitions[i].name);
    }
  }
  return frame;
}

}  // namespace

int main(int argc, char** argv) {
  using magicshop::tools::JsString;
  if (argc != 1) {
    std::fprintf(stderr, "usage: %s\n", argv[0]);
    return 2;
  }
  try {
    // The pictures are the same in every language: printed once, by image.
    const TitleFrame source = Record(std::string(magicshop::view::kSourceLanguage));
    std::printf(
        "// The title's first frame as the program draws it: the page's calls for what\n"
        "// can be seen, by language, and the stored pictures it shows, by image.\n"
        "// Printed by the build (tools/title_frame/print_title_frame.cpp); do not edit.\n"
        "'use strict';\n\n"
        "const TitleFrame = {\n  pictures: [\n");
    for (const auto& [index, image] : source.pictures) {
      std::printf("    [%d, %s],\n", index, JsString(JpegDataUrl(image)).c_str());
    }
    std::printf("  ],\n  languages: {\n");
    for (const std::string& language : magicshop::view::Languages()) {
      const TitleFrame frame = Record(language);
      if (frame.pictures != source.pictures) throw std::runtime_error("the title's pictures differ in " + language);
      std::printf("    %s: [\n", JsString(language).c_str());
      for (const std::string& call : frame.calls) std::printf("      %s,\n", call.c_str());
      std::printf("    ],\n");
    }
    std::printf("  },\n};\n");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "print_title_frame: %s\n", error.what());
    return 1;
  }
  return 0;
}
