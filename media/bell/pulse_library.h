#pragma once
// libpulse reached through dlopen: it brings in a dozen libraries (codecs,
// D-Bus, X11), which a machine without a sound server never loads, and which
// stay off the program's start on one that has a server. PipeWire's pulse
// server answers the same calls.
#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/scache.h>
#include <pulse/stream.h>
#include <pulse/introspect.h>

#include <memory>
#include <string>
#include <vector>

namespace magicshop::media {

// The libpulse calls the bell makes, resolved from the loaded library, which
// stays loaded while this lives.
struct PulseLibrary {
  PulseLibrary() = default;
  ~PulseLibrary();
  PulseLibrary(const PulseLibrary&) = delete;
  PulseLibrary& operator=(const PulseLibrary&) = delete;

  void* handle = nullptr;
  decltype(&::pa_mainloop_new) mainloop_new = nullptr;
  decltype(&::pa_mainloop_free) mainloop_free = nullptr;
  decltype(&::pa_mainloop_get_api) mainloop_get_api = nullptr;
  decltype(&::pa_mainloop_prepare) mainloop_prepare = nullptr;
  decltype(&::pa_mainloop_poll) mainloop_poll = nullptr;
  decltype(&::pa_mainloop_dispatch) mainloop_dispatch = nullptr;
  decltype(&::pa_context_new) context_new = nullptr;
  decltype(&::pa_context_unref) context_unref = nullptr;
  decltype(&::pa_context_connect) context_connect = nullptr;
  decltype(&::pa_context_disconnect) context_disconnect = nullptr;
  decltype(&::pa_context_get_state) context_get_state = nullptr;
  decltype(&::pa_context_play_sample_with_proplist) context_play_sample_with_proplist = nullptr;
  decltype(&::pa_context_kill_sink_input) context_kill_sink_input = nullptr;
  decltype(&::pa_context_remove_sample) context_remove_sample = nullptr;
  decltype(&::pa_operation_get_state) operation_get_state = nullptr;
  decltype(&::pa_operation_unref) operation_unref = nullptr;
  decltype(&::pa_stream_new) stream_new = nullptr;
  decltype(&::pa_stream_unref) stream_unref = nullptr;
  decltype(&::pa_stream_get_state) stream_get_state = nullptr;
  decltype(&::pa_stream_connect_upload) stream_connect_upload = nullptr;
  decltype(&::pa_stream_write) stream_write = nullptr;
  decltype(&::pa_stream_finish_upload) stream_finish_upload = nullptr;
};

// Which libpulse: the process's, or a copy of its own, loaded afresh in a
// namespace of its own. libpulse refuses to work in a child process forked
// after the parent used it; a copy of the child's own knows nothing of that.
enum class PulseCopy { kShared, kOwn };

// Opens the first of `names` that loads and has every call the bell makes;
// null (and why in `why`) without one.
std::unique_ptr<PulseLibrary> OpenPulseLibrary(const std::vector<std::string>& names, std::string& why,
                                               PulseCopy copy = PulseCopy::kShared);

}  // namespace magicshop::media
