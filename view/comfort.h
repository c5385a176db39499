#pragma once
// What a player sets around the game rather than in it, the same on every
// front end: the game's size, the sound, the language, and the words of the
// menu or switches that set them. A front end keeps them between runs (the
// desktop's settings file, the browser's storage) as plain texts under these
// names; ComfortFrom takes whatever it does not understand as the default, so
// a hand-edited or older file never stops the game.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace magicshop::view {

// The game's size in percent of its own; kFitScale: as large as the screen
// (or the window it is in) allows, kept as such rather than as a number.
inline constexpr std::array<int, 3> kScaleSteps = {100, 150, 200};
inline constexpr int kFitScale = 0;
// The smallest a fitted game gets: below half its size no text is readable.
inline constexpr int kSmallestFit = 50;

struct Comfort {
  int scale = kScaleSteps.front();  // a step, or kFitScale
  bool full_screen = false;
  bool sound = true;
  std::string language;  // one of Languages(); empty: the player's system's
  bool operator==(const Comfort&) const = default;
};

// The names the settings are kept under.
inline constexpr std::string_view kScaleSetting = "scale";            // "100", "150", "200", "fit"
inline constexpr std::string_view kFullScreenSetting = "fullscreen";  // "true", "false"
inline constexpr std::string_view kSoundSetting = "sound";            // "true", "false"
inline constexpr std::string_view kLanguageSetting = "language";      // "ja", "en"...; "" for the system's
inline constexpr std::string_view kFitWord = "fit";

// A setting's kept text by name; nothing when it was never kept.
using ReadSetting = std::function<std::optional<std::string>(std::string_view name)>;
using WriteSetting = std::function<void(std::string_view name, const std::string& value)>;
Comfort ComfortFrom(const ReadSetting& read);
void StoreComfort(const Comfort& comfort, const WriteSetting& write);

// The percent at which the game fits in `width` × `height` (a screen's or a
// window's, in the same units as the game's 688 × 453), never below
// kSmallestFit.
int FitScale(int width, int height);
// Ctrl+plus (`direction` 1) and Ctrl+minus (-1): the next step from a game
// shown at `percent` (a fitted game's percent too), staying at the ends.
int StepScale(int percent, int direction);

// The words of the desktop's menu and the page's switches, translated as the
// window's texts are.
enum class ComfortWord {
  kSize,
  kFitToScreen,
  kFullScreen,
  kSound,
  kPause,
  kPaused,
  kResume,
  kLanguage,
  kHowToPlay,
  kLedger,
  kCount
};
struct ComfortText {
  ComfortWord word;
  const char* key;   // the page asks for it by this
  const char* text;
  const char* note;  // for translators
};
inline constexpr ComfortText kComfortTexts[] = {
    {ComfortWord::kSize, "size", "大きさ", "A menu of the game's size (100 %, 150 %, 200 %, fit to screen)."},
    {ComfortWord::kFitToScreen, "fit", "画面に合わせる", "A size of the game: as large as the screen allows."},
    {ComfortWord::kFullScreen, "fullscreen", "全画面", "Shows the game alone on the whole screen."},
    {ComfortWord::kSound, "sound", "音", "A switch: the bell on or off."},
    {ComfortWord::kPause, "pause", "一時停止", "A switch: stops the game's time until the player comes back."},
    {ComfortWord::kPaused, "paused", "一時停止中", "Shown over the paused game."},
    {ComfortWord::kResume, "resume", "クリックするかキーを押すと再開します",
     "Shown under \"Paused\": a click or any key goes on with the game."},
    {ComfortWord::kLanguage, "language", "言語", "A menu of the languages the game can be shown in."},
    {ComfortWord::kHowToPlay, "help", "遊び方", "Opens the how-to-play page."},
    {ComfortWord::kLedger, "ledger", "帳簿", "Opens the shop's books."},
};
static_assert(std::size(kComfortTexts) == static_cast<std::size_t>(ComfortWord::kCount));

// The Japanese text of `word`, to be translated.
const char* ComfortTextOf(ComfortWord word);

}  // namespace magicshop::view
