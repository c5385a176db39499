#pragma once
// Work done in a short-lived child process, whose end takes along everything
// it loaded and allocated: the game's own memory never holds it.
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace magicshop::media {

// What `work` returns, as the child returned it; nothing (and why in `why`)
// when the work failed (its own reason), took longer than `timeout` (the child
// is then killed) or returned more than `limit` bytes. Blocks until then: call
// it off the window's thread. The child runs only `work` and leaves without
// running the parent's exit handlers.
using ChildWork = std::function<std::optional<std::string>(std::string& why)>;
std::optional<std::string> RunInChild(const ChildWork& work, std::chrono::milliseconds timeout, std::size_t limit,
                                      std::string& why);

}  // namespace magicshop::media
