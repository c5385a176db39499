// Plays the scripted shop for a number of ticks and saves it, leaving a save
// and its books in a folder: a game a few tax periods old, for looking at the
// books in a real window.
//   magicshop_books_game <folder> [ticks]
#include <cstdlib>
#include <string>

#include "files/file_slot.h"
#include "tests/support/fake_platform.h"
#include "tests/support/scripted_shop.h"
#include "view/session.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string folder = argv[1];
  const long ticks = argc > 2 ? std::atol(argv[2]) : 9500;
  magicshop::testing::FakePlatform platform;
  platform.slot = magicshop::FileSaveSlot(folder + "/" + std::string(magicshop::kSaveFileName));
  magicshop::view::Session session(platform);
  session.KeepBooksBeside(platform.slot);
  session.Form().State.Money = 3000;
  session.Run(&magicshop::TForm1::Button12Click);
  magicshop::testing::PlayScriptedShop(session.Form(), platform, ticks, magicshop::testing::SessionInput(session));
  session.Run(&magicshop::TForm1::Button10Click);
  return platform.errors.empty() ? 0 : 1;
}
