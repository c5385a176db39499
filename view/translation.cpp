#include "view/translation.h"

#include <algorithm>
#include <array>
#include <utility>

namespace magicshop::view {

namespace {

// Enough for every text one game shows many times; past it the memo starts over.
constexpr std::size_t kMemoLimit = 8192;

struct NamedKind {
  std::string_view name;
  SlotKind kind;
};

constexpr std::array<NamedKind, 11> kSlotNames = {{
    {"item", SlotKind::Item},
    {"subject", SlotKind::Subject},
    {"state", SlotKind::State},
    {"action", SlotKind::Action},
    {"price", SlotKind::Number},
    {"count", SlotKind::Number},
    {"fee", SlotKind::Number},
    {"left", SlotKind::Number},
    {"file", SlotKind::Kept},
    {"figures", SlotKind::Kept},
    {"reason", SlotKind::Reason},
}};

bool AllAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// A digit at `at`, ASCII or full-width (U+FF10..U+FF19): its length and value.
std::size_t DigitAt(std::string_view text, std::size_t at, char& digit) {
  if (at < text.size() && text[at] >= '0' && text[at] <= '9') {
    digit = text[at];
    return 1;
  }
  if (at + 3 <= text.size() && static_cast<unsigned char>(text[at]) == 0xEF &&
      static_cast<unsigned char>(text[at + 1]) == 0xBC) {
    const auto third = static_cast<unsigned char>(text[at + 2]);
    if (third >= 0x90 && third <= 0x99) {
      digit = static_cast<char>('0' + (third - 0x90));
      return 3;
    }
  }
  return 0;
}

}  // namespace

bool SlotKindOf(std::string_view name, SlotKind& kind) {
  for (const NamedKind& named : kSlotNames) {
    if (named.name == name) {
      kind = named.kind;
      return true;
    }
  }
  return false;
}

namespace {

template <typename Piece>
std::vector<Piece> Pieces(std::string_view text, bool& has_slot) {
  std::vector<Piece> pieces;
  has_slot = false;
  std::size_t at = 0;
  std::string literal;
  while (at < text.size()) {
    // The text up to the next brace is literal, taken whole: a character at
    // a time costs a call each, which counts when every message is read.
    const std::size_t open = std::min(text.find('{', at), text.size());
    literal.append(text.substr(at, open - at));
    at = open;
    if (at == text.size()) break;
    const std::size_t close = text.find('}', at);
    SlotKind kind;
    if (close != std::string_view::npos && SlotKindOf(text.substr(at + 1, close - at - 1), kind)) {
      if (!literal.empty()) pieces.push_back(Piece{std::exchange(literal, {}), false, SlotKind::Kept, {}});
      pieces.push_back(Piece{{}, true, kind, std::string(text.substr(at + 1, close - at - 1))});
      has_slot = true;
      at = close + 1;
      continue;
    }
    literal += text[at++];  // a brace that opens no slot is text
  }
  if (!literal.empty()) pieces.push_back(Piece{std::move(literal), false, SlotKind::Kept, {}});
  return pieces;
}

// Whether each literal piece of `pieces` occurs in `text`, in their order: a
// text that fails this cannot match, and most patterns fail it at once, where
// the backtracking would first try every item name in a leading slot.
template <typename Piece>
bool LiteralsInOrder(const std::vector<Piece>& pieces, std::string_view text) {
  std::size_t at = 0;
  for (const Piece& piece : pieces) {
    if (piece.slot) continue;
    const std::size_t found = text.find(piece.literal, at);
    if (found == std::string_view::npos) return false;
    at = found + piece.literal.size();
  }
  return true;
}

}  // namespace

Translator::Translator(std::string language, std::shared_ptr<const MessageCatalogue> catalogue)
    : language_(std::move(language)), catalogue_(std::move(catalogue)) {
  if (catalogue_ == nullptr) return;
  for (const MessageCatalogue::Message& message : catalogue_->Messages()) {
    for (const auto& [context, words] : {std::pair{kItemContext, &items_}, std::pair{kSubjectContext, &subjects_},
                                         std::pair{kStateContext, &states_}, std::pair{kActionContext, &actions_}}) {
      if (message.context != context) continue;
      if (const std::string* text = catalogue_->Find(context, message.id)) words->push_back(Word{message.id, text});
    }
    if (!message.context.empty()) continue;
    if (AllAscii(message.id) && message.id.find('{') == std::string::npos) ascii_words_ = true;
    bool from_slots = false;
    bool to_slots = false;
    Pattern pattern{Pieces<Piece>(message.id, from_slots), Pieces<Piece>(message.text, to_slots)};
    for (const Piece& piece : pattern.from) pattern.fixed += piece.literal.size();
    if (from_slots) patterns_.push_back(std::move(pattern));
  }
  // Of the patterns that match, the one with the most fixed text is the
  // rules' own: "…: {file}" also matches what "…: {file}（{reason}）" made.
  // Among equals the catalogue's first.
  std::stable_sort(patterns_.begin(), patterns_.end(),
                   [](const Pattern& a, const Pattern& b) { return a.fixed > b.fixed; });
}

std::string Translator::operator()(std::string_view text) const {
  if (catalogue_ == nullptr) return std::string(text);
  // An ASCII text is mostly figures; only the few words of the rules written
  // in ASCII ("save") are in a catalogue, and only some catalogues hold them.
  if (AllAscii(text)) {
    if (ascii_words_) {
      if (const std::string* word = catalogue_->Find({}, text)) return *word;
    }
    return std::string(text);
  }
  const std::string key(text);
  if (const auto found = memo_.find(key); found != memo_.end()) return found->second;
  std::string shown = Lookup(text);
  if (memo_.size() >= kMemoLimit) memo_.clear();
  memo_.emplace(key, shown);
  return shown;
}

std::string Translator::Lookup(std::string_view text) const {
  if (const std::string* plain = catalogue_->Find({}, text)) return *plain;
  if (const std::string* item = catalogue_->Find(kItemContext, text)) return *item;
  Parts parts;
  for (const Pattern& pattern : patterns_) {
    if (!LiteralsInOrder(pattern.from, text)) continue;
    parts.clear();
    if (Match(pattern, text, 0, 0, parts)) return Fill(pattern, parts);
  }
  return std::string(text);
}

const std::vector<Translator::Word>& Translator::WordsOf(SlotKind kind) const {
  switch (kind) {
    case SlotKind::Item: return items_;
    case SlotKind::Subject: return subjects_;
    case SlotKind::State: return states_;
    default: return actions_;
  }
}

// Backtracking over the pieces: a literal must follow at once, a slot tries
// every length its kind allows, longest first.
bool Translator::Match(const Pattern& pattern, std::string_view text, std::size_t piece, std::size_t at,
                       Parts& parts) const {
  if (piece == pattern.from.size()) return at == text.size();
  const Piece& here = pattern.from[piece];
  if (!here.slot) {
    if (text.compare(at, here.literal.size(), here.literal) != 0) return false;
    return Match(pattern, text, piece + 1, at + here.literal.size(), parts);
  }
  switch (here.kind) {
    case SlotKind::Item:
    case SlotKind::Subject:
    case SlotKind::State:
    case SlotKind::Action:
      for (const Word& word : WordsOf(here.kind)) {
        if (text.compare(at, word.id.size(), word.id) == 0 &&
            MatchSlot(pattern, text, piece, at + word.id.size(), *word.text, parts)) {
          return true;
        }
      }
      return false;
    case SlotKind::Number: {
      // Read once: the sign and the digits, full-width ones shown as ASCII,
      // and where each digit ends; the longest run is tried first.
      std::size_t end = at;
      std::string shown;
      if (end < text.size() && text[end] == '-') shown += text[end++];
      const std::size_t sign = shown.size();
      std::vector<std::size_t> ends;
      char digit = 0;
      while (const std::size_t length = DigitAt(text, end, digit)) {
        end += length;
        ends.push_back(end);
        shown += digit;
      }
      for (std::size_t k = ends.size(); k-- > 0;) {
        if (MatchSlot(pattern, text, piece, ends[k], shown.substr(0, sign + k + 1), parts)) return true;
      }
      return false;
    }
    case SlotKind::Kept:
      for (std::size_t end = text.size(); end > at; --end) {
        if (MatchSlot(pattern, text, piece, end, std::string(text.substr(at, end - at)), parts)) return true;
      }
      return false;
    case SlotKind::Reason:
      for (std::size_t end = text.size(); end > at; --end) {
        if (MatchSlot(pattern, text, piece, end, Lookup(text.substr(at, end - at)), parts)) return true;
      }
      return false;
  }
  return false;
}

bool Translator::MatchSlot(const Pattern& pattern, std::string_view text, std::size_t piece, std::size_t end,
                           std::string shown, Parts& parts) const {
  const std::string_view name = pattern.from[piece].name;
  for (const auto& part : parts) {
    if (part.first == name) return false;  // each slot name once in an id
  }
  parts.emplace_back(name, std::move(shown));
  if (Match(pattern, text, piece + 1, end, parts)) return true;
  parts.pop_back();
  return false;
}

std::string Translator::Fill(const Pattern& pattern, const Parts& parts) const {
  std::string shown;
  for (const Piece& piece : pattern.to) {
    if (!piece.slot) {
      shown += piece.literal;
    } else {
      for (const auto& part : parts) {
        if (part.first == piece.name) shown += part.second;
      }
    }
  }
  // A sentence that starts with a word put in ("the nurse ...") starts with a capital.
  if (!pattern.to.empty() && pattern.to.front().slot && !shown.empty() && shown[0] >= 'a' && shown[0] <= 'z') {
    shown[0] = static_cast<char>(shown[0] - 'a' + 'A');
  }
  return shown;
}

}  // namespace magicshop::view
