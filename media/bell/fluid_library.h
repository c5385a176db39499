#pragma once
// FluidSynth reached through dlopen instead of linking it: the library drags in
// some sixty others (audio servers, codecs, glib, SDL), and loading them on the
// bell's worker thread keeps them off the program's start. A machine without
// the library plays without its bell, as one without an audio device does.
#include <fluidsynth.h>

#include <optional>
#include <string>
#include <vector>

namespace magicshop::media {

// ALSA's error hook, reached through FluidSynth's own dependencies.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);

// The FluidSynth calls the bell makes, resolved from the loaded library.
struct FluidLibrary {
  decltype(&::new_fluid_settings) new_settings;
  decltype(&::delete_fluid_settings) delete_settings;
  decltype(&::fluid_settings_setstr) settings_setstr;
  decltype(&::fluid_settings_setint) settings_setint;
  decltype(&::fluid_settings_setnum) settings_setnum;
  decltype(&::new_fluid_synth) new_synth;
  decltype(&::delete_fluid_synth) delete_synth;
  decltype(&::fluid_synth_sfload) synth_sfload;
  decltype(&::fluid_synth_system_reset) synth_system_reset;
  decltype(&::new_fluid_audio_driver) new_audio_driver;
  decltype(&::new_fluid_audio_driver2) new_audio_driver2;
  decltype(&::fluid_synth_process) synth_process;
  decltype(&::delete_fluid_audio_driver) delete_audio_driver;
  decltype(&::new_fluid_player) new_player;
  decltype(&::delete_fluid_player) delete_player;
  decltype(&::fluid_player_add_mem) player_add_mem;
  decltype(&::fluid_player_play) player_play;
  decltype(&::fluid_player_stop) player_stop;
  decltype(&::fluid_set_log_function) set_log_function;
  // Null when FluidSynth was built without ALSA.
  int (*set_alsa_error_handler)(AlsaErrorHandler);
};

// Opens the first of `names` (shared-object names) that loads and has every
// call the bell makes. Without one, returns nothing and says why in `why`.
// The library stays loaded for the rest of the program.
std::optional<FluidLibrary> OpenFluidLibrary(const std::vector<std::string>& names, std::string& why);

}  // namespace magicshop::media
