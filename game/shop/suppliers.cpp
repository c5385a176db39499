// Suppliers: choosing one, its contract, and buying a piece for the shelf.
#include <string>
#include <vector>

#include "game/core/word_math.h"
#include "game/shop/shelf.h"
#include "game/shop/supplier_table.h"
#include "game/form/form1.h"

namespace magicshop {

namespace {

// ListBox2 shows the supplier's five lines; the selected row number stays.
void ShowGoods(TForm1& form, const Supplier& supplier) {
  TrackedLines& lines = form.ListBox2.Items;
  for (std::size_t row = 0; row < supplier.goods.size(); ++row) {
    const std::string line(supplier.goods[row].line);
    if (row < lines.size()) {
      lines.Set(row, line);
    } else {
      lines.push_back(line);
    }
  }
  SelectedLine(form.ListBox2);
}

// A contract supplier opens at its level of the contract ladder. Otherwise it
// asks its fee; paid or not, the choice is undone and the list emptied, and the
// player picks the supplier again to see the goods.
void ChooseContractSupplier(TForm1& form, const Supplier& supplier) {
  GameState& s = form.State;
  if (s.Contracts >= supplier.level) {
    ShowGoods(form, supplier);
    return;
  }
  const bool yes = form.Host().AskYesNo(std::string(supplier.feeQuestion), std::string(kContractCaption));
  // Money is read after the answer: the heartbeat ran while the box was open.
  if (yes && s.Money >= supplier.fee) {
    s.Contracts = supplier.level;
    s.Money = WrapSub(s.Money, supplier.fee);
    s.Costs = WrapAdd(s.Costs, supplier.fee);
  }
  (form.*supplier.button).Checked = false;
  form.ListBox2.Items.clear();
  form.ListBox2.ItemIndex = -1;
}

}  // namespace

void TForm1::RadioButton1Click() { ShowGoods(*this, kSuppliers[0]); }
void TForm1::RadioButton2Click() { ChooseContractSupplier(*this, kSuppliers[1]); }
void TForm1::RadioButton3Click() { ChooseContractSupplier(*this, kSuppliers[2]); }
void TForm1::RadioButton4Click() { ChooseContractSupplier(*this, kSuppliers[3]); }

// "仕入れる": one piece of the selected row of the checked supplier.
void TForm1::Button1Click() {
  GameState& s = State;
  const int row = SelectedLine(ListBox2);
  for (const Supplier& supplier : kSuppliers) {
    if (!(this->*supplier.button).Checked || row < 0 || static_cast<std::size_t>(row) >= supplier.goods.size()) {
      continue;
    }
    const SupplierGoods& goods = supplier.goods[static_cast<std::size_t>(row)];
    if (s.Money < goods.price) continue;
    ListBox1.Items.emplace_back(goods.shelfName);
    s.Money = WrapSub(s.Money, goods.price);
    s.Costs = WrapAdd(s.Costs, goods.price);
  }
}

}  // namespace magicshop
