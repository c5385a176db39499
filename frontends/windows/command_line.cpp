/*
 * Turns the program's arguments into a CommandLine and writes the help text, both taking the
 * languages from view::Languages(). The arguments are read from left to right, a value coming
 * either after an equals sign or as the next argument, and reading stops at the first error, which
 * is left in the result for the caller.
 */
#include "frontends/windows/command_line.h"

#include <algorithm>
#include <string_view>

#include "files/windows/wide_path.h"
#include "view/languages.h"

namespace magicshop::win {

namespace {

// Two languages a and b give a|b: the bar goes before each entry but the first.
std::string LanguageList() {
  std::string list;
  for (const std::string& language : view::Languages()) list += (list.empty() ? "" : "|") + language;
  return list;
}

}  // namespace

std::string Usage() {
  return "magicshop [--dir <folder>] [--lang <" + LanguageList() +
         ">]\n\n"
         "Plays in the program's folder when it holds the game's pictures in img\\ and can be written, else in "
         "%LOCALAPPDATA%\\magicshop, where the save data.dat is kept. --dir plays in <folder>. Without --lang the "
         "game follows Windows' display languages, and is in Japanese when none of them is one it has. One game "
         "at a time plays in a folder.";
}

CommandLine ReadCommandLine(const std::vector<std::wstring>& arguments) {
  CommandLine result;
  for (std::size_t i = 0; i < arguments.size() && result.error.empty(); ++i) {
    std::wstring_view argument = arguments[i];
    std::wstring_view name = argument;
    std::optional<std::wstring> value;
    // Splits at the first equals sign, so a value may contain more of them. --dir= gives an empty
    // value, not a missing one.
    if (const std::size_t equals = argument.find(L'='); argument.starts_with(L"--") && equals != std::wstring::npos) {
      name = argument.substr(0, equals);
      value = std::wstring(argument.substr(equals + 1));
    }
    // Taking the next argument moves i past it, so the loop does not read it again; it is taken
    // even when it begins with --.
    const auto take_value = [&]() -> std::optional<std::wstring> {
      if (value) return value;
      if (i + 1 < arguments.size()) return arguments[++i];
      result.error = files::Utf8Path(name) + " needs a value";
      return std::nullopt;
    };
    if (name == L"--help" || name == L"-h" || name == L"/?") {
      result.help = true;
    } else if (name == L"--version") {
      result.version = true;
    } else if (name == L"--dir") {
      if (const auto folder = take_value()) {
        std::error_code error;
        result.dir = std::filesystem::absolute(std::filesystem::path(*folder), error).lexically_normal();
        // An empty folder is refused whatever absolute() made of it.
        if (error || folder->empty()) result.error = "--dir needs a folder";
      }
    } else if (name == L"--lang") {
      if (const auto wanted = take_value()) {
        const std::string language = files::Utf8Path(*wanted);
        const std::vector<std::string> have = view::Languages();
        if (std::ranges::find(have, language) == have.end()) {
          result.error = "no language '" + language + "'; the game has " + LanguageList();
        } else {
          result.language = language;
        }
      }
    } else {
      result.error = "unknown argument '" + files::Utf8Path(argument) + "'";
    }
  }
  return result;
}

}  // namespace magicshop::win
