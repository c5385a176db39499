#pragma once
// Keeps the shop's books for a session. Every input (a click's handler, a
// tick) is watched: what it changed of Money is put down to its cause, found
// from the handler that ran and what it changed. A tick that runs inside a
// click (while a question is open) is booked as its own input, and the click
// goes on being booked after it.
//
// It is also the slot the rules save to and load from in a session: the
// front end's slot, with the books written beside it at each save (to a file
// of their own, tied to the save by a hash of its bytes), and read back when
// that save is loaded. Books that are missing, damaged or of another save are
// started afresh at the loaded game, without a word to the player.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/form/form1.h"
#include "files/file_slot.h"
#include "game/form/save_slot.h"
#include "view/ledger.h"

namespace magicshop::view {

class Books : public SaveSlot {
 public:
  explicit Books(SaveSlot& slot) : slot_(slot) {}

  // The books are kept in a file beside the slot's file `file` (looked at
  // each time, so the slot may move); without one they live as long as the
  // session.
  void KeepBeside(const FileSaveSlot& file) { beside_ = &file; }
  const Ledger& Current() const { return ledger_; }

  // Around each input the session runs. `form` is the session's window.
  void Begin(const TForm1& form, void (TForm1::*handler)(), bool tick);
  void End(const TForm1& form);

  // An import writes the slot without the game in the window being saved:
  // the books are not written for it.
  void Importing(bool on) { importing_ = on; }

  SaveFileBytes Read() override;
  bool Write(std::span<const std::uint8_t> bytes) override;

  // What the books need to know of the game before and after an input.
  struct Look {
    std::int64_t money = 0;
    std::int32_t sales = 0;
    std::int32_t costs = 0;
    std::int32_t taxCountdown = 0;
    std::int32_t scene = 0;
    std::int32_t interval = 0;
    std::int32_t questStage = 0;
    std::int32_t contracts = 0;
    std::size_t shelf = 0;
    std::int32_t bulk = 0;
    std::int32_t wantedCount = 0;
    std::string wanted;  // the line a sale would take (the hero's, for the hero)
  };

 private:
  struct Frame {
    void (TForm1::*handler)();
    bool tick;
  };
  // Books what changed from `before` to `after` to the input `frame`.
  void Book(const Frame& frame, const Look& before, const Look& after, const TForm1& form);
  // The books saved with the save that hashed to `save_hash`, or fresh ones.
  void Adopt(const TForm1& form, std::uint64_t save_hash);

  SaveSlot& slot_;
  const TForm1* form_ = nullptr;
  const FileSaveSlot* beside_ = nullptr;
  std::string Path() const;
  Ledger ledger_{30};
  bool started_ = false;  // books begin at the first input
  std::vector<Frame> frames_;
  Look last_;
  bool importing_ = false;
  std::optional<std::uint64_t> read_;  // the hash of a save read by the running input
};

}  // namespace magicshop::view
