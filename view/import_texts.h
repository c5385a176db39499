#pragma once
// What an import asks during a game: the file would take the place of the
// save the player may still mean to load. Translated as the window's texts are.
namespace magicshop::view {

inline constexpr const char* kImportQuestion = "今のセーブデータを、このファイルで置き換えますか？";

}  // namespace magicshop::view
