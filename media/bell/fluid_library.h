#pragma once
// FluidSynth reached through dlopen instead of linking it: the library drags in
// some sixty others (audio servers, codecs, glib, SDL), and the bell loads it
// only in the short-lived process that renders its chime. A machine without
// the library plays without its bell, as one without a sound server does.
#include <fluidsynth.h>

#include <memory>
#include <string>
#include <vector>

namespace magicshop::media {

// The FluidSynth calls the rendering makes, resolved from the loaded library,
// which stays loaded while this lives.
struct FluidLibrary {
  FluidLibrary() = default;
  ~FluidLibrary();
  FluidLibrary(const FluidLibrary&) = delete;
  FluidLibrary& operator=(const FluidLibrary&) = delete;

  void* handle = nullptr;
  decltype(&::new_fluid_settings) new_settings = nullptr;
  decltype(&::delete_fluid_settings) delete_settings = nullptr;
  decltype(&::fluid_settings_setstr) settings_setstr = nullptr;
  decltype(&::fluid_settings_setint) settings_setint = nullptr;
  decltype(&::fluid_settings_setnum) settings_setnum = nullptr;
  decltype(&::new_fluid_synth) new_synth = nullptr;
  decltype(&::delete_fluid_synth) delete_synth = nullptr;
  decltype(&::fluid_synth_sfload) synth_sfload = nullptr;
  decltype(&::fluid_synth_write_float) synth_write_float = nullptr;
  decltype(&::new_fluid_player) new_player = nullptr;
  decltype(&::delete_fluid_player) delete_player = nullptr;
  decltype(&::fluid_player_add_mem) player_add_mem = nullptr;
  decltype(&::fluid_player_play) player_play = nullptr;
  decltype(&::fluid_player_stop) player_stop = nullptr;
  decltype(&::fluid_set_log_function) set_log_function = nullptr;
};

// Opens the first of `names` (shared-object names) that loads and has every
// call the rendering makes. Without one, returns null and says why in `why`.
// Freeing the result closes the library.
std::unique_ptr<FluidLibrary> OpenFluidLibrary(const std::vector<std::string>& names, std::string& why);

}  // namespace magicshop::media
