#pragma once
// What customers say at the counter. Requests are joined from these pieces with
// the item's name and the price between them.
#include <array>
#include <string_view>

namespace magicshop {

// Arrival.
inline constexpr std::string_view kBellSound = "/midi/bell.mid";
inline constexpr std::string_view kOutOfStock = "なんだ、品切れか・・・";
inline constexpr std::string_view kRequestWo = "を";
inline constexpr std::string_view kRequestPlease = "で売って下さい。";
inline constexpr std::string_view kStudentPrefix = "学割で";
inline constexpr std::string_view kStudentPlease = "で売って。";
inline constexpr std::string_view kBigEaterServing = "、大盛り。";
inline constexpr std::string_view kBigEaterThanks = "でごっつぁんです。";
inline constexpr std::string_view kHiddenPrice = "を、******でほしいのだが・・・";
inline constexpr std::string_view kBulkPieces = "コ下さい。";
inline constexpr std::string_view kBulkPrepared = "用意してます。";
// Selling.
inline constexpr std::string_view kHaggleFirst = "やっぱり";
inline constexpr std::string_view kHaggleAsk = "にマケてくれる？";
inline constexpr std::string_view kTooFew = "数が足りないですよ。";
inline constexpr std::string_view kThanks = "有難う。";
// Refusing.
inline constexpr std::string_view kPlea = "そこをなんとか・・・お願いします。";
inline constexpr std::string_view kRaiseFirst = "じゃ、";
inline constexpr std::string_view kRaiseAsk = "では？";

// A joke customer's line, by RandomDraw % 10.
extern const std::array<std::string_view, 10> kJokeLines;
// A refused customer's parting line, by RandomDraw % 5.
extern const std::array<std::string_view, 5> kRefusalLines;
// A customer who waited too long, by RandomDraw % 5.
extern const std::array<std::string_view, 5> kWalkOutLines;

}  // namespace magicshop
