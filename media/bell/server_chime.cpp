#include "media/bell/server_chime.h"

#include <cstdio>

namespace magicshop::media {

namespace {

using Clock = std::chrono::steady_clock;

// A server that answers at all answers within these.
constexpr auto kConnectTimeout = std::chrono::milliseconds(3000);
constexpr auto kReplyTimeout = std::chrono::milliseconds(3000);

bool Over(pa_context_state_t state) { return state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED; }

// FNV-1a: the cache entry is named after its sound, so two games with the same
// bell share one entry and a crashed game leaves at most one behind.
std::string NameOf(const Chime& chime) {
  std::uint64_t hash = 1469598103934665603ull;
  for (std::int16_t sample : chime.samples) {
    hash = (hash ^ static_cast<std::uint16_t>(sample)) * 1099511628211ull;
  }
  char name[48];
  std::snprintf(name, sizeof name, "magicshop-bell-%016llx", static_cast<unsigned long long>(hash));
  return name;
}

}  // namespace

ServerChime::ServerChime(const PulseLibrary& pulse)
    : pulse_(pulse), loop_(pulse.mainloop_new()), sounding_(PA_INVALID_INDEX) {
  if (loop_ == nullptr) return;
  context_ = pulse_.context_new(pulse_.mainloop_get_api(loop_), "magicshop bell");
  if (context_ == nullptr) return;
  if (pulse_.context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return;
  RunUntil([this] { return pulse_.context_get_state(context_) == PA_CONTEXT_READY; }, kConnectTimeout);
}

ServerChime::~ServerChime() {
  if (context_ != nullptr) {
    Remove();
    pulse_.context_disconnect(context_);
    pulse_.context_unref(context_);
  }
  if (loop_ != nullptr) pulse_.mainloop_free(loop_);
}

template <typename Done>
bool ServerChime::RunUntil(Done done, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!done()) {
    if (context_ == nullptr || Over(pulse_.context_get_state(context_))) return false;
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    if (pulse_.mainloop_prepare(loop_, static_cast<int>(left)) < 0 || pulse_.mainloop_poll(loop_) < 0 ||
        pulse_.mainloop_dispatch(loop_) < 0) {
      return false;
    }
  }
  return true;
}

bool ServerChime::Connected() {
  if (context_ == nullptr) return false;
  // One pass without waiting: a server that closed the socket is seen here.
  if (pulse_.mainloop_prepare(loop_, 0) >= 0 && pulse_.mainloop_poll(loop_) >= 0) pulse_.mainloop_dispatch(loop_);
  return pulse_.context_get_state(context_) == PA_CONTEXT_READY;
}

bool ServerChime::WaitFor(pa_operation* operation) {
  if (operation == nullptr) return false;
  const bool done =
      RunUntil([&] { return pulse_.operation_get_state(operation) != PA_OPERATION_RUNNING; }, kReplyTimeout);
  pulse_.operation_unref(operation);
  return done;
}

void ServerChime::Remove() {
  if (name_.empty() || !Connected()) return;
  WaitFor(pulse_.context_remove_sample(context_, name_.c_str(), nullptr, nullptr));
  name_.clear();
}

bool ServerChime::Upload(const Chime& chime) {
  if (!Connected() || chime.samples.empty()) return false;
  const std::string name = NameOf(chime);
  if (name == name_) return true;
  Remove();
  const pa_sample_spec spec{PA_SAMPLE_S16NE, Chime::kRate, Chime::kChannels};
  pa_stream* stream = pulse_.stream_new(context_, name.c_str(), &spec, nullptr);
  if (stream == nullptr) return false;
  const std::size_t bytes = chime.samples.size() * sizeof(std::int16_t);
  auto state = [&] { return pulse_.stream_get_state(stream); };
  bool uploaded = pulse_.stream_connect_upload(stream, bytes) == 0 &&
                  RunUntil([&] { return state() != PA_STREAM_CREATING && state() != PA_STREAM_UNCONNECTED; },
                           kReplyTimeout) &&
                  state() == PA_STREAM_READY;
  // Copied by libpulse in blocks of its memory pool; the server keeps the
  // whole sound once the upload is finished.
  uploaded = uploaded && pulse_.stream_write(stream, chime.samples.data(), bytes, nullptr, 0, PA_SEEK_RELATIVE) == 0 &&
             pulse_.stream_finish_upload(stream) == 0 &&
             RunUntil([&] { return state() == PA_STREAM_TERMINATED || state() == PA_STREAM_FAILED; },
                      kReplyTimeout) &&
             state() == PA_STREAM_TERMINATED;
  pulse_.stream_unref(stream);
  if (uploaded) name_ = name;
  return uploaded;
}

void ServerChime::Adopt(const std::string& name) {
  if (name == name_) return;
  Remove();
  name_ = name;
}

bool ServerChime::Play(bool wait) {
  if (name_.empty() || !Connected()) return false;  // also takes the answers to earlier requests
  // The bell starts again from its beginning: the server drops the chime
  // still ringing (no answer awaited; it may have ended by itself).
  if (sounding_ != PA_INVALID_INDEX) {
    if (pa_operation* kill = pulse_.context_kill_sink_input(context_, sounding_, nullptr, nullptr)) {
      pulse_.operation_unref(kill);
    }
    sounding_ = PA_INVALID_INDEX;
  }
  played_ = Answer::kAwaited;
  auto answered = [](pa_context*, std::uint32_t index, void* self) {
    auto* chime = static_cast<ServerChime*>(self);
    chime->played_ = index != PA_INVALID_INDEX ? Answer::kPlayed : Answer::kRefused;
    if (index != PA_INVALID_INDEX) chime->sounding_ = index;
  };
  pa_operation* play = pulse_.context_play_sample_with_proplist(context_, name_.c_str(), nullptr, PA_VOLUME_NORM,
                                                                nullptr, answered, this);
  if (play == nullptr) return false;
  if (!wait) {
    // The server has the request once it is written; its answer is read with
    // the next call. libpulse keeps the request until then.
    pulse_.operation_unref(play);
    return Connected();
  }
  if (!WaitFor(play) || played_ != Answer::kPlayed) {
    // Refused on a live connection: the entry left the cache (another game
    // with the same bell took it out on leaving); the next upload restores it.
    if (Connected()) name_.clear();
    return false;
  }
  return true;
}

}  // namespace magicshop::media
