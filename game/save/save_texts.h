#pragma once
// What the save and load buttons say to the player.
#include <string_view>

namespace magicshop {

inline constexpr std::string_view kSaveQuestion = "保存しますか？";
inline constexpr std::string_view kSaveCaption = "SAVE";
inline constexpr std::string_view kLoadQuestion = "読み込みますか？";
inline constexpr std::string_view kLoadCaption = "LOAD";

// Shown when writing the slot failed: the old save, if any, is still there.
inline constexpr std::string_view kSaveFailedMessage = "保存できませんでした。ゲームは保存されていません。";
// Shown when the slot exists but cannot be used: nothing of it was loaded.
inline constexpr std::string_view kSaveDamagedMessage = "セーブデータが壊れているため、読み込めませんでした。";

}  // namespace magicshop
