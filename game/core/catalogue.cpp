/*
 * Holds the shop's goods as fixed text lines and turns such a line into a CatalogueEntry.
 * CatalogueLines hands out the table, and ParseCatalogueLine cuts a line at its separators with
 * Between and reads the numbers with DecimalValue. Nothing here reports a malformed line: a number
 * that cannot be read becomes 0.
 */
#include "game/core/catalogue.h"

#include <charconv>

namespace magicshop {

namespace {

// name,price=attack.defence-rank; the "." joins two integers, it is no decimal point.
constexpr std::array<std::string_view, kCatalogueLineCount> kCatalogueLines = {
    "傷回復草,9=0.0-11",
    "毒回復草,18=0.0-11",
    "マヒ回復草,27=0.0-11",
    "疲労回復草,36=0.0-11",
    "精神安定草,45=0.0-11",
    "ナイフ,50=1.0-0",
    "銅剣,100=3.0-0",
    "刀,150=5.0-0",
    "鋼の剣,200=7.0-0",
    "クリスタルソード,250=9.0-0",
    "ショートソード,55=2.0-1",
    "ロングソード,65=4.0-1",
    "ブロードソード,75=6.0-1",
    "ガルバーソード,85=8.0-1",
    "バスターソード,300=10.0-2",
    "ハンターソード,350=11.0-2",
    "地の剣,400=10.0-2",
    "光の剣,450=12.0-2",
    "炎の剣,500=14.0-2",
    "水の剣,600=16.0-2",
    "雷の剣,660=18.0-2",
    "影丸の剣,670=20.0-3",
    "鬼斬剣,680=23.0-3",
    "狼襲剣,690=26.0-3",
    "３代魔殺剣,700=29.0-3",
    "２代魔殺剣,750=33.0-3",
    "初代魔殺剣,800=36.0-3",
    "竜神の剣,820=40.0-3",
    "ライトアーマー,300=0.15-0",
    "フェアリーメイル,350=0.17-0",
    "ドワーフの鎧,400=0.19-0",
    "銀鎧,450=0.21-0",
    "クリスタルアーマー,500=0.25-0",
    "古い鎧,55=0.1-1",
    "錆びた鎧,65=0.2-1",
    "スモールアーマー,75=0.3-1",
    "革鎧,85=0.4-1",
    "鉄鎧,100=0.6-1",
    "銅鎧,150=0.8-1",
    "ドライブアーマー,200=0.10-2",
    "マザーアーマー,250=0.12-2",
    "チェインアーマー,280=0.14-2",
    "武者鎧,520=0.27-2",
    "精霊の鎧,400=0.29-3",
    "パワーメイル,450=0.31-3",
    "魔人の鎧,500=0.33-3",
    "メタルアーマー,550=0.34-3",
    "古代の鎧,600=0.35-3",
    "三日月の鎧,650=0.36-3",
    "鬼狂の鎧,700=0.37-3",
    "ドラゴンメイル,800=0.40-3",
    "水晶のネックレス,550=0.0-0",
    "ルビーのネックレス,600=0.0-0",
    "エメラルドのネックレス,650=0.0-0",
    "サファイヤのネックレス,700=0.0-0",
    "ダイヤのネックレス,750=0.0-0",
    "香木,55=0.0-1",
    "赤キノコ,65=0.0-1",
    "白キノコ,75=0.0-1",
    "大きな葉,85=0.0-1",
    "ユニコーンの角,95=0.0-1",
    "守りの札,320=0.0-2",
    "高価な壷,370=0.0-2",
    "不思議な石,420=0.0-2",
    "ドラゴン象,470=0.0-2",
    "ウロコ,620=0.0-3",
    "雷竜の歯,670=0.0-3",
    "水神の像,720=0.0-3",
    "小人の笛,770=0.0-3",
};

// Unsigned decimal digits; the lines are fixed, so anything else reads as 0.
std::int32_t DecimalValue(std::string_view text) noexcept {
  // from_chars leaves the value alone when it finds no digits or the number does not fit, so the 0
  // set here is the result. It stops at the first character that is no digit.
  std::int32_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The text strictly between two separator positions. A missing `from` gives an empty view; a
// missing `to`, or one before `from`, means up to the end of the line.
std::string_view Between(std::string_view line, std::size_t from, std::size_t to) noexcept {
  if (from == std::string_view::npos || from >= line.size()) return {};
  if (to == std::string_view::npos || to < from) to = line.size();
  return line.substr(from + 1, to - from - 1);
}

}  // namespace

// A reference to static data, valid for the whole run.
const std::array<std::string_view, kCatalogueLineCount>& CatalogueLines() { return kCatalogueLines; }

// "ドライブアーマー,200=0.10-2" gives price 200, attack 0, defence 10 and rank 2. The zero after the dot
// counts: "0.1" means defence 1, "0.10" defence 10.
CatalogueEntry ParseCatalogueLine(std::string_view line) {
  // Each separator is looked for from the start of the line, independently.
  const std::size_t comma = line.find(',');
  // The first match wins, so a name must not contain any of the four separators: a "-" in a name
  // would be taken for the one before the rank.
  const std::size_t equals = line.find('=');
  const std::size_t dot = line.find('.');
  const std::size_t dash = line.find('-');
  CatalogueEntry entry;
  // Without a comma the whole line becomes the name and the price reads as 0.
  entry.name = std::string(line.substr(0, comma));
  entry.price = DecimalValue(Between(line, comma, equals));
  entry.attack = DecimalValue(Between(line, equals, dot));
  entry.defense = DecimalValue(Between(line, dot, dash));
  entry.rank = DecimalValue(Between(line, dash, std::string_view::npos));
  return entry;
}

}  // namespace magicshop
