#include "frontends/qt/window/game_font.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>

namespace magicshop::qt {

namespace {

constexpr char kResource[] = ":/fonts/game-font.ttf";

QString Register() {
#ifdef MAGICSHOP_GAME_FONT_FAMILY
  const QResource resource(QString::fromLatin1(kResource));
  if (!resource.isValid()) return {};
  // Stored uncompressed, the font is read in place: no copy on the heap, and
  // only the pages of the characters drawn are ever touched.
  const QByteArray data = resource.compressionAlgorithm() == QResource::NoCompression
                              ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                        static_cast<qsizetype>(resource.size()))
                              : resource.uncompressedData();
  const int id = QFontDatabase::addApplicationFontFromData(data);
  if (id < 0) return {};
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  const QString family = QStringLiteral(MAGICSHOP_GAME_FONT_FAMILY);
  return families.contains(family) ? family : QString();
#else
  return {};
#endif
}

}  // namespace

QString GameFontFamily() {
  static const QString family = Register();
  return family;
}

}  // namespace magicshop::qt
