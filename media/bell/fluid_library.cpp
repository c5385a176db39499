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

bool ResolveAll(FluidLibrary& f, std::string& missing) {
  void* h = f.handle;
  Resolve(h, "new_fluid_settings", f.new_settings, missing);
  Resolve(h, "delete_fluid_settings", f.delete_settings, missing);
  Resolve(h, "fluid_settings_setstr", f.settings_setstr, missing);
  Resolve(h, "fluid_settings_setint", f.settings_setint, missing);
  Resolve(h, "fluid_settings_setnum", f.settings_setnum, missing);
  Resolve(h, "new_fluid_synth", f.new_synth, missing);
  Resolve(h, "delete_fluid_synth", f.delete_synth, missing);
  Resolve(h, "fluid_synth_sfload", f.synth_sfload, missing);
  Resolve(h, "fluid_synth_write_float", f.synth_write_float, missing);
  Resolve(h, "new_fluid_player", f.new_player, missing);
  Resolve(h, "delete_fluid_player", f.delete_player, missing);
  Resolve(h, "fluid_player_add_mem", f.player_add_mem, missing);
  Resolve(h, "fluid_player_play", f.player_play, missing);
  Resolve(h, "fluid_player_stop", f.player_stop, missing);
  Resolve(h, "fluid_set_log_function", f.set_log_function, missing);
  return missing.empty();
}

}  // namespace

FluidLibrary::~FluidLibrary() {
  if (handle != nullptr) dlclose(handle);
}

std::unique_ptr<FluidLibrary> OpenFluidLibrary(const std::vector<std::string>& names, std::string& why) {
  why = "no FluidSynth library to try";
  for (const std::string& name : names) {
    auto library = std::make_unique<FluidLibrary>();
    library->handle = dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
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
