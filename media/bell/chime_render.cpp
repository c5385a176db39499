#include "media/bell/chime_render.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "media/bell/chime_level.h"
#include "media/bell/fluid_library.h"
#include "media/bell/midi_length.h"

namespace magicshop::media {

namespace {

// Tubular bells ring on after the last note ends.
constexpr double kReleaseTailSeconds = 2;
// A file that claims to play longer is cut off here.
constexpr double kLongestBellSeconds = 30;
constexpr int kBlockFrames = 1024;
constexpr int kVoices = 8;  // a two-note chime
// A General MIDI set holds hundreds of samples: load only those played. The
// bell's own SoundFont is small enough to load whole.
constexpr std::uintmax_t kLoadSamplesOnUse = 1u << 20;

// The chime's length in frames: the file's notes, cut off if too long, and
// the ring after them.
long ChimeFrames(const std::vector<std::uint8_t>& midi) {
  const double seconds = std::min(MidiSeconds(midi), kLongestBellSeconds) + kReleaseTailSeconds;
  return static_cast<long>(seconds * Chime::kRate);
}

// Settings, synthesizer and player of one rendering, freed in the right order
// before the library closes.
class Renderer {
 public:
  explicit Renderer(const FluidLibrary& fluid) : fluid_(fluid), settings_(fluid.new_settings()) {
    // A dry bell: no reverb or chorus units to fill and run; nothing locked in memory.
    fluid_.settings_setint(settings_, "synth.reverb.active", 0);
    fluid_.settings_setint(settings_, "synth.chorus.active", 0);
    fluid_.settings_setint(settings_, "synth.polyphony", kVoices);
    fluid_.settings_setint(settings_, "synth.lock-memory", 0);
    fluid_.settings_setnum(settings_, "synth.sample-rate", Chime::kRate);
    synth_ = fluid_.new_synth(settings_);
  }
  ~Renderer() {
    if (player_ != nullptr) {
      fluid_.player_stop(player_);
      fluid_.delete_player(player_);
    }
    if (synth_ != nullptr) fluid_.delete_synth(synth_);
    fluid_.delete_settings(settings_);
  }
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool LoadSoundFont(const std::vector<std::string>& paths) {
    if (synth_ == nullptr) return false;
    for (const std::string& path : paths) {
      std::error_code ec;
      const std::uintmax_t size = std::filesystem::file_size(path, ec);
      if (ec || !std::filesystem::is_regular_file(path, ec)) continue;
      fluid_.settings_setint(settings_, "synth.dynamic-sample-loading", size >= kLoadSamplesOnUse ? 1 : 0);
      if (fluid_.synth_sfload(synth_, path.c_str(), 1) != FLUID_FAILED) return true;
    }
    return false;
  }

  Chime Render(const std::vector<std::uint8_t>& midi) {
    Chime chime;
    player_ = fluid_.new_player(synth_);
    if (player_ == nullptr) return chime;
    fluid_.player_add_mem(player_, midi.data(), midi.size());
    fluid_.player_play(player_);
    // The player is driven by the synthesizer's own sample clock, so writing
    // frames plays the file as fast as they can be computed. In floating
    // point, so that bringing the chime to its level loses nothing; the two
    // channels FluidSynth writes are then mixed into one.
    const long frames = ChimeFrames(midi);
    std::vector<float> stereo(static_cast<std::size_t>(frames) * 2);
    for (long at = 0; at < frames; at += kBlockFrames) {
      const int n = static_cast<int>(std::min<long>(kBlockFrames, frames - at));
      float* out = stereo.data() + at * 2;
      fluid_.synth_write_float(synth_, n, out, 0, 2, out, 1, 2);
    }
    std::vector<float> mono(static_cast<std::size_t>(frames));
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
    chime.samples = ScaledToPeak(mono);
    return chime;
  }

 private:
  const FluidLibrary& fluid_;
  fluid_settings_t* settings_;
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* player_ = nullptr;
};

}  // namespace

std::optional<Chime> RenderChimeHere(const std::vector<std::uint8_t>& midi,
                                     const std::vector<std::string>& soundfonts,
                                     const std::vector<std::string>& libraries, std::string& why) {
  // Never closed: threads that FluidSynth's libraries start may still run
  // their code; the process's end ends them and unmaps it all.
  FluidLibrary* fluid = OpenFluidLibrary(libraries, why).release();
  if (fluid == nullptr) return std::nullopt;
  // The bell says what matters itself; FluidSynth would report each channel
  // left without an instrument.
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
    fluid->set_log_function(level, nullptr, nullptr);
  }
  Renderer renderer(*fluid);
  if (!renderer.LoadSoundFont(soundfonts)) {
    why = "no SoundFont loads (none of the bell's own or the General MIDI ones)";
    return std::nullopt;
  }
  return renderer.Render(midi);
}

}  // namespace magicshop::media
