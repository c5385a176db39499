#pragma once
// The program's command line: --dir <folder>, --lang <language>, --help and
// --version, read from Windows' own UTF-16 command line.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace magicshop::win {

struct CommandLine {
  std::optional<std::filesystem::path> dir;  // made absolute
  std::optional<std::string> language;       // one of view::Languages()
  bool help = false;
  bool version = false;
  std::string error;  // what was wrong; empty when nothing was
};

// `arguments` without the program's own name.
CommandLine ReadCommandLine(const std::vector<std::wstring>& arguments);

// The help's text.
std::string Usage();

}  // namespace magicshop::win
