#pragma once
// What the player reads when a picture or the bell cannot be loaded. Every
// front end throws these same texts, so one table holds the wordings.
#include <string>

#include "files/regular_file.h"

namespace magicshop::media {

enum class Asset { Picture, Bell };

enum class LoadFault {
  CannotOpen,  // missing, or no permission
  NotAFile,    // a folder, a pipe, a device
  TooLarge,    // over the size the game accepts
  Unreadable,  // reading failed, or the decoder gave up (the reason says why)
  WrongKind,   // readable, but not the kind of file expected
};

// What a failed read of a file tells the player.
LoadFault LoadFaultOf(files::ReadFault fault);

// The reason given for a picture file that holds no bytes at all.
inline constexpr const char* kEmptyFileReason = "空のファイル";

// The message for a failed load of `shown_name`, with the reason in brackets
// when there is one.
std::string LoadFailureMessage(Asset asset, LoadFault fault, const std::string& shown_name,
                               const std::string& reason = {});

// `path` as the player knows it: relative to the game's folder when it lies in
// it, otherwise the path itself.
std::string NameInGameFolder(const std::string& path, const std::string& game_folder);

}  // namespace magicshop::media
