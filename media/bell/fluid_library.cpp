#include "media/bell/fluid_library.h"

#include <dlfcn.h>

namespace magicshop::media {

namespace {

// Looks one call up; false (and the name in `missing`) when the library lacks it.
template <typename Function>
bool Resolve(void* handle, const char* symbol, Function& function, std::string& missing) {
  function = reinterpret_cast<Function>(dlsym(handle, symbol));
  if (function == nullptr && missing.empty()) missing = symbol;
  return function != nullptr;
}

bool ResolveAll(void* handle, FluidLibrary& f, std::string& missing) {
  Resolve(handle, "new_fluid_settings", f.new_settings, missing);
  Resolve(handle, "delete_fluid_settings", f.delete_settings, missing);
  Resolve(handle, "fluid_settings_setstr", f.settings_setstr, missing);
  Resolve(handle, "fluid_settings_setint", f.settings_setint, missing);
  Resolve(handle, "fluid_settings_setnum", f.settings_setnum, missing);
  Resolve(handle, "new_fluid_synth", f.new_synth, missing);
  Resolve(handle, "delete_fluid_synth", f.delete_synth, missing);
  Resolve(handle, "fluid_synth_sfload", f.synth_sfload, missing);
  Resolve(handle, "fluid_synth_system_reset", f.synth_system_reset, missing);
  Resolve(handle, "new_fluid_audio_driver", f.new_audio_driver, missing);
  Resolve(handle, "new_fluid_audio_driver2", f.new_audio_driver2, missing);
  Resolve(handle, "fluid_synth_process", f.synth_process, missing);
  Resolve(handle, "delete_fluid_audio_driver", f.delete_audio_driver, missing);
  Resolve(handle, "new_fluid_player", f.new_player, missing);
  Resolve(handle, "delete_fluid_player", f.delete_player, missing);
  Resolve(handle, "fluid_player_add_mem", f.player_add_mem, missing);
  Resolve(handle, "fluid_player_play", f.player_play, missing);
  Resolve(handle, "fluid_player_stop", f.player_stop, missing);
  Resolve(handle, "fluid_set_log_function", f.set_log_function, missing);
  if (!missing.empty()) return false;
  // dlsym on the handle also searches the libraries FluidSynth itself loaded.
  std::string optional;
  Resolve(handle, "snd_lib_error_set_handler", f.set_alsa_error_handler, optional);
  return true;
}

}  // namespace

std::optional<FluidLibrary> OpenFluidLibrary(const std::vector<std::string>& names, std::string& why) {
  why = "no FluidSynth library to try";
  for (const std::string& name : names) {
    void* handle = dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* error = dlerror();
      why = error != nullptr ? error : "cannot load " + name;
      continue;
    }
    FluidLibrary library{};
    std::string missing;
    if (ResolveAll(handle, library, missing)) return library;  // never closed: a bell may ring until exit
    why = name + " lacks " + missing;
    dlclose(handle);
  }
  return std::nullopt;
}

}  // namespace magicshop::media
