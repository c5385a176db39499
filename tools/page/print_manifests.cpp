// Writes the web page's manifest once for each language the program speaks
// (manifest-<language>.webmanifest), from the page's own (in the rules'
// Japanese): the installed app's name and short name translated by the same
// translator as the window's title, and its language said. The page links the
// one of the language it speaks (site/texts.js).
//   magicshop_print_manifests <manifest.webmanifest> <output folder>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "game/form/window_definition.h"
#include "tools/texts/js_string.h"
#include "view/languages.h"
#include "view/start_texts.h"

namespace {

// `manifest` with the string value of `key` replaced by `value` (a JSON
// string); false when the manifest has no such key.
bool Replace(std::string& manifest, std::string_view key, const std::string& value) {
  const std::string opening = "\"" + std::string(key) + "\": \"";
  const std::size_t from = manifest.find(opening);
  if (from == std::string::npos) return false;
  const std::size_t start = from + opening.size() - 1;
  const std::size_t end = manifest.find('"', start + 1);
  if (end == std::string::npos) return false;
  manifest.replace(start, end + 1 - start, value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <manifest.webmanifest> <output folder>\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  for (const std::string& language : magicshop::view::Languages()) {
    const magicshop::view::Translator translate = magicshop::view::TranslatorFor(language);
    std::string tag = language;
    for (char& c : tag) c = c == '_' ? '-' : c;
    std::string manifest = source;
    using magicshop::tools::JsString;
    if (!Replace(manifest, "name", JsString(translate(magicshop::WindowForm().caption))) ||
        !Replace(manifest, "short_name", JsString(translate(magicshop::view::kStartTitle))) ||
        !Replace(manifest, "lang", JsString(tag))) {
      std::fprintf(stderr, "%s: no name, short_name or lang to translate\n", argv[1]);
      return 1;
    }
    const std::string path = std::string(argv[2]) + "/manifest-" + language + ".webmanifest";
    std::ofstream out(path, std::ios::binary);
    out << manifest;
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
