// The game in a web page. The page's file pack holds the pictures and the bell
// under the game's folder; the save slot is a folder kept in the browser's
// storage, mounted by the page before this starts. The game captures its folder
// at start, as on the desktop, and then works in the slot's folder, so the
// save file lands there and nothing else does.
#include <emscripten/emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "game/form/form1.h"
#include "media/jpeg_decoder.h"
#include "media/load_messages.h"
#include "view/error_boxes.h"
#include "frontends/web/page_view.h"
#include "frontends/web/web_platform.h"

namespace {

constexpr const char* kGameFolder = "/game";
constexpr const char* kSlotFolder = "/slot";
constexpr std::array<const char*, 6> kStoredImages = {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"};

struct Game {
  magicshop::web::WebPlatform platform;
  std::unique_ptr<magicshop::TForm1> form;
  magicshop::view::ErrorBoxes errors;
  std::unique_ptr<magicshop::web::PageView> view;
};

Game* game = nullptr;

// The pictures stored with the window travel in the pack beside the others.
void PutStoredPictures(Game& g) {
  for (const char* name : kStoredImages) {
    magicshop::TControl* control = g.form->FindControl(name);
    if (control == nullptr || control->Kind != magicshop::ControlKind::Image) continue;
    auto* image = static_cast<magicshop::TImage*>(control);
    try {
      const std::string path = std::string(kGameFolder) + "/stored/" + name + ".jpg";
      image->Picture = std::make_shared<const magicshop::Picture>(magicshop::media::DecodeJpeg(path, magicshop::media::NameInGameFolder(path, kGameFolder)));
    } catch (const std::exception& error) {
      g.errors.Report(error.what());
    }
  }
}

}  // namespace

int main() {
  // Emscripten starts with a mask of 0777, which would give the save file no
  // permissions at all and make it unreadable; a desktop's usual mask instead.
  ::umask(022);
  game = new Game;
  game->platform.report = [](const std::string& message) { game->errors.Report(message); };
  if (::chdir(kGameFolder) != 0) game->errors.Report("ゲームのフォルダが見つかりません。");
  game->form = std::make_unique<magicshop::TForm1>(game->platform);
  if (::chdir(kSlotFolder) != 0) game->errors.Report("セーブデータのフォルダが見つかりません。");
  PutStoredPictures(*game);
  game->view = std::make_unique<magicshop::web::PageView>(*game->form, game->errors);
  game->platform.SetView(game->view.get());
  game->view->Build();
  return 0;
}

// What the page calls. Nothing is done before the game exists.
extern "C" {

EMSCRIPTEN_KEEPALIVE void web_click(int index) {
  if (game) game->view->Click(static_cast<std::size_t>(index));
}
EMSCRIPTEN_KEEPALIVE void web_line_click(int index, int row) {
  if (game) game->view->ClickLine(static_cast<std::size_t>(index), row);
}
EMSCRIPTEN_KEEPALIVE void web_line_double_click(int index, int row) {
  if (game) game->view->DoubleClickLine(static_cast<std::size_t>(index), row);
}
EMSCRIPTEN_KEEPALIVE void web_tick() {
  if (game) game->view->Tick();
}
EMSCRIPTEN_KEEPALIVE void web_error_box_closed() {
  if (game) {
    game->view->ErrorBoxClosed();
    game->view->Show();
  }
}
EMSCRIPTEN_KEEPALIVE void web_fonts_changed() {
  if (game) game->view->FontsChanged();
}
// Takes the bytes (allocated with malloc by the page) and frees them.
EMSCRIPTEN_KEEPALIVE int web_import(std::uint8_t* bytes, int length) {
  const bool kept = game && game->view->Import(std::span<const std::uint8_t>(bytes, static_cast<std::size_t>(length)));
  std::free(bytes);
  return kept ? 1 : 0;
}
// For the benchmark: `count` heartbeat ticks, each mirrored onto the page as
// the timer's are; or (`mirrored` 0) the rules' ticks alone, shown once after.
EMSCRIPTEN_KEEPALIVE void web_bench_ticks(int count, int mirrored) {
  if (!game) return;
  for (int i = 0; i < count; ++i) {
    if (mirrored != 0) {
      game->view->Tick();
    } else {
      game->errors.Run(*game->form, &magicshop::TForm1::Timer1Timer);
    }
  }
  game->view->Show();
}

}  // extern "C"
