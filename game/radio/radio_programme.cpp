/*
 * Supplies the text of the radio lines as tables fixed at compile time: three word lists and the
 * templates that say where a drawn word goes. A template mixes fixed text with markers for the
 * subject, state and action; the broadcast walks its pieces in order and puts the drawn words in
 * place of the markers. The broadcast picks entries by remainder with the header's counts, so
 * those counts and the tables must change together.
 */
#include "game/radio/radio_programme.h"

namespace magicshop {

namespace {

// Keeps a view, not a copy, so the text must outlive the table; string literals do.
constexpr RadioPiece Text(std::string_view text) { return RadioPiece{RadioSlot::Text, text}; }
// A marker with no text of its own. One subject is drawn per broadcast, so a template using this
// twice would repeat the same word.
constexpr RadioPiece kSubject{RadioSlot::Subject, {}};
// Template 8 with state 0, subject 0 and action 5 gives "楽しい僕は行く。". It uses all five pieces a
// template can hold; shorter ones are filled up with None pieces, which add nothing.
constexpr RadioPiece kState{RadioSlot::State, {}};
constexpr RadioPiece kAction{RadioSlot::Action, {}};

// One word too many stops the build, but one too few compiles and leaves an empty view at the end,
// and a line that draws it has a gap.
constexpr std::array<std::string_view, kSubjectWords> kSubjects = {
    "僕", "あんた", "友達", "両親", "恋人", "隣の人", "校長先生", "すし屋の大将",
    "学校の先生", "看護婦さん", "おっさん", "大工さん", "親父", "和尚さん",
    "コンビニの店員", "店長", "部長", "社長", "隣の奥さん", "少女",
};

// These words stand before a noun in template 8 and close a clause in template 2, so a new one has
// to read well in both places.
constexpr std::array<std::string_view, kStateWords> kStates = {
    "楽しい", "悲しい", "怒ってる", "死んでいる", "恋している", "冷たい", "暖かい",
    "同じ", "すごい", "素晴らしい", "遅い", "早い", "物々しい", "騒々しい",
    "紛らわしい", "愚かしい", "輝いている", "困っている", "戸惑っている", "襲っている",
};

// Twice as long as the other lists, so its draw is taken modulo 40: a draw of 45 picks entry 5,
// "行く".
constexpr std::array<std::string_view, kActionWords> kActions = {
    "みたい", "食べたい", "ほしい", "やる", "遊ぶ", "行く", "来る", "走る",
    "飛ぶ", "騒ぐ", "寝る", "痛い", "困る", "笑える", "進む", "止まる",
    "かゆい", "臭う", "臭い", "立ち止まる", "戦う", "戸惑う", "持ってる", "寂しい",
    "隠れる", "叫ぶ", "起きる", "考える", "泳ぐ", "滑る", "働く", "落ちる",
    "こける", "叩かれる", "怒られる", "殺される", "帰る", "癒される", "見つかる",
    "ボケる",
};

// The line's pieces in order, then the change to Reputation. News of monsters
// in town or of the hero attacked costs the shop; lower Reputation is better.
constexpr std::array<RadioTemplate, kTemplates> kTemplateTable = {{
    {{kSubject, Text("は"), kAction, Text("。")}, 0},  // 0
    {{kSubject, Text("、"), kState, Text("？")}, 0},  // 1
    {{kSubject, Text("は"), kState, Text("ぞ！")}, 0},  // 2
    {{Text("そして、"), kSubject, Text("は"), kAction, Text("。")}, 0},  // 3
    {{Text("なんか、"), kAction, Text("。")}, 0},  // 4
    {{Text("明日は"), kAction, Text("。")}, 0},  // 5
    {{Text("その時、"), kSubject, Text("は"), kState, Text("と思った。")}, 0},  // 6
    {{Text("例えば、"), kAction, Text("みたいな・・・")}, 0},  // 7
    {{kState, kSubject, Text("は"), kAction, Text("。")}, 0},  // 8
    {{kSubject, Text("はトイレで"), kAction, Text("。")}, 0},  // 9
    {{Text("話は変わって")}, 0},  // 10
    {{Text("それから、月日は経ち・・・")}, 0},  // 11
    {{Text("ＣＭ：ゴキブリには「ゴキブリ来い来い」")}, 0},  // 12
    {{Text("ＣＭ：家の事なら「シロアリ工務店」")}, 0},  // 13
    {{Text("ＣＭ：糸付き携帯電話「ｉドーモ」")}, 0},  // 14
    {{Text("つづく")}, 0},  // 15
    {{kSubject, Text("は居酒屋で"), kAction, Text("。")}, 0},  // 16
    {{Text("また来週、さようなら。")}, 0},  // 17
    {{Text("「無意味な話の時間です」")}, 0},  // 18
    {{kSubject, Text("って、"), kState, Text("？")}, 0},  // 19
    {{kSubject, Text("も"), kAction, Text("。")}, 0},  // 20
    {{kSubject, Text("も"), kState, Text("？")}, 0},  // 21
    {{kSubject, Text("達は"), kState, Text("ぞ！")}, 0},  // 22
    {{Text("そして、"), kSubject, Text("も"), kAction, Text("。")}, 0},  // 23
    {{Text("時々、"), kAction, Text("。")}, 0},  // 24
    {{Text("昨日は"), kAction, Text("。")}, 0},  // 25
    {{Text("その時、"), kSubject, Text("が"), kState, Text("と言った。")}, 0},  // 26
    {{kSubject, Text("は屋根裏で"), kAction, Text("。")}, 0},  // 27
    {{kState, kSubject, Text("と"), kAction, Text("。")}, 0},  // 28
    {{kSubject, Text("はお風呂で"), kAction, Text("。")}, 0},  // 29
    {{Text("NEWS速報：ﾓﾝｽﾀｰが町に侵入しました。")}, 2},  // 30
    {{Text("NEWS速報：ﾓﾝｽﾀｰが去っていきました。")}, -1},  // 31
    {{Text("NEWS速報：勇者が多数のﾓﾝｽﾀｰを撃退した。")}, -1},  // 32
    {{Text("NEWS速報：勇者が多数のﾓﾝｽﾀｰに教われた。")}, 2},  // 33
    {{Text("あ！"), kSubject, Text("鼻毛出てる・・・")}, 0},  // 34
    {{Text("ﾚｰｽｶﾞｲﾄﾞ：ﾊﾞﾄﾙﾓﾝｽﾀｰ開催日　5日6日9日")}, 0},  // 35
    {{Text("ＣＭ：ｴﾛｴﾛｽﾐｽ来島決定！12日ﾁｹｯﾄ発売開始")}, 0},  // 36
    {{Text("誰だ！え！？"), kSubject, Text("？")}, 0},  // 37
    {{Text("おーい、"), kSubject, Text("から電話。")}, 0},  // 38
    {{Text("ふと、"), kSubject, Text("は昔のことを思い出した。")}, 0},  // 39
}};

}  // namespace

// Indexing the array checks nothing, so the caller must keep the index within 0 to 19.
const std::array<std::string_view, kSubjectWords>& SubjectWords() { return kSubjects; }
const std::array<std::string_view, kStateWords>& StateWords() { return kStates; }
const std::array<std::string_view, kActionWords>& ActionWords() { return kActions; }
// The falls in reputation are all by 1, and the broadcast relies on that: it only skips a fall
// when Reputation is already 1 or less. From 2, a change of -1 stops at 1, but -2 would reach 0,
// which must not happen to a divisor.
const std::array<RadioTemplate, kTemplates>& RadioTemplates() { return kTemplateTable; }

}  // namespace magicshop
