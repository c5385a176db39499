#pragma once
// The rendered chime in a sound server's sample cache, played there at each
// arrival: the server mixes it, so between bells nothing of ours runs. One
// connection is kept open; its main loop is driven only by the calls below,
// on whichever thread makes them (one at a time), and never between bells.
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>

#include "media/bell/chime_render.h"
#include "media/bell/pulse_library.h"

namespace magicshop::media {

class ServerChime {
 public:
  // Connects to the user's server (never spawning one); Connected tells
  // whether that worked.
  explicit ServerChime(const PulseLibrary& pulse);
  // Takes the chime out of the server's cache and disconnects.
  ~ServerChime();
  ServerChime(const ServerChime&) = delete;
  ServerChime& operator=(const ServerChime&) = delete;

  // Reads what the server sent meanwhile, without waiting; false once the
  // connection is gone (the server went away).
  bool Connected();

  // Puts `chime` into the server's cache in place of the one there before.
  bool Upload(const Chime& chime);
  bool Uploaded() const { return !name_.empty(); }
  // The uploaded chime's name, left in the cache when this connection ends
  // (the uploading process's); empty before an upload.
  std::string Release() { return std::exchange(name_, std::string()); }
  // Plays from now on the chime another connection put in the cache under
  // `name`, taking the one before out of the cache.
  void Adopt(const std::string& name);

  // Plays the uploaded chime from its beginning, cutting off the one before if
  // it still sounds. With `wait`, true once the server has started it;
  // without, true once the request is written (in microseconds, no thread
  // involved), the answer being read with the next call.
  bool Play(bool wait);
  // The last answer to Play without waiting was a refusal (the chime left
  // the cache); it is then uploaded again.
  bool Refused() const { return played_ == Answer::kRefused; }

 private:
  template <typename Done>
  bool RunUntil(Done done, std::chrono::milliseconds timeout);
  bool WaitFor(pa_operation* operation);
  void Remove();

  const PulseLibrary& pulse_;
  pa_mainloop* loop_;
  pa_context* context_ = nullptr;
  std::string name_;           // of the chime in the cache; empty before an upload
  std::uint32_t sounding_;  // the sink input of the last chime played
  enum class Answer { kNone, kAwaited, kPlayed, kRefused };
  Answer played_ = Answer::kNone;
};

}  // namespace magicshop::media
