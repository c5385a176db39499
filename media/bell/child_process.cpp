/*
 * Forks a child for one piece of work and carries its answer back over a pipe. The child sends
 * either its result or its reason for having none, and its exit status tells the two apart. The
 * parent drains the pipe first and reaps the child afterwards: the other way round, a child with
 * more to write than the pipe holds would block and never exit.
 */
#include "media/bell/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace magicshop::media {

namespace {

// In the child: the work's result (status 0) or its reason (status 1) to `fd`.
[[noreturn]] void WorkInChild(int fd, const ChildWork& work) {
  std::string why;
  std::optional<std::string> result;
  try {
    result = work(why);
  } catch (const std::exception& error) {
    why = error.what();
  }
  const std::string& out = result ? *result : why;
  const char* data = out.data();
  std::size_t left = out.size();
  while (left > 0) {
    // A pipe may take just part of the data, so the loop moves on by what was written.
    const ssize_t n = write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) _exit(2);  // the parent stopped waiting
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  _exit(result ? 0 : 1);  // no exit handlers: they belong to the parent
}

// Everything the child writes until it closes the pipe; false when time is up
// or it writes more than `limit` bytes.
bool ReadAll(int fd, std::chrono::milliseconds timeout, std::size_t limit, std::string& out) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  char buffer[1 << 14];
  for (;;) {
    // Worked out anew each round, so a child that trickles out bytes cannot stretch the deadline.
    // Less than a whole millisecond counts as none, and a negative value never reaches poll, which
    // would wait without end.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    // Tested before appending, so `out` never outgrows `limit`; with a limit of 10 and 8 bytes
    // held, 2 more fit and 3 fail.
    if (out.size() + static_cast<std::size_t>(n) > limit) return false;
    out.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace

std::optional<std::string> RunInChild(const ChildWork& work, std::chrono::milliseconds timeout, std::size_t limit,
                                      std::string& why) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    why = "no pipe to a child process";
    return std::nullopt;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    WorkInChild(fds[1], work);
  }
  // While the parent held its own copy of the write end, read would never report the end of the
  // data.
  close(fds[1]);
  if (child < 0) {
    close(fds[0]);
    why = "cannot start a child process";
    return std::nullopt;
  }
  std::string out;
  const bool complete = ReadAll(fds[0], timeout, limit, out);
  close(fds[0]);
  // Killed before the wait below, which would otherwise last as long as the work does.
  if (!complete) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A closed pipe alone proves nothing, since a crash closes it too; the exit status decides
  // whether `out` is a result.
  if (complete && WIFEXITED(status) && WEXITSTATUS(status) == 0) return out;
  if (!complete) {
    why = "the child process took too long or said too much";
  } else if (WIFEXITED(status) && WEXITSTATUS(status) == 1) {
    why = out;
  } else {
    why = WIFSIGNALED(status) ? "the child process ended by signal " + std::to_string(WTERMSIG(status))
                              : "the child process failed with status " + std::to_string(WEXITSTATUS(status));
  }
  return std::nullopt;
}

}  // namespace magicshop::media
