// The game in a web page. The page's file packs hold the pictures and the bell
// under the game's folder (the pictures stored with the window are built in);
// the save slot is a folder kept in the browser's storage, mounted by the page
// before this starts. The game captures its folder at start, as on the
// desktop, and then works in the slot's folder, so the save file lands there
// and nothing else does.
#include <emscripten/emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/web/page_calls.h"
#include "frontends/web/page_words.h"
#include "frontends/web/page_hints.h"
#include "frontends/web/page_ledger.h"
#include "frontends/web/page_screen.h"
#include "frontends/web/web_platform.h"
#include "files/file_slot.h"
#include "media/double_drawing.h"
#include "media/stored_pictures.h"
#include "view/focus.h"
#include "view/languages.h"
#include "view/session.h"
#include "view/stored_pictures.h"

namespace {

constexpr const char* kGameFolder = "/game";
constexpr const char* kSlotFolder = "/slot";

struct Game {
  magicshop::web::WebPlatform platform{std::string(kSlotFolder) + "/" + std::string(magicshop::kSaveFileName)};
  std::unique_ptr<magicshop::view::Session> session;
  std::unique_ptr<magicshop::web::PageScreen> screen;
};

Game* game = nullptr;

// The page starts the program with "--lang <language>", the page's choice.
std::string_view LanguageArgument(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) == "--lang") return argv[i + 1];
  }
  return magicshop::view::kSourceLanguage;
}

}  // namespace

int main(int argc, char** argv) {
  // Emscripten starts with a mask of 0777, which would give the save file no
  // permissions at all and make it unreadable; a desktop's usual mask instead.
  ::umask(022);
  game = new Game;
  const bool in_game_folder = ::chdir(kGameFolder) == 0;
  game->session = std::make_unique<magicshop::view::Session>(game->platform);
  game->session->KeepBooksBeside(game->platform.SlotFile());
  game->session->SetLanguage(LanguageArgument(argc, argv));
  game->platform.SetSession(game->session.get());
  if (!in_game_folder) game->session->Report(magicshop::web::kNoGameFolder);
  if (::chdir(kSlotFolder) != 0) game->session->Report(magicshop::web::kNoSlotFolder);
  // The title shows one stored picture; the others, under its cover, are
  // decoded after its first frame.
  magicshop::view::PutStoredPictures(*game->session, magicshop::media::StoredPictures(), true);
  return 0;
}

// What the page calls: the player's input, by index into the window's
// definition, handed to the session. Nothing is done before the game exists.
extern "C" {

// The window on the page, made afresh over the page's drawing of the title,
// in a task after main()'s: the two together would hold the page for long.
EMSCRIPTEN_KEEPALIVE void web_show_window() {
  if (!game || game->screen) return;
  magicshop::web::PageSlotFile(game->platform.SlotPath().c_str());
  game->screen = std::make_unique<magicshop::web::PageScreen>(*game->session);
  game->session->Attach(*game->screen);
}

// After the title's first frame, what it does not need: the stored pictures
// it does not show, one to a call (`picture`, from 0), so that the page can
// answer between them. Returns whether any is left.
EMSCRIPTEN_KEEPALIVE int web_after_first_frame(int picture) {
  const auto stored = magicshop::media::StoredPictures();
  if (!game || !game->screen || picture < 0 || static_cast<std::size_t>(picture) >= stored.size()) return 0;
  magicshop::view::PutStoredPicture(*game->session, stored, static_cast<std::size_t>(picture), false);
  game->session->Show();
  return static_cast<std::size_t>(picture) + 1 < stored.size() ? 1 : 0;
}
// The larger drawings' pack is in (a dense screen loads it): the stored
// pictures go in again, each with its larger drawing from the pack's stored/,
// named as the build names them ("<image>[.<language>]@2x.jpg"). The game's
// other pictures find theirs beside them as they are read.
EMSCRIPTEN_KEEPALIVE void web_larger_pictures() {
  if (!game) return;
  const auto stored = magicshop::media::StoredPictures();
  std::vector<std::vector<std::uint8_t>> larger(stored.size());
  std::vector<magicshop::media::StoredPicture> with_larger(stored.begin(), stored.end());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    std::string name = std::string(kGameFolder) + "/stored/" + std::string(stored[i].image);
    if (!stored[i].language.empty()) name += "." + std::string(stored[i].language);
    std::ifstream in(magicshop::media::DoubleDrawingPath(name + ".jpg"), std::ios::binary);
    larger[i].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    with_larger[i].jpeg_double = larger[i];
  }
  magicshop::view::PutStoredPictures(*game->session, with_larger, true);
  magicshop::view::PutStoredPictures(*game->session, with_larger, false);
  game->session->Show();
}
// The page's hint box for control `index` has been filled and measured: where
// it goes.
EMSCRIPTEN_KEEPALIVE void web_place_hint(int index, double width, double height) {
  if (game && index >= 0) magicshop::web::PlaceHint(*game->session, index, width, height);
}
EMSCRIPTEN_KEEPALIVE void web_click(int index) {
  if (game) game->session->Click(static_cast<std::size_t>(index));
}
EMSCRIPTEN_KEEPALIVE void web_line_click(int index, int row) {
  if (game) game->session->ClickLine(static_cast<std::size_t>(index), row);
}
EMSCRIPTEN_KEEPALIVE void web_line_double_click(int index, int row) {
  if (game) game->session->DoubleClickLine(static_cast<std::size_t>(index), row);
}
// A key for the control that has the focus, a view::Key (the page has their
// names from page_names.js); 1 when the game took it.
EMSCRIPTEN_KEEPALIVE int web_key(int key) {
  if (!game || key < 0 || key > static_cast<int>(magicshop::view::Key::Right)) return 0;
  return game->session->Key(static_cast<magicshop::view::Key>(key)) ? 1 : 0;
}
// The focus to the first control that can take it (the last, `backwards`):
// Tab came into the game from the page around it.
EMSCRIPTEN_KEEPALIVE void web_wrap_focus(int backwards) {
  if (game) game->session->WrapFocus(backwards != 0);
}
EMSCRIPTEN_KEEPALIVE void web_tick() {
  if (game) game->session->Tick();
}
EMSCRIPTEN_KEEPALIVE void web_error_box_closed() {
  if (game) game->session->ErrorBoxClosed();
}
// The player chose another language under the game: `index` into the
// program's languages, which the page lists in the same order.
EMSCRIPTEN_KEEPALIVE void web_set_language(int index) {
  const std::vector<std::string> languages = magicshop::view::Languages();
  if (game && index >= 0 && static_cast<std::size_t>(index) < languages.size()) {
    game->screen->UseFontsOf(languages[static_cast<std::size_t>(index)]);
    game->session->SetLanguage(languages[static_cast<std::size_t>(index)]);
    // The title's lettering in the new language's script.
    magicshop::view::PutLanguagePictures(*game->session, magicshop::media::StoredPictures());
    game->session->Show();
  }
}
// The switches under the game: the bell on (1) or off (0), the game paused
// (1) or going on (0). The session ends a pause itself on the next input.
EMSCRIPTEN_KEEPALIVE void web_set_sound(int on) {
  if (game) game->session->SetSound(on != 0);
}
EMSCRIPTEN_KEEPALIVE void web_set_paused(int paused) {
  if (game) game->session->SetPaused(paused != 0);
}
// The player's pointer is a finger (1) or a mouse (0).
EMSCRIPTEN_KEEPALIVE void web_set_touch(int touch) {
  if (game) game->session->SetTouchScreen(touch != 0);
}
EMSCRIPTEN_KEEPALIVE void web_fonts_changed() {
  if (!game) return;
  game->screen->FontsChanged();
  game->session->FontsChanged();
}
// A save file from the player's disk. Takes the bytes (allocated with malloc
// by the page) and frees them; 1 when the slot took them.
EMSCRIPTEN_KEEPALIVE int web_import(std::uint8_t* bytes, int length) {
  const bool kept =
      game && game->session->Import(std::span<const std::uint8_t>(bytes, static_cast<std::size_t>(length)));
  std::free(bytes);
  return kept ? 1 : 0;
}
// The books' figures as JSON for the ledger panel, in the game's language;
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* web_ledger() {
  static std::string figures;
  figures = game ? magicshop::web::LedgerJson(game->session->BookFigures()) : std::string("{}");
  return figures.c_str();
}
// For the benchmark: `count` heartbeat ticks, each mirrored onto the page as
// the timer's are; or (`mirrored` 0) the rules' ticks alone, shown once after.
// The game's clock moves by the timer's interval at each tick, as it would
// under the timer, from the same moment at every start of the page.
EMSCRIPTEN_KEEPALIVE void web_bench_ticks(int count, int mirrored) {
  if (!game) return;
  constexpr std::int64_t kBenchStart = 1'800'000'000;  // seconds since 1970, any fixed moment
  static std::int64_t elapsed_ms = 0;  // over the calls, which continue one run
  for (int i = 0; i < count; ++i) {
    game->platform.SetClock(kBenchStart + elapsed_ms / 1000);
    elapsed_ms += std::max(game->session->Form().Timer1.Interval.value(), 1);
    if (mirrored != 0) {
      game->session->Tick();
    } else {
      try {
        game->session->Form().Timer1Timer();
      } catch (const std::exception&) {
        // A failed picture ends the tick, as it would under the timer.
      }
    }
  }
  game->platform.SetClock(std::nullopt);
  game->session->Show();
}

}  // extern "C"
