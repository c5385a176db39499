/*
 * Gives a test its own directory under the system's temporary folder, with a random number in its
 * name, and deletes it with its contents on destruction.
 */
#pragma once
// A fresh directory for one test's files, removed afterwards.
#include <filesystem>
#include <random>
#include <string>

namespace magicshop::testing {

class ScratchDir {
 public:
  ScratchDir() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / ("magicshop-test-" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy's destructor would delete the directory the other still uses.
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace magicshop::testing
