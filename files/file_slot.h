#pragma once
// The save slot as a file: "data.dat" in the current directory, where the
// game plays, unless a front end keeps it elsewhere.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/form/save_slot.h"

namespace magicshop {

// The slot's file name, the same on every front end.
inline constexpr std::string_view kSaveFileName = "data.dat";
// The shop's books, kept beside the slot's file and never in it.
inline constexpr std::string_view kLedgerFileName = "ledger.dat";

// The file `name` in the folder of the file `path` (UTF-8; either separator).
std::string FileBeside(const std::string& path, std::string_view name);

// Reads what a load needs of the save file `path` (UTF-8): the fixed block and
// as many entries as it counts, or less if the file ends sooner. Never reads
// (or allocates for) more than that, whatever the file's size or its count
// says. Anything but a plain file counts as no save.
SaveFileBytes ReadSaveFileBytes(const std::string& path);

class FileSaveSlot : public SaveSlot {
 public:
  explicit FileSaveSlot(std::string path = std::string(kSaveFileName));
  SaveFileBytes Read() override;
  // Replaces the file whole, or leaves it as it was (ReplaceFileAtomically).
  bool Write(std::span<const std::uint8_t> bytes) override;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace magicshop
