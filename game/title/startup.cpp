// The window's creation handler and the title screen's buttons.
#include "game/core/catalogue.h"
#include "game/form/form1.h"

namespace magicshop {

void TForm1::FormCreate() {
  const auto lines = ListBox3.Items.size() < static_cast<std::size_t>(kCatalogueSlots)
                         ? ListBox3.Items.size()
                         : static_cast<std::size_t>(kCatalogueSlots);
  for (std::size_t i = 0; i < lines; ++i) {
    const CatalogueEntry entry = ParseCatalogueLine(ListBox3.Items[i]);
    State.ItemPrice[i] = entry.price;
    State.ItemAttack[i] = entry.attack;
    State.ItemDefense[i] = entry.defense;
    State.ItemRank[i] = entry.rank;
    State.ItemName[i] = entry.name;
  }
  State.BaseDir = Host().CurrentDirectory();
}

// "終了": no question, nothing saved.
void TForm1::Button11Click() { Host().CloseWindow(); }

// "はじめからスタート": the new game plays on the record as it was created.
void TForm1::Button12Click() {
  Panel6.Width = 0;
  State.Scene = kShopScene;
}

}  // namespace magicshop
