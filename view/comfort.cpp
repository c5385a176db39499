/*
 * Converts the player's settings to and from kept texts, and works out the percent the game is
 * shown at. Reading goes setting by setting, so one bad text costs only its own default. The scale
 * is either a step or the fit marker; FitScale supplies the real percent for a given area, which
 * StepScale can then start from.
 */
#include "view/comfort.h"

#include <algorithm>
#include <charconv>

#include "game/form/window_definition.h"
#include "view/languages.h"

namespace magicshop::view {

namespace {

// Only the exact lower-case words count; a missing text equals neither.
std::optional<bool> BoolOf(const std::optional<std::string>& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

const char* TextOf(bool on) { return on ? "true" : "false"; }

int ScaleOf(const std::optional<std::string>& text) {
  if (!text) return Comfort{}.scale;
  if (*text == kFitWord) return kFitScale;
  int percent = 0;
  const char* end = text->data() + text->size();
  const auto [at, error] = std::from_chars(text->data(), end, percent);
  // The whole text must be a number: "150%" stops before the end and gives the default.
  if (error != std::errc{} || at != end) return Comfort{}.scale;
  // "125" is a number but no step, so it becomes 100; so does "0", since fit is accepted only as
  // its word.
  return std::find(kScaleSteps.begin(), kScaleSteps.end(), percent) != kScaleSteps.end() ? percent : Comfort{}.scale;
}

}  // namespace

Comfort ComfortFrom(const ReadSetting& read) {
  Comfort comfort;
  comfort.scale = ScaleOf(read(kScaleSetting));
  comfort.full_screen = BoolOf(read(kFullScreenSetting)).value_or(comfort.full_screen);
  comfort.sound = BoolOf(read(kSoundSetting)).value_or(comfort.sound);
  if (const std::optional<std::string> language = read(kLanguageSetting)) {
    const std::vector<std::string> languages = Languages();
    // std::find: the page's compiler has no std::ranges::find.
    if (std::find(languages.begin(), languages.end(), *language) != languages.end()) comfort.language = *language;
  }
  return comfort;
}

void StoreComfort(const Comfort& comfort, const WriteSetting& write) {
  write(kScaleSetting, comfort.scale == kFitScale ? std::string(kFitWord) : std::to_string(comfort.scale));
  write(kFullScreenSetting, TextOf(comfort.full_screen));
  write(kSoundSetting, TextOf(comfort.sound));
  write(kLanguageSetting, comfort.language);
}

int FitScale(int width, int height) {
  if (width <= 0 || height <= 0) return kSmallestFit;
  // In 64 bits: a width times 100 cannot overflow whatever the screen says.
  const FormDefinition& game = WindowForm();
  const long long across = static_cast<long long>(width) * 100 / game.clientWidth;
  const long long down = static_cast<long long>(height) * 100 / game.clientHeight;
  // The tighter direction wins: 1920 × 1080 gives 279 across and 238 down, so 238. The upper limit
  // keeps the result within int.
  return static_cast<int>(std::clamp<long long>(std::min(across, down), kSmallestFit, 100 * 100));
}

int StepScale(int percent, int direction) {
  if (direction > 0) {
    for (int step : kScaleSteps) {
      if (step > percent) return step;
    }
    // A fitted game at 238 stays there, as dropping to 200 would make plus shrink it.
    return std::max(percent, kScaleSteps.back());
  }
  // Walks down from the largest step, so 120 goes to 100.
  for (auto step = kScaleSteps.rbegin(); step != kScaleSteps.rend(); ++step) {
    if (*step < percent) return *step;
  }
  // Likewise, a game fitted at 70 is not enlarged by minus.
  return std::min(percent, kScaleSteps.front());
}

const char* ComfortTextOf(ComfortWord word) {
  // Matched by word, so the table's order does not matter.
  for (const ComfortText& text : kComfortTexts) {
    if (text.word == word) return text.text;
  }
  return "";
}

}  // namespace magicshop::view
