/*
 * Builds the file name of a language's help page and returns it if the given list holds it, else
 * the source language's name, unchecked.
 */
#include "view/help_page.h"

#include <algorithm>

#include "view/translation.h"

namespace magicshop::view {

namespace {

std::string PageOf(std::string_view language) { return "help." + std::string(language) + ".html"; }

}  // namespace

std::string HelpPage(std::string_view language, std::span<const std::string_view> pages) {
  const std::string own = PageOf(language);
  return std::find(pages.begin(), pages.end(), own) != pages.end() ? own : PageOf(kSourceLanguage);
}

}  // namespace magicshop::view
