#include "frontends/qt/window/game_font.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <array>
#include <optional>

#include "view/fonts.h"

#ifndef MAGICSHOP_GAME_FONT_FAMILY
#define MAGICSHOP_GAME_FONT_FAMILY ""
#endif
#ifndef MAGICSHOP_CHINESE_FONT_FAMILY
#define MAGICSHOP_CHINESE_FONT_FAMILY ""
#endif

namespace magicshop::qt {

namespace {

constexpr std::array<BuiltInFont, 2> kFonts = {{
    {view::kShippedFamily, ":/fonts/game-font.ttf", MAGICSHOP_GAME_FONT_FAMILY},
    {view::kShippedChineseFamily, ":/fonts/game-font-zh_CN.otf", MAGICSHOP_CHINESE_FONT_FAMILY},
}};

QString Register(const BuiltInFont& font) {
  const QString family = QString::fromUtf8(font.family);
  if (family.isEmpty()) return {};
  const QResource resource(QString::fromLatin1(font.resource));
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
  return families.contains(family) ? family : QString();
}

}  // namespace

std::span<const BuiltInFont> BuiltInFonts() { return kFonts; }

QString GameFontFamily(std::string_view shipped) {
  // Each is registered when a language first draws in it: a Japanese game
  // never reads the Chinese cut.
  static std::array<std::optional<QString>, kFonts.size()> registered;
  for (std::size_t i = 0; i < kFonts.size(); ++i) {
    if (kFonts[i].shipped != shipped) continue;
    if (!registered[i]) registered[i] = Register(kFonts[i]);
    return *registered[i];
  }
  return {};
}

}  // namespace magicshop::qt
