#include "view/error_boxes.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace magicshop::view {

namespace {

// C stdio rather than iostreams: the web page's program would carry all of
// iostreams' locale machinery for this one line.
void WriteToStandardError(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  std::fflush(stderr);
}

// One line each, whatever the message holds.
std::string OneLine(std::string_view message) {
  std::string line(message);
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return line;
}

}  // namespace

ErrorBoxes::ErrorBoxes(LogLine log) : log_(log ? std::move(log) : LogLine(WriteToStandardError)) {}

[[gnu::hot]] void ErrorBoxes::Run(TForm1& form, void (TForm1::*handler)()) {
  if (handler == nullptr) return;
  try {
    (form.*handler)();
  } catch (const std::exception& error) {
    // What the handler did before the failure stays done.
    Report(error.what());
  }
}

void ErrorBoxes::Report(std::string_view message) {
  if (open_ || waiting_) {
    log_("magicshop: " + OneLine(message));
    return;
  }
  waiting_ = std::string(message);
}

[[gnu::hot]] std::optional<std::string> ErrorBoxes::NextBox() {
  if (open_ || !waiting_) return std::nullopt;
  open_ = true;
  return std::exchange(waiting_, std::nullopt);
}

void ErrorBoxes::BoxClosed() { open_ = false; }

}  // namespace magicshop::view
