#pragma once
// Every text the game can show, read from the tables that hold it: the
// window's captions, the item catalogue, what customers say, the expedition's
// and the radio's words, the save, load and error messages, and the page's own
// words. Texts the rules join from parts are listed as patterns, with the
// parts as named slots, built from the same pieces in the same order. The
// translation template po/magicshop.pot is printed from this list, and the
// fit check measures each translation in the controls listed with it.
#include <string>
#include <vector>

namespace magicshop::texts {

struct GameText {
  std::string context;  // the message context; empty for whole texts and patterns
  std::string id;       // the Japanese text, with {slots} in a pattern
  std::string note;     // for translators
  std::vector<std::string> shownIn;  // control names, or "title", "box", "page", "start"
};

// In the order of the tables, each (context, id) once with all its places.
std::vector<GameText> GameTexts();

// Whether `text` has any character beyond ASCII: only such texts are
// translated, the rest (numbers, "save", "LEVEL 3") are shown as they are.
bool NeedsTranslation(const std::string& text);

}  // namespace magicshop::texts
