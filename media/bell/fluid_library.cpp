/*
 * Fills a table of FluidSynth calls from a shared object opened at run time. OpenFluidLibrary
 * passes the names, a way to open one and ResolveAll to OpenFirstLibrary, and the table's
 * destructor closes the handle.
 */
#include "media/bell/fluid_library.h"

#include "media/bell/shared_library.h"

namespace magicshop::media {

namespace {

// Needs `handle` set and `missing` empty on entry, since the result is just whether `missing` is
// still empty at the end. A call added to the struct needs its line here too, or its pointer stays
// null unreported.
bool ResolveAll(FluidLibrary& f, std::string& missing) {
  void* h = f.handle;
  ResolveCall(h, "new_fluid_settings", f.new_settings, missing);
  ResolveCall(h, "delete_fluid_settings", f.delete_settings, missing);
  ResolveCall(h, "fluid_settings_setstr", f.settings_setstr, missing);
  ResolveCall(h, "fluid_settings_setint", f.settings_setint, missing);
  ResolveCall(h, "fluid_settings_setnum", f.settings_setnum, missing);
  ResolveCall(h, "new_fluid_synth", f.new_synth, missing);
  ResolveCall(h, "delete_fluid_synth", f.delete_synth, missing);
  ResolveCall(h, "fluid_synth_sfload", f.synth_sfload, missing);
  ResolveCall(h, "fluid_synth_write_float", f.synth_write_float, missing);
  ResolveCall(h, "new_fluid_player", f.new_player, missing);
  ResolveCall(h, "delete_fluid_player", f.delete_player, missing);
  ResolveCall(h, "fluid_player_add_mem", f.player_add_mem, missing);
  ResolveCall(h, "fluid_player_play", f.player_play, missing);
  ResolveCall(h, "fluid_player_stop", f.player_stop, missing);
  ResolveCall(h, "fluid_set_log_function", f.set_log_function, missing);
  return missing.empty();
}

}  // namespace

FluidLibrary::~FluidLibrary() {
  if (handle != nullptr) dlclose(handle);
}

std::unique_ptr<FluidLibrary> OpenFluidLibrary(const std::vector<std::string>& names, std::string& why) {
  // RTLD_LOCAL keeps the library's symbols from resolving those of libraries loaded later.
  return OpenFirstLibrary<FluidLibrary>(
      names, "no FluidSynth library to try", [](const char* name) { return dlopen(name, RTLD_LAZY | RTLD_LOCAL); },
      ResolveAll, why);
}

}  // namespace magicshop::media
