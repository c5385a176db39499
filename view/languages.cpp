/*
 * Joins the source language and the built-in catalogues into one list, and makes translators from
 * it. The environment's wishes become a list of tags, which is matched against that list. Parsed
 * catalogues are shared by all translators through a static map.
 */
#include "view/languages.h"

#include <map>
#include <memory>
#include <string_view>

#include "view/language_choice.h"

namespace magicshop::view {

namespace {

// Empty parts are dropped: ":de::en" gives "de" and "en".
std::vector<std::string> Split(std::string_view list) {
  std::vector<std::string> parts;
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    if (colon != 0) parts.emplace_back(list.substr(0, colon));
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return parts;
}

}  // namespace

std::vector<std::string> Languages() {
  std::vector<std::string> languages{std::string(kSourceLanguage)};
  for (const BuiltInCatalogue& catalogue : BuiltInCatalogues()) languages.emplace_back(catalogue.language);
  return languages;
}

std::string OwnName(std::string_view language) { return TranslatorFor(language)(kOwnLanguageName); }

Translator TranslatorFor(std::string_view language) {
  // Each catalogue is read once, whichever session asks.
  static std::map<std::string, std::shared_ptr<const MessageCatalogue>, std::less<>> read;
  for (const BuiltInCatalogue& built_in : BuiltInCatalogues()) {
    if (built_in.language != language) continue;
    auto found = read.find(language);
    if (found == read.end()) {
      std::optional<MessageCatalogue> catalogue = MessageCatalogue::Read(built_in.mo);
      // A catalogue that can't be read isn't remembered, so the next call tries it again.
      if (!catalogue) return Translator();
      found = read.emplace(std::string(language), std::make_shared<const MessageCatalogue>(std::move(*catalogue))).first;
    }
    return Translator(std::string(language), found->second);
  }
  return Translator();
}

std::string FirstAvailable(const std::vector<std::string>& wanted) {
  // Languages() begins with the source language, chosen when none is wanted.
  const std::vector<std::string> languages = Languages();
  // These views point into `languages` and `wanted`, which must both outlive the choice.
  const std::vector<std::string_view> have(languages.begin(), languages.end());
  const std::vector<std::string_view> tags(wanted.begin(), wanted.end());
  return languages[ChooseLanguage(tags, have)];
}

// The views taken here point into the text `get` returns, so that text must stay valid through the
// later calls of `get`.
std::string LanguageFromEnvironment(const std::function<const char*(const char*)>& get) {
  const auto value = [&](const char* name) -> std::string_view {
    const char* text = get(name);
    return text != nullptr ? std::string_view(text) : std::string_view();
  };
  // The first variable that isn't empty wins; one set to an empty string counts as unset.
  std::string_view locale = value("LC_ALL");
  if (locale.empty()) locale = value("LC_MESSAGES");
  if (locale.empty()) locale = value("LANG");
  // gettext reads LANGUAGE only when the locale is not the plain C one.
  const bool plain = locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
  // With LANG "C.UTF-8", a LANGUAGE of "de" is ignored and the source language is returned.
  if (plain) return std::string(kSourceLanguage);
  // LANGUAGE, when set, is the whole list: the locale is not tried after it.
  std::vector<std::string> wanted = Split(value("LANGUAGE"));
  // A LANGUAGE of nothing but colons also ends up here.
  if (wanted.empty()) wanted.emplace_back(locale);
  return FirstAvailable(wanted);
}

}  // namespace magicshop::view
