#pragma once
// The game's own icon (the shop's sign the generator draws, in every size it
// draws), built into the program for title bars, task bars and switchers.
#include <QIcon>

namespace magicshop::qt {

// Empty when the build had no generated icon to build in.
QIcon GameIcon();

}  // namespace magicshop::qt
