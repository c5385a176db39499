// The battle tick: one strike or one settling per heartbeat tick while the
// timer is in battle mode.
#include "game/core/word_math.h"
#include "game/expedition/expedition_controls.h"
#include "game/expedition/hit_point_bar.h"
#include "game/expedition/places.h"
#include "game/form/form1.h"

namespace magicshop {

namespace {

constexpr int kGuardRestTop = 200;
constexpr int kGuardStrikeTop = 160;
constexpr int kMonsterRestTop = 55;
constexpr int kMonsterStrikeTop = 95;

void Strike(TForm1& form) {
  GameState& s = form.State;
  s.BattlePhase = 1;
  form.Reseed();
  if (form.RandomDraw() % 2 == 0) {
    form.Image2.Top = kGuardStrikeTop;
    form.Image3.Top = kMonsterRestTop;
    s.MonsterHp = WrapSub(WrapSub(s.MonsterHp, s.GuardAttack), s.WeaponBonus);
  } else {
    form.Image2.Top = kGuardRestTop;
    form.Image3.Top = kMonsterStrikeTop;
    // No lower bound on the damage: armour stronger than the monster heals.
    s.GuardHp = WrapAdd(WrapSub(s.GuardHp, s.MonsterAttack), s.ArmorBonus);
  }
}

void EndBattle(TForm1& form) {
  form.Panel3.Width = 0;
  form.Button6.Enabled = true;
  form.Timer1.Interval = kNormalBeat;
}

void LoseBattle(TForm1& form) {
  GameState& s = form.State;
  EndBattle(form);
  SetCounterOpen(form, true);
  form.Button6.Width = 0;
  form.ShowPicture(form.Image1, std::string(kShopPicture));
  form.Label8.Caption.clear();
  s.ExploreLeft = 0;
  // The treatment is paid whatever the purse holds.
  if (const Place* place = PlaceOfScene(s.Scene)) {
    s.Money = WrapSub(s.Money, place->fee);
    form.Label3.Caption = place->treatmentMessage;
  }
  s.Scene = kShopScene;
}

void Settle(TForm1& form) {
  GameState& s = form.State;
  s.BattlePhase = 0;
  form.Image2.Top = kGuardRestTop;
  form.Image3.Top = kMonsterRestTop;
  if (s.MonsterHp <= 0) {
    EndBattle(form);
    s.GuardWins = WrapAdd(s.GuardWins, 1);
  }
  if (s.GuardHp <= 0) LoseBattle(form);
}

void UpdateBars(TForm1& form) {
  const GameState& s = form.State;
  form.ProgressBar1.Position = HitPointBarPosition(s.GuardHp, s.GuardMaxHp);
  form.ProgressBar2.Position = HitPointBarPosition(s.MonsterHp, s.MonsterMaxHp);
}

}  // namespace

void TForm1::BattleTick() {
  // Any phase but 0 settles, so a battle can never stall.
  if (State.BattlePhase == 0) {
    Strike(*this);
  } else {
    Settle(*this);
  }
  UpdateBars(*this);
}

}  // namespace magicshop
