#pragma once
// A desktop's words at start, before the window exists: why the game cannot
// play where it was started. Any desktop front end says them; they are
// translated as the window's texts are, and the folders they name follow on
// lines of their own.
namespace magicshop::view {

inline constexpr const char* kStartTitle = "ルピナート";
inline constexpr const char* kFolderBusy = "このフォルダーではすでにゲームが動いています。";
inline constexpr const char* kNoPictures = "ゲームの画像が見つかりません。次の場所を探しました。";
inline constexpr const char* kNoHome =
    "ゲームのフォルダーが決まりません（XDG_DATA_HOME と HOME のどちらも絶対パスではありません）。"
    "--dir でフォルダーを指定してください。";
inline constexpr const char* kInstallFolder = "ゲームの画像がインストールされたフォルダーではプレイできません。";
inline constexpr const char* kCannotPrepare = "ゲームのフォルダーを用意できません。";

inline constexpr const char* kStartTexts[] = {kStartTitle,    kFolderBusy,   kNoPictures,
                                              kNoHome,        kInstallFolder, kCannotPrepare};

}  // namespace magicshop::view
