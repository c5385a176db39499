#pragma once
// The radio programme's words and line templates. A broadcast draws one word
// of each list and one template, and the template joins its pieces.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace magicshop {

inline constexpr std::size_t kSubjectWords = 20;
inline constexpr std::size_t kStateWords = 20;
inline constexpr std::size_t kActionWords = 40;
inline constexpr std::size_t kTemplates = 40;

enum class RadioSlot : std::uint8_t { None, Text, Subject, State, Action };

struct RadioPiece {
  RadioSlot slot = RadioSlot::None;  // None ends the template
  std::string_view text;             // for RadioSlot::Text
};

struct RadioTemplate {
  std::array<RadioPiece, 5> pieces;
  std::int32_t reputationChange = 0;
};

const std::array<std::string_view, kSubjectWords>& SubjectWords();
const std::array<std::string_view, kStateWords>& StateWords();
const std::array<std::string_view, kActionWords>& ActionWords();
const std::array<RadioTemplate, kTemplates>& RadioTemplates();

}  // namespace magicshop
