// The desktop's save and load on a folder, for the page's end-to-end test:
//   save_slot_tool write DIR MONEY REPUTATION SLOT...  saves a new game with that
//       money, reputation and shelf (catalogue slots) to DIR/data.dat with the
//       "save" button;
//   save_slot_tool read DIR   loads DIR/data.dat with "途中からスタート" and
//       prints the money and the shelf, or fails if the load refused it.
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "tests/support/fake_platform.h"
#include "game/form/form1.h"

namespace {

int Usage() {
  std::cerr << "usage: save_slot_tool write DIR MONEY REPUTATION SLOT... | read DIR\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string mode = argv[1];
  magicshop::testing::FakePlatform platform;
  magicshop::TForm1 form(platform);
  if (::chdir(argv[2]) != 0) {
    std::cerr << "no folder " << argv[2] << '\n';
    return 1;
  }
  if (mode == "write" && argc >= 5) {
    form.Button12Click();
    form.State.Money = std::atoi(argv[3]);
    form.State.Reputation = std::atoi(argv[4]);
    for (int i = 5; i < argc; ++i) form.ListBox1.Items.push_back(form.State.ItemName[std::atoi(argv[i])]);
    form.Button10Click();
  } else if (mode == "read") {
    form.Button13Click();
    if (form.Panel6.Width != 0) {
      std::cerr << "no save loaded\n";
      return 1;
    }
    std::cout << "money " << form.State.Money << "\nshelf";
    for (const std::string& line : form.ListBox1.Items) std::cout << ' ' << line;
    std::cout << '\n';
  } else {
    return Usage();
  }
  for (const std::string& error : platform.errors) std::cerr << error << '\n';
  return platform.errors.empty() ? 0 : 1;
}
