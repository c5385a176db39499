// Feeds the save-file loader arbitrary bytes: the save file is the game's one
// input from outside, and a damaged or hostile one must never crash it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "fuzz/load_checks.h"
#include "game/form/form1.h"
#include "game/form/platform.h"

namespace {

// The loader reads no slot; it is given the bytes.
class NoSlot : public magicshop::SaveSlot {
 public:
  magicshop::SaveFileBytes Read() override { return {}; }
  bool Write(std::span<const std::uint8_t>) override { return false; }
};

// The loader asks the platform for nothing; the window needs one to exist.
class QuietPlatform : public magicshop::Platform {
 public:
  bool AskYesNo(const std::string&, const std::string&) override { return true; }
  std::int64_t Now() override { return 0; }
  std::string CurrentDirectory() override { return "/"; }
  std::shared_ptr<const magicshop::Picture> LoadPicture(const std::string& path) override {
    throw magicshop::PlatformError(path);
  }
  void PlaySound(const std::string& path) override { throw magicshop::PlatformError(path); }
  void ShowError(const std::string&) override {}
  void CloseWindow() override {}
  magicshop::SaveSlot& Slot() override { return slot_; }

 private:
  NoSlot slot_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static QuietPlatform platform;
  magicshop::TForm1 form(platform);
  const std::string problem = magicshop::LoadAndCheck(form, std::span(data, size));
  if (!problem.empty()) {
    std::fprintf(stderr, "load_fuzzer: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
