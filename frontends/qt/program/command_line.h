#pragma once
// The program's command line, read before any window system is touched, so
// --help and --version work without a display.
#include <QString>
#include <optional>
#include <string>

namespace magicshop::qt {

struct CommandLine {
  std::optional<QString> dir;  // --dir, made absolute
  QString platform;            // Qt's own -platform, passed on to Qt
  std::optional<std::string> language;  // --lang, one of view::Languages()
};

// Prints the help or the version and exits with 0 when asked for them; prints
// the error and exits with 1 on an option it does not know.
CommandLine ReadCommandLine(int argc, char* argv[]);

}  // namespace magicshop::qt
