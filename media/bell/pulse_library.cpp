#include "media/bell/pulse_library.h"

#include <dlfcn.h>

namespace magicshop::media {

namespace {

template <typename Function>
void Resolve(void* handle, const char* symbol, Function& function, std::string& missing) {
  function = reinterpret_cast<Function>(dlsym(handle, symbol));
  if (function == nullptr && missing.empty()) missing = symbol;
}

bool ResolveAll(PulseLibrary& p, std::string& missing) {
  void* h = p.handle;
  Resolve(h, "pa_mainloop_new", p.mainloop_new, missing);
  Resolve(h, "pa_mainloop_free", p.mainloop_free, missing);
  Resolve(h, "pa_mainloop_get_api", p.mainloop_get_api, missing);
  Resolve(h, "pa_mainloop_prepare", p.mainloop_prepare, missing);
  Resolve(h, "pa_mainloop_poll", p.mainloop_poll, missing);
  Resolve(h, "pa_mainloop_dispatch", p.mainloop_dispatch, missing);
  Resolve(h, "pa_context_new", p.context_new, missing);
  Resolve(h, "pa_context_unref", p.context_unref, missing);
  Resolve(h, "pa_context_connect", p.context_connect, missing);
  Resolve(h, "pa_context_disconnect", p.context_disconnect, missing);
  Resolve(h, "pa_context_get_state", p.context_get_state, missing);
  Resolve(h, "pa_context_play_sample_with_proplist", p.context_play_sample_with_proplist, missing);
  Resolve(h, "pa_context_kill_sink_input", p.context_kill_sink_input, missing);
  Resolve(h, "pa_context_remove_sample", p.context_remove_sample, missing);
  Resolve(h, "pa_operation_get_state", p.operation_get_state, missing);
  Resolve(h, "pa_operation_unref", p.operation_unref, missing);
  Resolve(h, "pa_stream_new", p.stream_new, missing);
  Resolve(h, "pa_stream_unref", p.stream_unref, missing);
  Resolve(h, "pa_stream_get_state", p.stream_get_state, missing);
  Resolve(h, "pa_stream_connect_upload", p.stream_connect_upload, missing);
  Resolve(h, "pa_stream_write", p.stream_write, missing);
  Resolve(h, "pa_stream_finish_upload", p.stream_finish_upload, missing);
  return missing.empty();
}

}  // namespace

PulseLibrary::~PulseLibrary() {
  if (handle != nullptr) dlclose(handle);
}

std::unique_ptr<PulseLibrary> OpenPulseLibrary(const std::vector<std::string>& names, std::string& why,
                                               PulseCopy copy) {
  why = "no libpulse to try";
  for (const std::string& name : names) {
    auto library = std::make_unique<PulseLibrary>();
    library->handle = copy == PulseCopy::kOwn ? dlmopen(LM_ID_NEWLM, name.c_str(), RTLD_LAZY | RTLD_LOCAL)
                                              : dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (library->handle == nullptr) {
      const char* error = dlerror();
      why = error != nullptr ? error : "cannot load " + name;
      continue;
    }
    std::string missing;
    if (ResolveAll(*library, missing)) return library;
    why = name + " lacks " + missing;
  }
  return nullptr;
}

}  // namespace magicshop::media
