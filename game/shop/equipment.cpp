// Equipping the bodyguard from the shelf by a double-click.
#include <algorithm>
#include <string>

#include "game/shop/shelf.h"
#include "game/form/form1.h"

namespace magicshop {

namespace {

// The new piece goes into the label; the piece it replaces goes back to the
// end of the shelf, so the selected line's index still holds.
void Equip(TForm1& form, TLabel& carried, int line) {
  const std::string piece = form.ListBox1.Items[static_cast<std::size_t>(line)];
  if (!carried.Caption.empty()) form.ListBox1.Items.push_back(carried.Caption);
  carried.Caption = piece;
  DeleteLine(form.ListBox1, line);
}

}  // namespace

void TForm1::ListBox1DblClick() {
  GameState& s = State;
  // A double-click below the last line selects nothing.
  const int line = SelectedLine(ListBox1);
  if (line < 0) return;
  // With a customer at the counter nothing changes hands, and a bonus always
  // belongs to the piece the bodyguard carries.
  if (s.Scene == kCustomerScene) return;

  const std::string& name = ListBox1.Items[static_cast<std::size_t>(line)];
  std::int32_t attack = 0;
  std::int32_t defense = 0;
  const std::size_t slots = std::min(ListBox3.Items.size(), s.ItemName.size());
  for (std::size_t k = 0; k < slots; ++k) {
    if (s.ItemName[k] != name) continue;
    attack = s.ItemAttack[k];
    defense = s.ItemDefense[k];
  }

  if (attack >= 1) s.WeaponBonus = attack;
  if (defense >= 1) s.ArmorBonus = defense;
  if (attack != 0) Equip(*this, Label15, line);
  if (defense != 0 && HasLine(ListBox1, line)) Equip(*this, Label16, line);
}

}  // namespace magicshop
