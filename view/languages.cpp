#include "view/languages.h"

#include <map>
#include <memory>

namespace magicshop::view {

namespace {

// "en_GB.UTF-8@euro" and "en-GB" both give "en_GB".
std::string Normalised(std::string_view tag) {
  tag = tag.substr(0, tag.find_first_of(".@"));
  std::string name(tag);
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

bool Have(std::string_view language) {
  for (const std::string& have : Languages()) {
    if (have == language) return true;
  }
  return false;
}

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

Translator TranslatorFor(std::string_view language) {
  // Each catalogue is read once, whichever session asks.
  static std::map<std::string, std::shared_ptr<const MessageCatalogue>, std::less<>> read;
  for (const BuiltInCatalogue& built_in : BuiltInCatalogues()) {
    if (built_in.language != language) continue;
    auto found = read.find(language);
    if (found == read.end()) {
      std::optional<MessageCatalogue> catalogue = MessageCatalogue::Read(built_in.mo);
      if (!catalogue) return Translator();
      found = read.emplace(std::string(language), std::make_shared<const MessageCatalogue>(std::move(*catalogue))).first;
    }
    return Translator(std::string(language), found->second);
  }
  return Translator();
}

std::string FirstAvailable(const std::vector<std::string>& wanted) {
  for (const std::string& tag : wanted) {
    const std::string name = Normalised(tag);
    if (name.empty()) continue;
    if (Have(name)) return name;
    const std::string bare = name.substr(0, name.find('_'));
    if (Have(bare)) return bare;
  }
  return std::string(kSourceLanguage);
}

std::string LanguageFromEnvironment(const std::function<const char*(const char*)>& get) {
  const auto value = [&](const char* name) -> std::string_view {
    const char* text = get(name);
    return text != nullptr ? std::string_view(text) : std::string_view();
  };
  std::string_view locale = value("LC_ALL");
  if (locale.empty()) locale = value("LC_MESSAGES");
  if (locale.empty()) locale = value("LANG");
  // gettext reads LANGUAGE only when the locale is not the plain C one.
  const bool plain = locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
  if (plain) return std::string(kSourceLanguage);
  // LANGUAGE, when set, is the whole list: the locale is not tried after it.
  std::vector<std::string> wanted = Split(value("LANGUAGE"));
  if (wanted.empty()) wanted.emplace_back(locale);
  return FirstAvailable(wanted);
}

}  // namespace magicshop::view
