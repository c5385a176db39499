/*
 * Checks shown texts for characters that betray a missing translation. Each override first lets
 * RecordingScreen store the call, then passes the text with a label of its place to Look, which
 * picks the test for the language and files the result. Both character tests walk the UTF-8 text
 * one code point at a time through CodePoint.
 */
#include "tests/support/shown_text_check.h"

#include <algorithm>

#include "game/form/window_definition.h"
#include "view/languages.h"

namespace magicshop::testing {

namespace {

// The code point at `at` of UTF-8 `text`, and its length; a bad byte reads as itself.
char32_t CodePoint(std::string_view text, std::size_t at, std::size_t& length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char first = byte(0);
  // The first byte alone decides the length: 0x41 gives 1, 0xC3 gives 2, 0xE3 gives 3.
  length = first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
  // A sequence cut off by the end of the text is not read past it; length 1 still moves the
  // caller's loop forward.
  if (at + length > text.size()) {
    length = 1;
    return first;
  }
  switch (length) {
    case 1: return first;
    case 2: return (char32_t(first & 0x1F) << 6) | (byte(1) & 0x3F);
    // E3 81 82 gives 0x3000 | 0x40 | 0x02 = 0x3042, a hiragana letter that both tests below find.
    case 3: return (char32_t(first & 0x0F) << 12) | (char32_t(byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    default:
      return (char32_t(first & 0x07) << 18) | (char32_t(byte(1) & 0x3F) << 12) | (char32_t(byte(2) & 0x3F) << 6) |
             (byte(3) & 0x3F);
  }
}

}  // namespace

bool HasJapanese(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 1;
    const char32_t c = CodePoint(text, at, length);
    at += length;
    if ((c >= 0x3000 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0xFF00 && c <= 0xFFEF)) {
      return true;
    }
  }
  return false;
}

bool HasKana(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 1;
    const char32_t c = CodePoint(text, at, length);
    at += length;
    if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F)) return true;
  }
  return false;
}

// Taking two characters covers "zh" as well as "zh_CN", and substr from 0 does not throw on a
// shorter or empty name.
bool WritesHan(std::string_view language) { return language == "ja" || language.substr(0, 2) == "zh"; }

std::vector<std::string> TranslatedLanguages() {
  std::vector<std::string> languages;
  for (const std::string& language : view::Languages()) {
    if (language != view::kSourceLanguage) languages.push_back(language);
  }
  return languages;
}

void ShownTextCheck::Look(const std::string& where, const std::string& text) {
  ++looked;
  const bool foreign = han_allowed_ ? HasKana(text) : HasJapanese(text);
  // The cap keeps one untranslated text, shown again and again, from filling memory; repeats are
  // kept here, unlike in seen.
  if (foreign && japanese.size() < 50) japanese.push_back(where + ": " + text);
  // The size is tested first, so once 5000 texts are kept the linear search is skipped too.
  if (seen.size() < 5000 && std::find(seen.begin(), seen.end(), text) == seen.end()) seen.push_back(text);
}

void ShownTextCheck::ShowTitle(const std::string& caption) {
  RecordingScreen::ShowTitle(caption);
  Look("title", caption);
}

void ShownTextCheck::ShowControl(std::size_t index, const view::ControlFace& face, const view::Box& box,
                                 unsigned changes) {
  RecordingScreen::ShowControl(index, face, box, changes);
  // The index must be one of the window's controls, as it is not checked here.
  const std::string name(WindowControls()[index].name);
  // Only what the change bits name is looked at, so an unchanged caption is not counted again
  // when, say, only the items change.
  if (changes & view::kCaption) Look(name, face.caption);
  if (changes & view::kItems) {
    for (const std::string& line : face.items) Look(name, line);
  }
}

void ShownTextCheck::ShowAccessible(std::size_t index, const view::Accessible& accessible, unsigned changes) {
  RecordingScreen::ShowAccessible(index, accessible, changes);
  if (changes & view::kName) Look("screen reader's name of " + std::string(WindowControls()[index].name), accessible.name);
}

void ShownTextCheck::ShowHint(std::size_t index, const std::string& hint) {
  RecordingScreen::ShowHint(index, hint);
  Look("hint of " + std::string(WindowControls()[index].name), hint);
}

void ShownTextCheck::OpenErrorBox(const std::string& caption, const std::string& message) {
  RecordingScreen::OpenErrorBox(caption, message);
  Look("error box title", caption);
  Look("error box", message);
}

}  // namespace magicshop::testing
