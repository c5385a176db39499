#pragma once
// The choice of a language from a list of wanted ones, as a locale or a
// browser gives them. It needs nothing but the two lists, so the web page
// runs this same code, built on its own, before its program has loaded.
#include <cstddef>
#include <span>
#include <string_view>

namespace magicshop::view {

// The index in `have` of the first of `wanted` ("en_GB.UTF-8", "pt-BR", "fr")
// that it holds, trying each without its country too; 0, the first of
// `have`, when none is. `have` names languages as catalogues do ("pt_BR").
std::size_t ChooseLanguage(std::span<const std::string_view> wanted, std::span<const std::string_view> have) noexcept;

}  // namespace magicshop::view
