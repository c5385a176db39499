#pragma once
// The page's own words, beside the window's: its messages and the buttons under
// the game (the switches there speak the words of view/comfort.h, which the
// desktop's menu speaks too). They are translated as the window's texts are. The page needs them
// before its program has loaded, so the build writes them, in every language
// the program speaks, into the page's script page_texts.js
// (tools/texts/print_page_texts.cpp); the page's scripts ask for them by key.
namespace magicshop::web {

inline constexpr const char* kNoGameFolder = "ゲームのフォルダが見つかりません。";
inline constexpr const char* kNoSlotFolder = "セーブデータのフォルダが見つかりません。";

struct PageWord {
  const char* key;
  const char* text;
  const char* note;  // for translators
};
inline constexpr PageWord kPageWords[] = {
    {"loading", "読み込み中…", "Shown over the game's place while the page loads."},
    {"turn", "画面が小さいため、文字が読みにくくなっています。スマートフォンを横向きにしてください。",
     "Shown above the game on a phone held upright."},
    {"elsewhere", "このゲームは別のタブかウィンドウで開いています。そちらを閉じると、ここで始まります。",
     "Shown when the game is already open in another tab of the same browser."},
    {"ended", "ゲームを終了しました。", "Shown where the game was after the player quit it."},
    {"again", "もう一度はじめる", "A button after the player quit: start the game again."},
    {"export", "セーブデータを書き出す", "A button under the game: download the save file."},
    {"import", "セーブデータを読み込む", "A button under the game: put a downloaded save file back."},
    {"self", "日本語",
     "This language's own name, as the language switch shows it to everyone (English, Français, Deutsch)."},
    {"saved", "セーブしました", "Shown over the game once the browser has stored the save."},
    {"unkept", "このブラウザーは、空き容量が少なくなるとセーブデータを消すことがあります。ときどき書き出しておくと安心です。",
     "Shown once under \"Saved\" when the browser would not promise to keep the save; it may clear it when space runs low."},
};

}  // namespace magicshop::web
