// Prints the page's script of the program's names (page_names.js): each enum
// whose numbers cross between the program and the page's scripts, by name, so
// that the scripts say Kind.Button or Key.Tab and never copy a number.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "frontends/web/page_calls.h"
#include "game/form/controls.h"
#include "tools/texts/js_string.h"
#include "view/accessibility.h"
#include "view/comfort.h"
#include "view/focus.h"

namespace {

// One frozen object: the enum's names with their numbers. Each table names
// every enumerator of its enum, in any order; Last is its last enumerator, so
// that a new one at the end is not left out unseen.
template <typename Enum>
void PrintEnum(const char* object, std::initializer_list<std::pair<const char*, Enum>> names, Enum last) {
  if (names.size() != static_cast<std::size_t>(last) + 1) {
    std::fprintf(stderr, "%s: %zu names for %d values\n", object, names.size(), static_cast<int>(last) + 1);
    std::exit(1);
  }
  std::printf("const %s = Object.freeze({", object);
  const char* separator = "";
  for (const auto& [name, value] : names) {
    std::printf("%s %s: %d", separator, magicshop::tools::JsString(name).c_str(), static_cast<int>(value));
    separator = ",";
  }
  std::printf(" });\n");
}

}  // namespace

int main() {
  using magicshop::ControlKind;
  using magicshop::view::Key;
  using magicshop::view::Role;
  std::printf(
      "// The program's names for the numbers it gives the page's scripts. Printed\n"
      "// by the build from the program's enums (tools/page/print_page_names.cpp);\n"
      "// do not edit.\n"
      "'use strict';\n\n");
  // The kind of each control the page makes an element for.
  PrintEnum<ControlKind>("Kind",
                         {{"Label", ControlKind::Label},
                          {"Button", ControlKind::Button},
                          {"Panel", ControlKind::Panel},
                          {"Image", ControlKind::Image},
                          {"ListBox", ControlKind::ListBox},
                          {"RadioButton", ControlKind::RadioButton},
                          {"ProgressBar", ControlKind::ProgressBar},
                          {"Timer", ControlKind::Timer},
                          {"MediaPlayer", ControlKind::MediaPlayer}},
                         ControlKind::MediaPlayer);
  // What a screen reader is told each control is.
  PrintEnum<Role>("Role",
                  {{"None", Role::None},
                   {"Panel", Role::Panel},
                   {"Button", Role::Button},
                   {"ListBox", Role::ListBox},
                   {"RadioButton", Role::RadioButton},
                   {"StaticText", Role::StaticText},
                   {"ProgressBar", Role::ProgressBar},
                   {"Image", Role::Image}},
                  Role::Image);
  // The keys the game answers.
  PrintEnum<Key>("Key",
                 {{"Tab", Key::Tab},
                  {"BackTab", Key::BackTab},
                  {"Enter", Key::Enter},
                  {"Space", Key::Space},
                  {"Up", Key::Up},
                  {"Down", Key::Down},
                  {"Left", Key::Left},
                  {"Right", Key::Right}},
                 Key::Right);
  // What ends the program's wait in a question besides the index of the
  // button pressed.
  std::printf("const Question = Object.freeze({ TickDue: %d });\n", magicshop::web::kTickDue);
  // The names the page keeps the player's settings under in the browser's
  // storage (after the page's own prefix), as the desktop names them.
  std::printf("const Setting = Object.freeze({ Sound: %s, Language: %s });\n",
              magicshop::tools::JsString(magicshop::view::kSoundSetting).c_str(),
              magicshop::tools::JsString(magicshop::view::kLanguageSetting).c_str());
  return 0;
}
