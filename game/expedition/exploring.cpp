// "探索": one exploration step at the place of the current expedition.
#include "game/core/word_math.h"
#include "game/expedition/expedition_controls.h"
#include "game/expedition/exploring_grounds.h"
#include "game/expedition/find_candidates.h"
#include "game/form/form1.h"

namespace magicshop {

namespace {

// Uses up one exploration; every step faces a fresh monster.
void BeginStep(TForm1& form, std::int32_t monster_hp) {
  GameState& s = form.State;
  s.MonsterHp = monster_hp;
  s.MonsterMaxHp = monster_hp;
  s.ExploreLeft = WrapSub(s.ExploreLeft, 1);
  form.Label8.Caption = ExplorationsLeftCaption(s.ExploreLeft);
}

void MeetMonster(TForm1& form, std::string_view picture) {
  form.Panel3.Width = kBattlePanelWidth;
  form.Button6.Enabled = false;
  form.Timer1.Interval = kBattleBeat;
  form.ShowPicture(form.Image3, std::string(picture));
}

void Find(TForm1& form, const ExploringGround& ground) {
  GameState& s = form.State;
  if (form.RandomDraw() % 5 != 1) {
    form.Label3.Caption = kNothingFound;
    return;
  }
  const FindCandidates candidates = BuildFindCandidates(s, form.ListBox3.Items.size(), ground.findRank);
  // The herbs make the list non-empty with the game's catalogue; an emptied
  // catalogue finds nothing rather than dividing by zero.
  if (candidates.count == 0) {
    form.Label3.Caption = kNothingFound;
    return;
  }
  const auto k = static_cast<std::size_t>(form.RandomDraw()) % candidates.count;
  const std::string& name = s.ItemName[static_cast<std::size_t>(candidates.slots[k])];
  form.ListBox1.Items.push_back(name);
  form.Label3.Caption = name + std::string(kFoundSuffix);
}

void ExploreGround(TForm1& form, const ExploringGround& ground) {
  GameState& s = form.State;
  BeginStep(form, ground.monsterHp);
  form.Reseed();
  const std::int32_t view = form.RandomDraw() % ground.sceneryViews;
  form.ShowPicture(form.Image1, SceneryPicture(ground, view));
  Find(form, ground);
  // The last step never meets a monster.
  if (s.ExploreLeft > 0) {
    if (form.RandomDraw() % 4 == 1) {
      MeetMonster(form, ground.monsters[static_cast<std::size_t>(form.RandomDraw() % 3)]);
    }
  }
  if (s.ExploreLeft <= 0) {
    SetCounterOpen(form, true);
    form.Button6.Width = 0;
    s.Scene = kShopScene;
    form.ShowPicture(form.Image1, std::string(kShopPicture));
    form.Label8.Caption.clear();
  }
}

void ExploreRuins(TForm1& form) {
  GameState& s = form.State;
  BeginStep(form, kRuinsMonsterHp);
  // The two views alternate; the toggle carries over to the next ruins expedition.
  if (s.RuinsToggle == 0) {
    form.ShowPicture(form.Image1, std::string(kRuinsPictures[0]));
    s.RuinsToggle = 1;
  } else {
    form.ShowPicture(form.Image1, std::string(kRuinsPictures[1]));
    s.RuinsToggle = 0;
  }
  if (s.ExploreLeft > 0) {
    // No reseed here: the generator goes on from its last use.
    if (form.RandomDraw() % 4 == 1) MeetMonster(form, kRuinsMonster);
  }
  if (s.ExploreLeft <= 0) {
    form.Button6.Width = 0;
    s.Scene = kFinaleScene;
    form.ShowPicture(form.Image1, std::string(kRuinsEndPicture));
    form.Label8.Caption.clear();
    form.Timer1.Interval = kEndingBeat;
  }
}

}  // namespace

void TForm1::Button6Click() {
  if (State.Scene == kRuinsScene) {
    ExploreRuins(*this);
  } else if (const ExploringGround* ground = GroundOfScene(State.Scene)) {
    ExploreGround(*this, *ground);
  }
}

}  // namespace magicshop
