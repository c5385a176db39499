#pragma once
// The languages the game can be shown in: Japanese, which the rules speak, and
// one more for each catalogue built into the program (po/<language>.po). The
// choice follows the player's locale, or the browser's languages, as gettext
// programs choose.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "view/translation.h"

namespace magicshop::view {

// A compiled catalogue built into the program; the generated source lists them.
struct BuiltInCatalogue {
  std::string_view language;  // "en", "pt_BR"
  std::span<const std::uint8_t> mo;
};
std::span<const BuiltInCatalogue> BuiltInCatalogues();

// "ja" first, then the built-in catalogues' languages.
std::vector<std::string> Languages();

// `language`'s own name ("日本語", "English", "Deutsch"), as a switch of
// languages shows it to everyone: the source language's name, translated.
inline constexpr std::string_view kOwnLanguageName = "日本語";
std::string OwnName(std::string_view language);

// The translator for a language of Languages(); the source language's
// (nothing translated) for any other.
Translator TranslatorFor(std::string_view language);

// The first of a list of wanted languages ("en_GB.UTF-8", "pt-BR", "fr") that
// the game has, trying each without its country too; the source language
// when none is (ChooseLanguage over Languages()).
std::string FirstAvailable(const std::vector<std::string>& wanted);

// The language a gettext program would speak under these environment
// variables (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG); `get` returns null for
// an unset one.
std::string LanguageFromEnvironment(const std::function<const char*(const char*)>& get);

}  // namespace magicshop::view
