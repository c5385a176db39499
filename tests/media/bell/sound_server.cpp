/*
 * Runs a private PulseAudio server as a child process. The constructor prepares a folder and
 * changes this process's environment, which Spawn() hands on to its children, so a SoundServer has
 * to exist before the clients meant for it are started. Start() launches the server and polls it
 * with pactl; the ways of ending it go through End(), which also reaps the child.
 */
#include "tests/media/bell/sound_server.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

extern char** environ;

namespace magicshop::testing {

pid_t Spawn(const std::vector<std::string>& argv, int stdout_fd) {
  std::vector<char*> args;
  // The pointers lead into the strings of `argv`, which outlive the call; the list must end in a
  // null pointer.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (stdout_fd >= 0) posix_spawn_file_actions_adddup2(&actions, stdout_fd, STDOUT_FILENO);
  pid_t pid = -1;
  // Returns an error number instead of setting errno, and looks the program up in PATH.
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

SoundServer::SoundServer() {
  std::random_device seed;
  folder_ = std::filesystem::temp_directory_path() / ("magicshop-sound-" + std::to_string(seed()));
  std::filesystem::create_directories(folder_);
  chmod(folder_.c_str(), 0700);  // PulseAudio refuses a runtime folder others may enter
  {
    std::ofstream client(folder_ / "client.conf");
    client << "autospawn = no\n";
  }
  setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
  setenv("HOME", folder_.c_str(), 1);  // the server's cookie, not the user's
  setenv("PULSE_CLIENTCONFIG", (folder_ / "client.conf").c_str(), 1);
  // A PULSE_SERVER set by the user would take precedence over the socket in the runtime folder.
  unsetenv("PULSE_SERVER");
}

SoundServer::~SoundServer() {
  Stop();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

bool SoundServer::Start() {
  if (Running()) return true;
  std::error_code ignored;
  std::filesystem::remove(folder_ / "pulse" / "native", ignored);
  std::filesystem::remove(folder_ / "pulse" / "pid", ignored);  // a killed server leaves both
  pid_ = Spawn({"pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "--log-target=stderr",
                "--log-level=error", "--load=module-null-sink sink_name=test",
                "--load=module-native-protocol-unix"});
  if (pid_ <= 0) return false;
  // Ready once pactl gets an answer.
  for (int i = 0; i < 100; ++i) {
    // Each probe is waited for before the next; 100 rounds with 50 ms pauses make about five
    // seconds, plus the time the probes take.
    const pid_t probe = Spawn({"sh", "-c", "pactl info >/dev/null 2>&1"});
    int status = 0;
    if (probe > 0 && waitpid(probe, &status, 0) == probe && WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    if (waitpid(pid_, &status, WNOHANG) == pid_) break;  // the server gave up
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  End(SIGKILL);
  return false;
}

void SoundServer::Kill() { End(SIGKILL); }
void SoundServer::Stop() { End(SIGTERM); }

// Waiting after the signal means the server is gone on return and leaves no zombie; pid_ at -1
// turns a further call into a no-op and lets Start() launch again.
void SoundServer::End(int signal) {
  if (pid_ <= 0) return;
  kill(pid_, signal);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace magicshop::testing
