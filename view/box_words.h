#pragma once
// The answers of the question and error boxes, which every front end draws
// itself; they are translated as the window's texts are.
namespace magicshop::view {

inline constexpr const char* kYesWord = "はい";
inline constexpr const char* kNoWord = "いいえ";
inline constexpr const char* kOkWord = "OK";

}  // namespace magicshop::view
