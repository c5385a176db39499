/*
 * Builds the table of hover texts for the window's controls and fills their placeholders with
 * amounts and grade letters. The table is made once, on the first call to Hints(), and each row
 * keeps its text and values apart, so that the unfilled text can still serve as a translation key.
 * HintOf() finds a control's row and joins the two through FillIn(). Placeholders are matched to
 * values by position alone, so a row's values must stand in the order its text uses them.
 */
#include "view/tooltips.h"

#include "game/expedition/places.h"
#include "game/shop/advertising.h"
#include "game/shop/heartbeat_tables.h"
#include "game/shop/supplier_table.h"

namespace magicshop::view {

namespace {

// A heading and the value beside it explain the same thing.
constexpr std::string_view kReputation =
    "店の評判です。%sが最高、%sが最低。売ると上がり、断ったり待たせたりすると下がります。"
    "評判が良いほどお客さんがよく来ます。";
// Has no placeholder, so the rows that use it pass an empty value list.
constexpr std::string_view kTaxDay =
    "納税までの残りです。時間とともに減り、0になると、この期間の利益（売上－仕入他）にかかる所得税が"
    "所持金から引かれます。税額は「所得税」に出ています。";

std::string Amount(std::int32_t value) { return std::to_string(value); }

// Setting out costs the fee; a lost battle there costs as much again.
std::vector<std::string> PlaceFees(PlaceIndex place) {
  // The same fee twice, because FillIn uses up one value for each "%d" and these texts have two.
  return {Amount(Places()[place].fee), Amount(Places()[place].fee)};
}

std::vector<Hint> MakeHints() {
  // Relies on kGradeLetters running from the best grade to the worst.
  const std::string best(kGradeLetters.front());
  const std::string worst(kGradeLetters.back());
  return {
      {"Button2", "お客さんの言い値で品物を売ります。値切られることもあります。売れると店の評判が上がります。", {}},
      {"Button3", "売らずに断ります。お願いされることもあります。お客さんが帰ると店の評判が下がります。", {}},
      {"Button5", "%dGで店を宣伝し、評判を上げます。評判が%sのときは使えません。",
       {Amount(kAdvertisingFee), best}},
      {"Button6", "探索を1歩進めます。品物が見つかることも、魔物に出会って戦いになることもあります。", {}},
      {"Button4",
       "用心棒を森へ探索に行かせます。用心棒代%dG。戦いに負けると治療代%dGもかかります。"
       "お客さんがいる間は行けません。",
       PlaceFees(kForest)},
      {"Button7",
       "用心棒を山へ探索に行かせます。用心棒代%dG。戦いに負けると治療代%dGもかかります。"
       "お客さんがいる間は行けません。",
       PlaceFees(kMountain)},
      {"Button8",
       "用心棒を川へ探索に行かせます。用心棒代%dG。戦いに負けると治療代%dGもかかります。"
       "お客さんがいる間は行けません。",
       PlaceFees(kRiver)},
      {"Button9",
       "用心棒を遺跡へ探索に行かせます。用心棒代%dG。戦いに負けると治療代%dGもかかります。"
       "お客さんがいる間は行けません。",
       PlaceFees(kRuins)},
      {"Button10", "ゲームをセーブします。タイトル画面の「途中からスタート」で続きから遊べます。", {}},
      {"Button11", "ゲームを終了します。セーブはしないので、先に「save」を押してください。", {}},
      {"Button12", "新しいゲームを始めます。", {}},
      {"Button13", "セーブしたところから続けます。", {}},
      {"Button1", "仕入れ商品で選んだ品物を1つ、＠の値段で仕入れて陳列商品に並べます。お金が足りないと仕入れられません。",
       {}},
      {"RadioButton1", "薬草農園の品物を仕入れ商品に出します。契約はいりません。", {}},
      {"RadioButton2",
       "武器の仕入れ先です。初めて選ぶときに取引契約料%dGがかかります。お金が足りないと契約できません。"
       "払ったら、もう一度選ぶと品物が出ます。",
       {Amount(kSuppliers[1].fee)}},
      {"RadioButton3",
       "防具の仕入れ先です。初めて選ぶときに取引契約料%dGがかかり、上の仕入れ先とも取引できるようになります。"
       "お金が足りないと契約できません。払ったら、もう一度選ぶと品物が出ます。",
       {Amount(kSuppliers[2].fee)}},
      {"RadioButton4",
       "首飾りの仕入れ先です。初めて選ぶときに取引契約料%dGがかかり、上の仕入れ先とも取引できるようになります。"
       "お金が足りないと契約できません。払ったら、もう一度選ぶと品物が出ます。",
       {Amount(kSuppliers[3].fee)}},
      {"ListBox1",
       "陳列商品です。武器や防具の行をダブルクリックするか、選んでEnterキーを押すと、用心棒に装備させます"
       "（お客さんがいる間はできません）。",
       {},
       "陳列商品です。武器や防具の行をダブルタップすると、用心棒に装備させます（お客さんがいる間はできません）。"},
      {"ListBox2", "仕入れ先の品物と、＠の後がその値段です。行を選んで「仕入れる」を押すと1つ仕入れます。", {}},
      {"Label6", kReputation, {best, worst}},
      {"Label7", kReputation, {best, worst}},
      {"Label29", kTaxDay, {}},
      {"Label28", kTaxDay, {}},
  };
}

}  // namespace

const std::vector<Hint>& Hints() {
  // Later calls return this same vector, so references to its rows stay valid while the program
  // runs.
  static const std::vector<Hint> hints = MakeHints();
  return hints;
}

std::string FillIn(std::string_view text, const std::vector<std::string>& values) {
  std::string filled;
  std::size_t next = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Going byte by byte is fine in UTF-8, where no byte of a multi-byte character equals '%'. A
    // '%' at the very end is plain text.
    const bool placeholder = text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 'd' || text[i + 1] == 's');
    // With "%dG, %s" and the single value "30" the result is "30G, %s". Values put in are not
    // scanned again, and surplus ones are ignored.
    if (placeholder && next < values.size()) {
      filled += values[next++];
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

std::string HintOf(std::string_view control) {
  for (const Hint& hint : Hints()) {
    // Uses `text` only; a front end that wants the `touch` wording has to read the row from
    // Hints().
    if (hint.control == control) return FillIn(hint.text, hint.values);
  }
  return {};
}

}  // namespace magicshop::view
