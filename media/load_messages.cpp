/*
 * Builds the sentence the player reads after a failed load: the asset picks a table, the fault
 * indexes it, and the file's name and any reason are appended.
 */
#include "media/load_messages.h"

#include <array>
#include <string_view>

namespace magicshop::media {

namespace {

// By LoadFault, in its order.
constexpr std::array<std::string_view, 5> kPictureTexts = {
    "画像を開けませんでした: ",
    "画像ファイルではありません: ",
    "画像が大きすぎます: ",
    "画像を読み取れませんでした: ",
    "画像を読み取れませんでした: ",
};
constexpr std::array<std::string_view, 5> kBellTexts = {
    "ドアベルの音を開けませんでした: ",
    "ドアベルの音がファイルではありません: ",
    "ドアベルの音が大きすぎます: ",
    "ドアベルの音を読み取れませんでした: ",
    "ドアベルの音が MIDI ファイルではありません: ",
};

}  // namespace

LoadFault LoadFaultOf(files::ReadFault fault) {
  switch (fault) {
    case files::ReadFault::CannotOpen: return LoadFault::CannotOpen;
    case files::ReadFault::NotAFile: return LoadFault::NotAFile;
    case files::ReadFault::TooLarge: return LoadFault::TooLarge;
    case files::ReadFault::Unreadable: break;
  }
  // Outside the switch, so a value matching no case also ends up as Unreadable.
  return LoadFault::Unreadable;
}

std::string LoadFailureMessage(Asset asset, LoadFault fault, const std::string& shown_name, const std::string& reason) {
  const auto& texts = asset == Asset::Picture ? kPictureTexts : kBellTexts;
  // The index is unchecked: a fault added to the enum needs a row at the same position in both
  // tables.
  std::string message = std::string(texts[static_cast<std::size_t>(fault)]) + shown_name;
  if (!reason.empty()) message += "（" + reason + "）";
  return message;
}

std::string NameInGameFolder(const std::string& path, const std::string& game_folder) {
  std::string_view folder = game_folder;
  while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
  if (folder.empty()) return path;
  // Folder plus its slash, which "/" already includes. Folder "/g/" is trimmed to "/g", cut is 3,
  // and "/g/img/a.jpg" gives "img/a.jpg".
  const std::size_t cut = folder == "/" ? 1 : folder.size() + 1;
  // The slash test keeps "/game2/a.jpg" from counting as inside "/game".
  if (path.size() <= cut || path.compare(0, folder.size(), folder) != 0 || path[cut - 1] != '/') return path;
  return path.substr(cut);
}

}  // namespace magicshop::media
