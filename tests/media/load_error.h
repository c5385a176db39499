#pragma once
// What a picture or bell load says when it fails, without letting a load that
// blocks (on a named pipe) hang the test run.
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>

#include "game/form/platform.h"

namespace magicshop::testing {

inline constexpr const char* kBlocked = "(blocked)";
inline constexpr const char* kLoaded = "(loaded)";

// Runs `load` and returns the message of the PlatformError it throws, kLoaded
// when it throws none, or kBlocked when it has not returned after two seconds:
// the load is then freed by opening the writing end of the pipe at `pipe`.
inline std::string LoadError(const std::function<void()>& load, [[maybe_unused]] const std::filesystem::path& pipe = {}) {
  std::future<std::string> done = std::async(std::launch::async, [&]() -> std::string {
    try {
      load();
    } catch (const PlatformError& error) {
      return error.what();
    }
    return kLoaded;
  });
  if (done.wait_for(std::chrono::seconds(2)) == std::future_status::ready) return done.get();
#ifndef _WIN32
  const int writer = pipe.empty() ? -1 : ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (writer >= 0) ::close(writer);  // the reader sees the end of the pipe
#endif
  done.wait();
  return kBlocked;
}

#ifndef _WIN32
// A named pipe with nobody writing to it (Windows keeps none among files).
inline void MakePipe(const std::filesystem::path& path) { ::mkfifo(path.c_str(), 0600); }
#endif

// A file of `bytes` zero bytes that takes no room on the disk.
inline void MakeSparseFile(const std::filesystem::path& path, std::uintmax_t bytes) {
  { std::ofstream create(path); }
  std::filesystem::resize_file(path, bytes);
}

}  // namespace magicshop::testing
