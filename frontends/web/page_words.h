#pragma once
// The page's own words, beside the window's: its messages and the buttons under
// the game. They are translated as the window's texts are.
namespace magicshop::web {

inline constexpr const char* kNoGameFolder = "ゲームのフォルダが見つかりません。";
inline constexpr const char* kNoSlotFolder = "セーブデータのフォルダが見つかりません。";

// By the key the page's scripts ask for them with (site/page_texts.js).
struct PageWord {
  const char* key;
  const char* text;
};
inline constexpr PageWord kPageWords[] = {
    {"export", "セーブデータを書き出す"},
    {"import", "セーブデータを読み込む"},
    {"language", "言語"},
};

}  // namespace magicshop::web
