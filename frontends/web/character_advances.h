#pragma once
// A text's width in one font, added up from its characters' advances, as the
// browser measures it where no two characters kern or join. Each character's
// advance is asked of the page once: a new line of the radio or a customer's
// request then costs no trip through the page's scripts, where measuring a
// text the page has not seen costs more than the rest of a tick.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace magicshop::web {

class CharacterAdvances {
 public:
  // Puts the advance of each code point of `characters` (UTF-8), in order,
  // into `advances`, which holds one place for each.
  using Ask = std::function<void(const std::string& characters, double* advances)>;
  explicit CharacterAdvances(Ask ask) : ask_(std::move(ask)) {}

  // The width of `text`; nothing where it must be measured whole: bytes that
  // are not UTF-8, a control character, or a character that joins its
  // neighbour (a combining mark, a variation selector, a joiner).
  std::optional<double> Width(std::string_view text);

 private:
  bool Known(char32_t c) const { return c < 0x80 ? ascii_known_[c] : known_.count(c) != 0; }
  double AdvanceOf(char32_t c) const { return c < 0x80 ? ascii_[c] : known_.find(c)->second; }

  Ask ask_;
  // Plain ASCII in arrays: the countdown's digits are added up at every tick.
  std::array<double, 0x80> ascii_{};
  std::array<bool, 0x80> ascii_known_{};
  std::unordered_map<char32_t, double> known_;
  // Kept from one text to the next, so a text of known characters allocates nothing.
  std::vector<char32_t> points_;
  std::string missing_;
  std::vector<char32_t> missing_points_;
  std::vector<double> asked_;
};

// The code points of UTF-8 `text` into `points`; false where it is not UTF-8
// (overlong forms, surrogates and values past U+10FFFF included).
bool DecodeUtf8(std::string_view text, std::vector<char32_t>& points);

}  // namespace magicshop::web
