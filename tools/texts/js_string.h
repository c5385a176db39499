#pragma once
// A text as a JavaScript string that is safe inside the page's inline <script>,
// for the scripts the build prints into the page.
#include <string>
#include <string_view>

namespace magicshop::tools {

inline std::string JsString(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\n': quoted += "\\n"; break;
      case '<': quoted += "\\u003c"; break;
      default: quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace magicshop::tools
