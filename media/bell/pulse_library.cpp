/*
 * Fills a table of libpulse calls from a shared object opened at run time, either the process's
 * copy or a separate one. OpenPulseLibrary leaves the trying of names to OpenFirstLibrary, giving
 * it the opening call and ResolveAll as the test of a library; the table's destructor closes the
 * handle.
 */
#include "media/bell/pulse_library.h"

#include "media/bell/shared_library.h"

namespace magicshop::media {

namespace {

// Looks the calls up by their exported C names through `handle`, which must be set by then.
// `missing` has to start empty, as anything in it makes the result false.
bool ResolveAll(PulseLibrary& p, std::string& missing) {
  void* h = p.handle;
  ResolveCall(h, "pa_mainloop_new", p.mainloop_new, missing);
  ResolveCall(h, "pa_mainloop_free", p.mainloop_free, missing);
  ResolveCall(h, "pa_mainloop_get_api", p.mainloop_get_api, missing);
  ResolveCall(h, "pa_mainloop_prepare", p.mainloop_prepare, missing);
  ResolveCall(h, "pa_mainloop_poll", p.mainloop_poll, missing);
  ResolveCall(h, "pa_mainloop_dispatch", p.mainloop_dispatch, missing);
  ResolveCall(h, "pa_context_new", p.context_new, missing);
  ResolveCall(h, "pa_context_unref", p.context_unref, missing);
  ResolveCall(h, "pa_context_connect", p.context_connect, missing);
  ResolveCall(h, "pa_context_disconnect", p.context_disconnect, missing);
  ResolveCall(h, "pa_context_get_state", p.context_get_state, missing);
  ResolveCall(h, "pa_context_play_sample_with_proplist", p.context_play_sample_with_proplist, missing);
  ResolveCall(h, "pa_context_kill_sink_input", p.context_kill_sink_input, missing);
  ResolveCall(h, "pa_context_remove_sample", p.context_remove_sample, missing);
  ResolveCall(h, "pa_operation_get_state", p.operation_get_state, missing);
  ResolveCall(h, "pa_operation_unref", p.operation_unref, missing);
  ResolveCall(h, "pa_stream_new", p.stream_new, missing);
  ResolveCall(h, "pa_stream_unref", p.stream_unref, missing);
  ResolveCall(h, "pa_stream_get_state", p.stream_get_state, missing);
  ResolveCall(h, "pa_stream_connect_upload", p.stream_connect_upload, missing);
  ResolveCall(h, "pa_stream_write", p.stream_write, missing);
  ResolveCall(h, "pa_stream_finish_upload", p.stream_finish_upload, missing);
  return missing.empty();
}

}  // namespace

PulseLibrary::~PulseLibrary() {
  // A table that never got a library has nothing to close.
  if (handle != nullptr) dlclose(handle);
}

std::unique_ptr<PulseLibrary> OpenPulseLibrary(const std::vector<std::string>& names, std::string& why,
                                               PulseCopy copy) {
  // `copy` is captured by value and so stays the same for whichever name is tried.
  return OpenFirstLibrary<PulseLibrary>(
      names, "no libpulse to try",
      [copy](const char* name) {
        // A new link-map namespace shares no loaded objects with the program's, so this copy
        // starts with fresh global state and brings its own dependencies, the C library among
        // them. Memory allocated on one side must therefore not be freed by the other side's free.
        // glibc allows just a small number of such namespaces in a process.
        return copy == PulseCopy::kOwn ? dlmopen(LM_ID_NEWLM, name, RTLD_LAZY | RTLD_LOCAL)
                                       : dlopen(name, RTLD_LAZY | RTLD_LOCAL);
      },
      ResolveAll, why);
}

}  // namespace magicshop::media
