/*
 * Measures a text by adding up its characters' advances, remembering each one so that it is asked
 * for once. Width first tries a quick pass over ASCII already known; failing that, it decodes the
 * text, collects the unknown characters, gets them in a single call of ask_ and adds up. The
 * working buffers are members reused from call to call.
 */
#include "frontends/web/character_advances.h"

#include <algorithm>

namespace magicshop::web {

namespace {

// Characters whose look or width depends on the one before or after them.
bool Joins(char32_t c) {
  // Adding up single advances would be wrong for these: か followed by U+3099 is drawn as one が.
  return c < 0x20 || c == 0x7F || (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x200B && c <= 0x200F) || (c >= 0x20D0 && c <= 0x20FF) ||
         c == 0x3099 || c == 0x309A || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) ||
         (c >= 0xE0100 && c <= 0xE01EF);
}

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

// Strict decoding: the bytes E3 81 82 give 0x3042, and any malformed sequence gives false, with
// `points` left holding what came before it.
bool DecodeUtf8(std::string_view text, std::vector<char32_t>& points) {
  points.clear();
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;  // below this the form is overlong
    if (lead < 0x80) {
      length = 1;
      c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      c = lead & 0x1F;
      least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      c = lead & 0x0F;
      least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      c = lead & 0x07;
      least = 0x10000;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text fails here, before the loop below could read past
    // it.
    if (text.size() - at < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[at + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    // C0 80 would decode to 0, under the least of 0x80 for two bytes, and is refused; so are
    // surrogates and values past Unicode's last.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    points.push_back(c);
    at += length;
  }
  return true;
}

std::optional<double> CharacterAdvances::Width(std::string_view text) {
  // Plain printable ASCII of known advances, as the countdown is at every
  // tick, is added up as it stands.
  double ascii_width = 0;
  bool plain = true;
  for (const char byte : text) {
    const auto c = static_cast<unsigned char>(byte);
    // The test on c comes first and keeps the index within the ASCII table. An empty text passes
    // the loop and measures 0.
    if (c < 0x20 || c >= 0x7F || !ascii_known_[c]) {
      plain = false;
      break;
    }
    ascii_width += ascii_[c];
  }
  if (plain) return ascii_width;
  if (!DecodeUtf8(text, points_)) return std::nullopt;
  missing_.clear();
  missing_points_.clear();
  for (const char32_t c : points_) {
    // Leaves before ask_ is called, so a text that cannot be added up costs no question.
    if (Joins(c)) return std::nullopt;
    if (Known(c)) continue;
    // Asked once even where the text holds it twice.
    if (std::find(missing_points_.begin(), missing_points_.end(), c) != missing_points_.end()) continue;
    missing_points_.push_back(c);
    AppendUtf8(c, missing_);
  }
  if (!missing_points_.empty()) {
    // One slot for each missing character: the answer at i belongs to missing_points_[i], the i-th
    // character in missing_.
    asked_.assign(missing_points_.size(), 0.0);
    ask_(missing_, asked_.data());
    for (std::size_t i = 0; i < missing_points_.size(); ++i) {
      const char32_t c = missing_points_[i];
      if (c < 0x80) {
        ascii_[c] = asked_[i];
        ascii_known_[c] = true;
      } else {
        known_.emplace(c, asked_[i]);
      }
    }
  }
  // In the text's order, as the browser adds them.
  double width = 0;
  for (const char32_t c : points_) width += AdvanceOf(c);
  return width;
}

}  // namespace magicshop::web
