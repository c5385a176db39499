#pragma once
// What setting out, exploring and the battle do alike to the window.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/modes.h"

namespace magicshop {

class TForm1;

inline constexpr int kExploreButtonWidth = 75;
inline constexpr int kBattlePanelWidth = 340;

// Label8 while an expedition is under way: "残り" + count + "回".
inline constexpr std::string_view kLeftPrefix = "残り";
inline constexpr std::string_view kLeftSuffix = "回";
std::string ExplorationsLeftCaption(std::int32_t left);

// Label3 after an exploration step.
inline constexpr std::string_view kFoundSuffix = "を見つけた。";
inline constexpr std::string_view kNothingFound = "なにもなかった。";

// The counter's buttons: sell, refuse and advertise. Closed while the
// bodyguard is away, because the shop has nobody to serve.
void SetCounterOpen(TForm1& form, bool open);

}  // namespace magicshop
