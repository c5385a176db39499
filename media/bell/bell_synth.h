#pragma once
// The bell's synthesizer with its SoundFont, and the player and audio device of
// the bell that sounds now, over a FluidSynth opened at run time. Only the bell
// player's worker thread touches it. The player is only created or deleted
// while no audio device renders, so the audio thread never sees it change.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "media/bell/fluid_library.h"

namespace magicshop::media {

// Keeps FluidSynth and ALSA from reporting each device they fail to open and
// each channel left without an instrument; the bell says what matters itself.
void QuietenFluidSynth(const FluidLibrary& fluid);

class BellSynth {
 public:
  BellSynth(const FluidLibrary& fluid, const std::string& audio_file);
  ~BellSynth();
  BellSynth(const BellSynth&) = delete;
  BellSynth& operator=(const BellSynth&) = delete;

  // The first of `paths` that loads, or empty.
  std::string LoadSoundFont(const std::vector<std::string>& paths);

  // Opens the first driver that answers and takes a device; false if none.
  // The device renders through Render, which counts the frames it takes, so a
  // device that stops asking (its server went away) is noticed; a driver that takes
  // no such callback (the file writer) renders the synthesizer directly.
  bool OpenDevice(const std::vector<std::string>& drivers);

  // Starts the bell on the open device, from its beginning.
  void Start(const std::vector<std::uint8_t>& midi);

  bool Sounding() const;

  enum class State { kSounding, kReleased, kLost };
  // Lets go of the device once the bell and its ring have been played (in
  // frames the device took, or by the clock for a driver that renders by
  // itself), or when the device stopped taking sound: a sound server that went
  // away.
  State Check();

  void StopDevice();

 private:
  const FluidLibrary& fluid_;
  fluid_settings_t* settings_;
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* player_ = nullptr;
  fluid_audio_driver_t* driver_ = nullptr;
  std::string driver_name_;
  bool counted_ = false;
  std::atomic<long> frames_{0};  // taken by the device since it opened; the audio thread adds
  long hold_frames_ = 0;
  long last_frames_ = 0;
  std::chrono::steady_clock::time_point started_{};
  std::chrono::steady_clock::time_point frames_moved_{};

  static int Render(void* self, int len, int nfx, float* fx[], int nout, float* out[]);
};

}  // namespace magicshop::media
