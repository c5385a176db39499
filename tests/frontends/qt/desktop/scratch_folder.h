#pragma once
// A fresh folder for one test's files, removed afterwards, with helpers to lay
// out pictures the way an install or a build holds them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace magicshop::testing {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "magicshop-desktop-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A folder holding img/mise.jpg and midi/bell.mid, as an install does.
inline std::filesystem::path MakePictures(const std::filesystem::path& folder) {
  WriteText(folder / "img" / "mise.jpg", "picture");
  WriteText(folder / "midi" / "bell.mid", "bell");
  return folder;
}

}  // namespace magicshop::testing
