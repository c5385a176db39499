#pragma once
// Runs a test inside a fresh empty directory (the save slot is a bare name in
// the current directory) and goes back to where it was afterwards.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace magicshop::testing {

class ScratchDirectory {
 public:
  ScratchDirectory() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(folder_.path()); }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return folder_.path(); }

  // The names in the directory, to see that no temporary file is left behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path())) names.push_back(Utf8(entry.path().filename()));
    return names;
  }

 private:
  std::filesystem::path previous_;
  ScratchFolder folder_;
};

}  // namespace magicshop::testing
