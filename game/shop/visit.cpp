/*
 * Decides whether the customer at the counter can be answered or sold to, and closes the visit.
 * The checks read the scene, timer interval, flags and shelf from the form. EndVisit changes scene
 * and interval, so the checks then fail.
 */
#include "game/shop/visit.h"

#include "game/shop/quest_table.h"
#include "game/shop/shelf.h"

namespace magicshop {

bool CustomerAwaitsAnswer(const TForm1& form) {
  if (form.State.Scene != kCustomerScene) return false;
  // Out of stock: the visit is only the pause before the heartbeat ends it.
  // BidPrice and WantedIndex still describe the previous customer then.
  return form.Timer1.Interval != kCounterPause && !form.ListBox1.Items.empty();
}

bool CustomerCanBeSoldTo(const TForm1& form) {
  return CustomerAwaitsAnswer(form) && form.CustomerHasAsked && WantedGoodsOnShelf(form);
}

bool WantedGoodsOnShelf(const TForm1& form) {
  const GameState& s = form.State;
  if (s.QuestCustomer == 1) {
    // An ended chain passes, so the sale can still clear QuestCustomer and end the visit, with no
    // item deleted.
    return QuestStageAt(s.QuestStage) == nullptr || HasLine(form.ListBox1, s.QuestShelfIndex);
  }
  // With a count of 0 a bulk sale would take the payment and hand over nothing.
  if (s.BulkFlag == 1 && s.WantedCount < 1) return false;
  return HasLine(form.ListBox1, s.WantedIndex);
}

void ClearSpecialCustomerFlags(GameState& state) {
  for (std::int32_t GameState::*flag : {&GameState::StudentFlag, &GameState::BigEaterFlag, &GameState::PassFlag,
                                        &GameState::BulkFlag, &GameState::JokeFlag}) {
    state.*flag = 0;
  }
}

void EndVisit(TForm1& form) {
  form.Timer1.Interval = kCounterPause;
  form.State.Scene = kShopScene;
  form.CustomerHasAsked = false;
}

[[gnu::hot]] void SetExpeditionButtons(TForm1& form, bool enabled) {
  for (TButton* button : {&form.Button4, &form.Button7, &form.Button8, &form.Button9}) button->Enabled = enabled;
}

}  // namespace magicshop
