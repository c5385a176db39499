#pragma once
// The game's one save slot, as the rules see it: bytes in, bytes out. Where
// it lives (a file in the game's folder, the browser's storage) is the front
// end's business; tests keep it wherever they like.
#include <cstdint>
#include <span>
#include <vector>

namespace magicshop {

enum class SaveReadOutcome {
  Missing,  // nothing saved yet, or nothing that can be read as a save
  Failed,   // something is saved but reading it failed
  Read,
};

struct SaveFileBytes {
  SaveReadOutcome outcome = SaveReadOutcome::Missing;
  std::vector<std::uint8_t> bytes;
};

class SaveSlot {
 public:
  virtual ~SaveSlot() = default;
  // What a load needs of the slot: the fixed block and as many entries as it
  // counts, never more.
  virtual SaveFileBytes Read() = 0;
  // Replaces the slot whole; false (and the slot as it was) when that fails.
  virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
  // A save is under way: files kept beside the slot's own (the shop's books)
  // are written now, before Write. A front end that tells the player when a
  // save is safe counts from here.
  virtual void Saving() {}
};

}  // namespace magicshop
