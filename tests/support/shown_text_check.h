#pragma once
// The recording screen, looking at every text the session shows: in a
// translated game, no Japanese character may reach the player. A language
// written with Han characters of its own (Chinese) may show those; there kana,
// which only Japanese writes, give an untranslated text away.
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/recording_screen.h"

namespace magicshop::testing {

// Hiragana, katakana (also half-width), CJK ideographs and symbols, full-width forms.
bool HasJapanese(std::string_view text);
// Hiragana and katakana, full- and half-width.
bool HasKana(std::string_view text);
// Whether `language` ("zh_CN") writes Han characters itself.
bool WritesHan(std::string_view language);

// Every language the program has a catalogue for: all but the rules' own.
std::vector<std::string> TranslatedLanguages();

// Keeps only the latest state: it watches whole games.
class ShownTextCheck : public RecordingScreen {
 public:
  // Watching a game shown in `language`.
  explicit ShownTextCheck(std::string_view language = "en")
      : RecordingScreen(/*keep_calls=*/false), han_allowed_(WritesHan(language)) {}
  void ShowTitle(const std::string& caption) override;
  void ShowControl(std::size_t index, const view::ControlFace& face, const view::Box& box, unsigned changes) override;
  void OpenErrorBox(const std::string& caption, const std::string& message) override;
  void ShowAccessible(std::size_t index, const view::Accessible& accessible, unsigned changes) override;
  void ShowHint(std::size_t index, const std::string& hint) override;
  // A question's words as the platform got them.
  void Look(const std::string& where, const std::string& text);

  std::vector<std::string> japanese;  // "where: text" of each Japanese text shown
  long looked = 0;
  std::vector<std::string> seen;  // distinct texts, for a look at what was shown

 private:
  bool han_allowed_;
};

}  // namespace magicshop::testing
