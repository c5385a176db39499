// Prints the translation template (po/magicshop.pot) from the game's text
// tables: scripts/update-po.sh writes it, and a test fails when the kept one
// differs from what this prints.
#include <cstdio>
#include <string>

#include "tools/texts/game_texts.h"

namespace {

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    if (c == '\n') {
      quoted += "\\n";
      continue;
    }
    quoted += c;
  }
  return quoted + "\"";
}

bool IsPattern(const std::string& id) { return id.find('{') != std::string::npos; }

}  // namespace

int main() {
  std::printf(
      "# The game's texts in Japanese, the language its rules speak. Printed by\n"
      "# tools/texts from the game's tables (scripts/update-po.sh); do not edit.\n"
      "# A message with {slots} is a pattern: the rules join it from parts, and\n"
      "# the translation puts the same slots wherever its language wants them.\n"
      "#\n"
      "#, fuzzy\n"
      "msgid \"\"\n"
      "msgstr \"\"\n"
      "\"Project-Id-Version: magicshop\\n\"\n"
      "\"Language: \\n\"\n"
      "\"MIME-Version: 1.0\\n\"\n"
      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      "\"Content-Transfer-Encoding: 8bit\\n\"\n");
  for (const magicshop::texts::GameText& text : magicshop::texts::GameTexts()) {
    std::printf("\n");
    if (!text.note.empty()) std::printf("#. %s\n", text.note.c_str());
    std::string where;
    for (const std::string& place : text.shownIn) where += (where.empty() ? "" : " ") + place;
    std::printf("#. Shown in: %s\n", where.c_str());
    if (IsPattern(text.id)) std::printf("#, python-brace-format\n");
    // The hints' amounts and letters go in by printf's placeholders.
    if (text.id.find("%d") != std::string::npos || text.id.find("%s") != std::string::npos) {
      std::printf("#, c-format\n");
    }
    if (!text.context.empty()) std::printf("msgctxt %s\n", Quoted(text.context).c_str());
    std::printf("msgid %s\nmsgstr \"\"\n", Quoted(text.id).c_str());
  }
  return 0;
}
