// Work in a child process: its result, its reason, and a child that hangs or
// says too much, which the parent stops.
#include "media/bell/child_process.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace magicshop::media {
namespace {

using std::chrono::milliseconds;

TEST(ChildProcess, ReturnsTheWorksResultOrWhyItFailed) {
  struct Case {
    const char* what;
    ChildWork work;
    // nullopt stands for failure, so an empty string still counts as a result; the second case
    // keeps the two apart.
    std::optional<std::string> result;
    const char* why;
  };
  // The last case captures this by reference, but its increment lands in the child's own memory,
  // so the parent's copy stays 0.
  int in_parent = 0;
  // The first case passes the length 6 explicitly, because a plain C string would end at the
  // embedded zero byte and lose the x.
  const Case cases[] = {
      {"a result", [](std::string&) -> std::optional<std::string> { return std::string("name\0x", 6); },
       std::string("name\0x", 6), ""},
      {"an empty result", [](std::string&) -> std::optional<std::string> { return std::string(); }, std::string(), ""},
      {"its own reason", [](std::string& why) -> std::optional<std::string> { why = "no SoundFont"; return {}; },
       std::nullopt, "no SoundFont"},
      {"a throw", [](std::string&) -> std::optional<std::string> { throw std::runtime_error("broken file"); },
       std::nullopt, "broken file"},
      {"a hang", [](std::string&) -> std::optional<std::string> { std::this_thread::sleep_for(std::chrono::seconds(30)); return {}; },
       std::nullopt, "took too long"},
      {"too much", [](std::string&) -> std::optional<std::string> { return std::string(100, 'x'); }, std::nullopt,
       "said too much"},
      {"the parent untouched", [&](std::string&) -> std::optional<std::string> { ++in_parent; return "done"; },
       std::string("done"), ""},
  };
  for (const Case& c : cases) {
    std::string why;
    // The limits are chosen to trip two cases: the 30 second sleep outlasts 500 ms, and 100
    // characters exceed 64 bytes.
    EXPECT_EQ(RunInChild(c.work, milliseconds(500), 64, why), c.result) << c.what;
    // An empty expected reason is found in every string, so the successful cases do not check why.
    EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
  }
  EXPECT_EQ(in_parent, 0) << "the work ran in the child only";
}

}  // namespace
}  // namespace magicshop::media
