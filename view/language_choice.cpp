/*
 * Cuts each wanted tag down to language and country and tries it whole, then as a bare language,
 * before the next tag, so the player's order outranks a closer match further down.
 */
#include "view/language_choice.h"

namespace magicshop::view {

namespace {

// "en-GB" names the catalogue "en_GB": the two separators are one.
bool Names(std::string_view tag, std::string_view language) noexcept {
  // Letter case counts, and only the tag's hyphens are converted.
  if (tag.size() != language.size()) return false;
  for (std::size_t i = 0; i < tag.size(); ++i) {
    if ((tag[i] == '-' ? '_' : tag[i]) != language[i]) return false;
  }
  return true;
}

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

std::size_t Find(std::string_view tag, std::span<const std::string_view> have) noexcept {
  for (std::size_t i = 0; i < have.size(); ++i) {
    if (Names(tag, have[i])) return i;
  }
  return kNone;
}

}  // namespace

std::size_t ChooseLanguage(std::span<const std::string_view> wanted, std::span<const std::string_view> have) noexcept {
  for (const std::string_view tag : wanted) {
    // "en_GB.UTF-8@euro" is "en_GB".
    const std::string_view name = tag.substr(0, tag.find_first_of(".@"));
    if (name.empty()) continue;
    if (const std::size_t found = Find(name, have); found != kNone) return found;
    // "pt_PT" finds "pt" here, but not "pt_BR".
    if (const std::size_t found = Find(name.substr(0, name.find_first_of("_-")), have); found != kNone) return found;
  }
  // Also the answer for an empty `have`, so the caller must check before indexing.
  return 0;
}

}  // namespace magicshop::view
