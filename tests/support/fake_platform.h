#pragma once
// A platform for tests: a clock they set, scripted answers to questions, and
// pictures and sounds that load unless their path was marked missing. It keeps
// a log of what the game asked for.
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/form/platform.h"
#include "files/file_slot.h"

namespace magicshop::testing {

class FakePlatform : public Platform {
 public:
  struct Question {
    std::string text;
    std::string caption;
  };

  bool AskYesNo(const std::string& text, const std::string& caption) override;
  std::int64_t Now() override { return now; }
  std::string CurrentDirectory() override { return current_directory; }
  std::shared_ptr<const Picture> LoadPicture(const std::string& path) override;
  void PlaySound(const std::string& path) override;
  void ShowError(const std::string& message) override { errors.push_back(message); }
  void CloseWindow() override { ++close_requests; }
  // The slot is the real file "data.dat" in the current directory.
  SaveSlot& Slot() override { return slot; }

  // Answers for the next questions, in order; with none queued the answer is
  // `default_answer`. `while_asking` runs inside the question, as ticks would.
  std::deque<bool> answers;
  bool default_answer = true;
  std::function<void()> while_asking;

  std::int64_t now = 1700000000;
  std::string current_directory = "/game";
  std::set<std::string> missing_files;  // full paths that fail to load

  std::vector<Question> questions;
  std::vector<std::string> pictures_loaded;
  std::vector<std::string> sounds_played;
  std::vector<std::string> failed_loads;  // pictures and sounds that threw
  std::vector<std::string> errors;
  int close_requests = 0;
  FileSaveSlot slot;
};

}  // namespace magicshop::testing
