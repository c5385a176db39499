#pragma once
// Turns a text the rules produced (always Japanese) into the player's
// language, on its way to the screen. A text is looked up whole first: among
// the catalogue's plain messages, then among the item names. Texts the rules
// compose from parts are matched against the catalogue's patterns: a message
// whose id holds named slots ("{item}を{price}で売って下さい。") matches the
// composed text, each part is translated in its own kind, and the parts go
// into the translation's slots in the translation's order. A text with no
// translation is shown as it is.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "view/message_catalogue.h"

namespace magicshop::view {

// The language the rules speak; it needs no catalogue.
inline constexpr std::string_view kSourceLanguage = "ja";

// Message contexts of the words that fill slots; a slot's name says its kind.
inline constexpr std::string_view kItemContext = "item";
inline constexpr std::string_view kSubjectContext = "radio subject";
inline constexpr std::string_view kStateContext = "radio state";
inline constexpr std::string_view kActionContext = "radio action";

enum class SlotKind {
  Item,     // {item}: an item name
  Subject,  // {subject}, {state}, {action}: the radio's words
  State,
  Action,
  Number,   // {price}, {count}, {fee}, {left}: digits, full-width ones too
  Kept,     // {file}, {figures}: shown as it is
  Reason,   // {reason}: a plain message if the catalogue has it, else as it is
};

// The kind of a slot by its name, and whether the name is one.
bool SlotKindOf(std::string_view name, SlotKind& kind);

class Translator {
 public:
  // The source language: every text as it is.
  Translator() = default;
  Translator(std::string language, std::shared_ptr<const MessageCatalogue> catalogue);

  const std::string& Language() const { return language_; }
  bool Translates() const { return catalogue_ != nullptr; }
  std::string operator()(std::string_view text) const;

 private:
  struct Piece {
    std::string literal;  // when not a slot
    bool slot = false;
    SlotKind kind = SlotKind::Kept;
    std::string name;
  };
  struct Pattern {
    std::vector<Piece> from;
    std::vector<Piece> to;
    std::size_t fixed = 0;  // bytes of the id outside its slots
  };
  // A word that fills a slot, with its translation.
  struct Word {
    std::string id;
    const std::string* text;
  };
  // What each slot took so far, by the slot's name: a few, in the id's order.
  using Parts = std::vector<std::pair<std::string_view, std::string>>;

  std::string Lookup(std::string_view text) const;
  bool Match(const Pattern& pattern, std::string_view text, std::size_t piece, std::size_t at, Parts& parts) const;
  // The slot at `piece` takes text[at, end), shown as `shown`; then the rest must match.
  bool MatchSlot(const Pattern& pattern, std::string_view text, std::size_t piece, std::size_t end, std::string shown,
                 Parts& parts) const;
  std::string Fill(const Pattern& pattern, const Parts& parts) const;
  const std::vector<Word>& WordsOf(SlotKind kind) const;

  std::string language_{kSourceLanguage};
  std::shared_ptr<const MessageCatalogue> catalogue_;
  bool ascii_words_ = false;  // the catalogue translates a word written in ASCII
  // The most fixed text first: the first pattern that matches is the rules' own.
  std::vector<Pattern> patterns_;
  std::vector<Word> items_, subjects_, states_, actions_;
  // Shown texts repeat (a shelf's lines, a price asked again): each is worked
  // out once.
  mutable std::unordered_map<std::string, std::string> memo_;
};

}  // namespace magicshop::view
