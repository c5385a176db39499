#include "view/books.h"

#include <charconv>

#include "files/atomic_file.h"
#include "files/regular_file.h"
#include "game/core/modes.h"
#include "game/expedition/places.h"
#include "game/shop/supplier_table.h"

namespace magicshop::view {

namespace {

// Larger than any books kept (entries and periods are bounded); a bigger file
// is not ours.
constexpr std::size_t kLargestBooks = 1 << 20;

// The inputs whose handlers move Money, with the cause they are booked to;
// `place` and `supplier` say where for the travel and contract buttons.
struct MoneyInput {
  void (TForm1::*handler)();
  Cause cause;
  int place = -1;
  int supplier = -1;
};
const MoneyInput kMoneyInputs[] = {
    {&TForm1::Button2Click, Cause::Sale},
    {&TForm1::Button3Click, Cause::Refusal},
    {&TForm1::Button1Click, Cause::Purchase},
    {&TForm1::RadioButton2Click, Cause::Contract, -1, 1},
    {&TForm1::RadioButton3Click, Cause::Contract, -1, 2},
    {&TForm1::RadioButton4Click, Cause::Contract, -1, 3},
    {&TForm1::Button5Click, Cause::Advertising},
    {&TForm1::Button4Click, Cause::Expedition, kForest},
    {&TForm1::Button7Click, Cause::Expedition, kMountain},
    {&TForm1::Button8Click, Cause::Expedition, kRiver},
    {&TForm1::Button9Click, Cause::Expedition, kRuins},
};

const MoneyInput* MoneyInputOf(void (TForm1::*handler)()) {
  for (const MoneyInput& input : kMoneyInputs) {
    if (input.handler == handler) return &input;
  }
  return nullptr;
}

std::string LineAt(const TListBox& list, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.Items.size()) return {};
  return list.Items[static_cast<std::size_t>(index)];
}

std::string CheckedSupplier(const TForm1& form) {
  for (const Supplier& supplier : kSuppliers) {
    if ((form.*supplier.button).Checked) return (form.*supplier.button).Caption;
  }
  return {};
}

[[gnu::hot]] Books::Look LookAt(const TForm1& form, bool selling) {
  const GameState& s = form.State;
  Books::Look look;
  look.money = s.Money;
  look.sales = s.Sales;
  look.costs = s.Costs;
  look.taxCountdown = s.TaxCountdown;
  look.scene = s.Scene;
  look.interval = form.Timer1.Interval;
  look.questStage = s.QuestStage;
  look.contracts = s.Contracts;
  look.shelf = form.ListBox1.Items.size();
  look.bulk = s.BulkFlag;
  look.wantedCount = s.WantedCount;
  // Only a sale needs the line it takes, read before the line goes.
  if (selling) look.wanted = LineAt(form.ListBox1, s.QuestCustomer == 1 ? s.QuestShelfIndex : s.WantedIndex);
  return look;
}

// The tax taken on tax day is the one the window showed for that tick.
std::int64_t ShownTax(const TForm1& form) {
  const std::string& shown = form.Label27.Caption;
  std::int64_t tax = 0;
  std::from_chars(shown.data(), shown.data() + shown.size(), tax);
  return tax;
}

}  // namespace

[[gnu::hot]] void Books::Begin(const TForm1& form, void (TForm1::*handler)(), bool tick) {
  form_ = &form;
  if (!started_) {
    ledger_ = Ledger(form.State.Money);
    last_.money = form.State.Money;
    started_ = true;
  }
  if (!frames_.empty()) {
    // A tick inside a click: what the click did so far is booked first.
    const Look now = LookAt(form, false);
    Book(frames_.back(), last_, now, form);
  } else if (form.State.Money != last_.money) {
    // Changed outside any input (by a front end's own hand): booked, not lost.
    Entry entry;
    entry.cause = Cause::Other;
    entry.amount = form.State.Money - last_.money;
    ledger_.Record(std::move(entry));
  }
  frames_.push_back(Frame{handler, tick});
  if (tick) ledger_.Heartbeat();
  last_ = LookAt(form, handler == &TForm1::Button2Click);
}

[[gnu::hot]] void Books::End(const TForm1& form) {
  if (frames_.empty()) return;
  const Frame frame = frames_.back();
  frames_.pop_back();
  const bool resuming = !frames_.empty();
  if (read_ && !resuming) {
    // A load that took leaves the title; its books are those saved with it.
    if (form.Panel6.Width == 0) {
      Adopt(form, *read_);
    } else {
      Book(frame, last_, LookAt(form, false), form);
    }
    read_.reset();
  } else {
    Book(frame, last_, LookAt(form, false), form);
  }
  last_ = LookAt(form, resuming && frames_.back().handler == &TForm1::Button2Click);
}

[[gnu::hot]] void Books::Book(const Frame& frame, const Look& before, const Look& after, const TForm1& form) {
  std::int64_t left = after.money - before.money;
  if (frame.tick) {
    if (before.taxCountdown <= 0) {
      const std::int64_t tax = ShownTax(form);
      Entry entry;
      entry.cause = Cause::Tax;
      entry.amount = -tax;
      entry.takings = before.sales;
      entry.outgoings = before.costs;
      ledger_.Record(std::move(entry));
      left += tax;
    }
    const Place* place = PlaceOfScene(before.scene);
    if (left < 0 && place != nullptr && before.interval == kBattleBeat && after.scene == kShopScene) {
      Entry entry;
      entry.cause = Cause::Treatment;
      entry.amount = left;
      entry.what = place->caption;
      ledger_.Record(std::move(entry));
      left = 0;
    }
  } else if (const MoneyInput* input = MoneyInputOf(frame.handler)) {
    Entry entry;
    entry.cause = input->cause;
    entry.amount = left;
    bool booked = false;
    switch (input->cause) {
      case Cause::Sale:
        entry.what = before.wanted;
        if (left > 0) {
          entry.count = before.bulk == 1 ? before.wantedCount : 1;
          booked = true;
        } else if (left == 0 && after.questStage > before.questStage) {
          entry.cause = Cause::QuestSale;
          entry.count = 1;
          booked = true;
        }
        break;
      case Cause::Refusal: booked = left > 0; break;
      case Cause::Purchase:
        booked = left < 0 && after.shelf > before.shelf;
        if (booked) {
          entry.what = form.ListBox1.Items.back();
          entry.from = CheckedSupplier(form);
          entry.count = static_cast<std::int32_t>(after.shelf - before.shelf);
        }
        break;
      case Cause::Contract:
        booked = left < 0 && after.contracts != before.contracts;
        entry.from = (form.*kSuppliers[static_cast<std::size_t>(input->supplier)].button).Caption;
        break;
      case Cause::Expedition:
        booked = left < 0;
        entry.what = Places()[static_cast<std::size_t>(input->place)].caption;
        break;
      default: booked = left < 0; break;
    }
    if (booked) {
      ledger_.Record(std::move(entry));
      left = 0;
    }
  }
  if (left != 0) {
    Entry entry;
    entry.cause = Cause::Other;
    entry.amount = left;
    ledger_.Record(std::move(entry));
  }
}

void Books::Adopt(const TForm1& form, std::uint64_t save_hash) {
  std::optional<Ledger> kept;
  if (beside_ != nullptr) {
    const files::FileRead file = files::ReadRegularFile(Path(), kLargestBooks);
    if (file.ok) kept = Ledger::Decode(file.bytes, save_hash);
  }
  if (kept && kept->Money() == form.State.Money) {
    ledger_ = std::move(*kept);
  } else {
    ledger_ = Ledger(form.State.Money);
  }
}

std::string Books::Path() const { return FileBeside(beside_->Path(), kLedgerFileName); }

SaveFileBytes Books::Read() {
  SaveFileBytes read = slot_.Read();
  if (read.outcome == SaveReadOutcome::Read) read_ = SaveHash(read.bytes);
  return read;
}

bool Books::Write(std::span<const std::uint8_t> bytes) {
  if (!importing_ && beside_ != nullptr) {
    // What the running input did so far is in the books that go with the save.
    if (form_ != nullptr && !frames_.empty()) {
      const Look now = LookAt(*form_, false);
      Book(frames_.back(), last_, now, *form_);
      last_ = now;
    }
    // Written before the save, so that the page's storage keeps both at once;
    // books that could not be written just start afresh at the next load.
    slot_.Saving();
    ReplaceFileAtomically(Path(), ledger_.Encode(SaveHash(bytes)));
  }
  return slot_.Write(bytes);
}

}  // namespace magicshop::view
