#pragma once
// A fresh folder for one test's files, removed afterwards, and the UTF-8 paths
// the files layer takes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace magicshop::testing {

// A path as the game keeps it: UTF-8 on every system.
inline std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

inline std::filesystem::path FromUtf8(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

class ScratchFolder {
 public:
  // Made inside a folder named `inner` (UTF-8) when one is given.
  explicit ScratchFolder(const std::string& inner = {}) {
    std::random_device seed;
    for (int tries = 0; root_.empty(); ++tries) {
      if (tries == 100) throw std::runtime_error("no scratch folder could be made");
      const auto candidate = std::filesystem::temp_directory_path() / ("magicshop-files-" + std::to_string(seed()));
      if (std::filesystem::create_directory(candidate)) root_ = candidate;
    }
    path_ = inner.empty() ? root_ : root_ / FromUtf8(inner);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The UTF-8 path of `name` in the folder.
  std::string operator/(const std::string& name) const { return Utf8(path_ / FromUtf8(name)); }

 private:
  std::filesystem::path root_;
  std::filesystem::path path_;
};

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace magicshop::testing
