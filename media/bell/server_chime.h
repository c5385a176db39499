#pragma once
// The rendered chime in a sound server's sample cache, played there at each
// arrival: the server mixes it, so between bells nothing of ours runs. One
// connection is kept open; its main loop is driven only by the calls below,
// on whichever thread makes them (one at a time), and never between bells.
#include <chrono>
#include <cstdint>
#include <string>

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

  // Plays the uploaded chime from its beginning, cutting off the one before if
  // it still sounds; true once the server has started it.
  bool Play();

 private:
  template <typename Done>
  bool RunUntil(Done done, std::chrono::milliseconds timeout);
  bool WaitFor(pa_operation* operation);
  void Remove();

  const PulseLibrary& pulse_;
  pa_mainloop* loop_;
  pa_context* context_ = nullptr;
  std::string name_;           // of the chime in the cache; empty before an upload
  std::uint32_t sounding_;     // the sink input of the last chime played
  bool play_answered_ = false;
  std::uint32_t play_index_ = 0;
};

}  // namespace magicshop::media
