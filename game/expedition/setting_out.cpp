// The four travel buttons: one rule over the place table.
#include "game/core/word_math.h"
#include "game/expedition/expedition_controls.h"
#include "game/expedition/places.h"
#include "game/form/form1.h"

namespace magicshop {

namespace {

void SetOut(TForm1& form, const Place& place) {
  GameState& s = form.State;
  // The bodyguard is healed and the bars filled even if the player then
  // declines or cannot pay.
  s.GuardHp = s.GuardMaxHp;
  s.MonsterAttack = place.monsterAttack;
  form.ProgressBar1.Position = 100;
  form.ProgressBar2.Position = 100;

  if (!form.Host().AskYesNo(std::string(place.question), std::string(place.caption))) return;
  // Ticks run while the question is open: money and scene are read only now.
  if (s.Money < place.fee) return;
  s.Money = WrapSub(s.Money, place.fee);
  s.Costs = WrapAdd(s.Costs, place.costsAddition);

  SetCounterOpen(form, false);
  form.Button6.Width = kExploreButtonWidth;
  s.ExploreLeft = place.explorations;
  form.Label8.Caption = ExplorationsLeftCaption(s.ExploreLeft);
  // A customer who came in meanwhile walks out before the place's scene is
  // set, so the walk-out cannot cancel the expedition.
  if (s.Scene == kCustomerScene) form.CustomerWalksOut();
  form.ShowPicture(form.Image1, std::string(place.picture));
  s.Scene = place.scene;
}

}  // namespace

void TForm1::Button4Click() { SetOut(*this, Places()[kForest]); }
void TForm1::Button7Click() { SetOut(*this, Places()[kMountain]); }
void TForm1::Button8Click() { SetOut(*this, Places()[kRiver]); }
void TForm1::Button9Click() { SetOut(*this, Places()[kRuins]); }

}  // namespace magicshop
