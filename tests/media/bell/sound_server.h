#pragma once
// A PulseAudio server of our own for the sound tests and the bell's
// measurements: a null sink named "test" in a private runtime folder, never a
// user's server. The process that makes one points its own environment
// (XDG_RUNTIME_DIR, HOME, PULSE_CLIENTCONFIG) at it, so the bell and parec
// started from here play and record there; clients never spawn a server.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace magicshop::testing {

// Starts `argv` with stdout into `stdout_fd` (or inherited when -1); the pid.
pid_t Spawn(const std::vector<std::string>& argv, int stdout_fd = -1);

class SoundServer {
 public:
  // Makes the folder and points this process's environment at it; no server yet.
  SoundServer();
  ~SoundServer();
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  // Starts the server and waits until it takes clients; false if it did not
  // within a few seconds.
  bool Start();
  // Ends the server: with SIGKILL, as a crash, or SIGTERM.
  void Kill();
  void Stop();
  bool Running() const { return pid_ > 0; }
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  void End(int signal);

  std::filesystem::path folder_;
  pid_t pid_ = -1;
};

}  // namespace magicshop::testing
