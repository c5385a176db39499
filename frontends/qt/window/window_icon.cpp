/*
 * Gathers the PNG files under the :/icons resource folder into one icon.
 */
#include "frontends/qt/window/window_icon.h"

#include <QDir>

namespace magicshop::qt {

QIcon GameIcon() {
  QIcon icon;
  for (const QString& file : QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.png")})) {
    icon.addFile(QStringLiteral(":/icons/") + file);
  }
  return icon;
}

}  // namespace magicshop::qt
