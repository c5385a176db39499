/*
 * Holds the quest chain as fixed rows, looked up by the stage number that selling and refusing
 * advance.
 */
#include "game/shop/quest_table.h"

namespace magicshop {

// A row's last number is the stage after a refusal; a sale adds 1 instead, so from stage 5 a sale
// gives 6 and a refusal 7.
const std::array<QuestStage, 6> kQuestChain = {{
    {"白キノコ", "白キノコを譲ってほしいのだが・・礼はするよ。",
     "用心棒に剣術を教えとくよ。", 20, 0, 0, false,
     "残念。又来るよ。", 8, 0, 1},
    {"ユニコーンの角", "強い悪魔を倒す為にユニコーンの角が必要なんだ！",
     "有難う！この店の宣伝しとくよ。", 0, 8, 0, false,
     "みんな怖がって外出しなくなるよ。", 50, 0, 2},
    {"守りの札", "お！守りの札！！譲ってくれないか？",
     "有難う！気前が良いね！", 0, 0, 0, false,
     "ごめん。勝手言ったお詫びに、500あげる。", 0, 500, 3},
    {"武者鎧", "なぜ！？武者鎧が・・すまないが譲ってくれないか？",
     "後で用心棒を強くしとくよ。", 40, 0, 0, false,
     "もしかして、奴が復活したのか・・", 50, 0, 4},
    {"小人の笛", "姫の病気を治す為に小人の笛を譲ってくれないか？",
     "用心棒に奥義を伝授しとくよ。", 60, 0, 200, false,
     "もう、姫は助からないな・・", 50, 0, 5},
    {"竜神の剣", "竜神の剣！よし、魔道の遺跡の場所と交換しないか？",
     "はい、遺跡の場所。", 0, 0, 0, true,
     "もう、エンディングは見れません。", 0, 0, 7},
}};

const QuestStage* QuestStageAt(std::int32_t stage) {
  if (stage < 0 || stage >= static_cast<std::int32_t>(kQuestChain.size())) return nullptr;
  return &kQuestChain[static_cast<std::size_t>(stage)];
}

}  // namespace magicshop
