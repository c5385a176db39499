/*
 * Holds the customers' lines that a random draw picks from.
 */
#include "game/shop/counter_lines.h"

namespace magicshop {

// The arrival code draws modulo size(), so removing a string without lowering the 10 would leave
// an empty line that can be drawn.
const std::array<std::string_view, 10> kJokeLines = {
    "たこやき一人前くれ。",
    "マジックシェイクの醤油味くれ。",
    "800万円のうどんくれ。",
    "１８歳の女の子！お持ち帰りで！",
    "ハナクソ丸めてくれ。",
    "焼肉定食。あ！肉なしで。",
    "カツ丼。あ！カレーかけて。",
    "ドルモのものまねして。",
    "ごめん！背中かいて。",
    "なんかくれ。",
};

const std::array<std::string_view, 5> kRefusalLines = {
    "予算がないから又今度にするわ。",
    "ケチ！",
    "違う店に行くよ・・・",
    "そうですか・・・・",
    "お金足りないや・・・",
};

const std::array<std::string_view, 5> kWalkOutLines = {
    "もうええわ！。",
    "どんだけ待たすねん。",
    "無視ですか・・・・",
    "こんな店、二度と行かない！",
    "あんた、商売向いてないな。",
};

}  // namespace magicshop
