/*
 * Stands in for the platform by logging what is asked and replying from the public fields a test
 * sets up.
 */
#include "tests/support/fake_platform.h"

namespace magicshop::testing {

bool FakePlatform::AskYesNo(const std::string& text, const std::string& caption) {
  questions.push_back({text, caption});
  // Runs after the question is logged but before an answer is taken, so the callback can still
  // queue the answer to this question.
  if (while_asking) while_asking();
  if (answers.empty()) return default_answer;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

std::shared_ptr<const Picture> FakePlatform::LoadPicture(const std::string& path) {
  if (missing_files.count(path) != 0) {
    // Logged before the throw, so the attempt shows even if the caller swallows the error.
    failed_loads.push_back(path);
    throw PlatformError("cannot open " + path);
  }
  pictures_loaded.push_back(path);
  auto picture = std::make_shared<Picture>();
  picture->Width = 1;
  picture->Height = 1;
  picture->Rgb = {0, 0, 0};
  picture->Source = path;
  return picture;
}

void FakePlatform::PlaySound(const std::string& path) {
  if (missing_files.count(path) != 0) {
    failed_loads.push_back(path);
    throw PlatformError("cannot open " + path);
  }
  sounds_played.push_back(path);
}

}  // namespace magicshop::testing
