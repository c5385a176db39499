#pragma once
// A customer's visit at the counter: when it can be answered and how it ends.
#include "game/core/modes.h"
#include "game/form/form1.h"

namespace magicshop {

// A customer stands at the counter with a request to answer: Scene 1, and not
// the pause of a customer who found the shelf empty and asked for nothing.
bool CustomerAwaitsAnswer(const TForm1& form);

// The goods a sale would hand over are on the shelf: the quest item at
// QuestShelfIndex for the quest customer, otherwise the line at WantedIndex
// (and at least one piece for a bulk buyer).
bool WantedGoodsOnShelf(const TForm1& form);

// "売る" acts: a customer awaits an answer, has asked for something (a failed
// bell stops the arrival before the request) and the goods are there.
bool CustomerCanBeSoldTo(const TForm1& form);

// The five special-customer flags go down together when a visit ends without
// a request being answered (an empty shelf, a walk-out).
void ClearSpecialCustomerFlags(GameState& state);

// The visit ends: the last words stay for one pause, then the heartbeat shows
// the empty shop.
void EndVisit(TForm1& form);

// The four "go out" buttons: usable only while nobody is at the counter.
void SetExpeditionButtons(TForm1& form, bool enabled);

}  // namespace magicshop
