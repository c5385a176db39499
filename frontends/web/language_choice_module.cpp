// The page's choice of language before its program has loaded, by the
// program's own rule (view/language_choice.h), built on its own into a module
// of about two kilobytes that the page compiles at once (language_choice.js).
#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "view/language_choice.h"

namespace {

std::array<char, 2048> text;
constexpr std::size_t kMostLanguages = 64;

// The lines of `lines`, parted by '\n', into `into`; how many.
std::size_t Lines(std::string_view lines, std::array<std::string_view, kMostLanguages>& into) {
  std::size_t count = 0;
  while (count < into.size()) {
    const std::size_t end = lines.find('\n');
    into[count++] = lines.substr(0, end);
    if (end == std::string_view::npos) break;
    lines.remove_prefix(end + 1);
  }
  return count;
}

}  // namespace

extern "C" {

// Where the page writes the two lists, and how much it may write.
EMSCRIPTEN_KEEPALIVE char* language_choice_text() { return text.data(); }
EMSCRIPTEN_KEEPALIVE int language_choice_capacity() { return static_cast<int>(text.size()); }

// The `length` bytes written hold the game's languages, then a zero byte, then
// the wanted ones, the languages of each list parted by '\n'; answers the
// index of the chosen among the game's.
EMSCRIPTEN_KEEPALIVE int language_choice(int length) {
  if (length < 0 || static_cast<std::size_t>(length) > text.size()) return 0;
  const std::string_view lists(text.data(), static_cast<std::size_t>(length));
  const std::size_t parting = lists.find('\0');
  std::array<std::string_view, kMostLanguages> have{};
  std::array<std::string_view, kMostLanguages> wanted{};
  const std::size_t have_count = Lines(lists.substr(0, parting), have);
  const std::size_t wanted_count =
      parting == std::string_view::npos ? 0 : Lines(lists.substr(parting + 1), wanted);
  return static_cast<int>(magicshop::view::ChooseLanguage(std::span(wanted.data(), wanted_count),
                                                          std::span(have.data(), have_count)));
}

}  // extern "C"
