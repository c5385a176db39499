#include "media/bell/bell_synth.h"

#include <algorithm>
#include <filesystem>

#include "media/bell/audio_probe.h"
#include "media/bell/midi_length.h"

namespace magicshop::media {

namespace {

using Clock = std::chrono::steady_clock;

// Tubular bells ring on after the last note ends; keep the device this long.
constexpr double kReleaseTailSeconds = 2;
// A file that claims to play longer is cut off here.
constexpr double kLongestBellSeconds = 30;
constexpr int kSampleRate = 44100;
// A device that asked for no sound this long while the bell plays is lost if
// its server no longer answers; after the longer wait, whatever the reason.
// (A sink waking from suspend may keep a new stream waiting a second or two.)
constexpr auto kStalled = std::chrono::milliseconds(400);
constexpr auto kStalledForGood = std::chrono::seconds(5);

// Frames per write to the device: 23 ms at 44.1 kHz. The first sound still
// comes within a few milliseconds (the server starts once this much is written,
// and it renders far faster than real time), while each period wakes the audio
// thread, libpulse's own thread and the server: at 256 frames those wake-ups
// cost about 0.6 s of CPU per bell, at 1024 about 0.16 s.
constexpr int kPeriodFrames = 1024;
constexpr int kVoices = 8;  // a two-note chime; a restart silences the first bell
// A General MIDI set holds hundreds of samples: load only those played. The
// bell's own SoundFont is small enough to load whole, off the audio thread.
constexpr std::uintmax_t kLoadSamplesOnUse = 1u << 20;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietenFluidSynth(const FluidLibrary& fluid) {
  for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid.set_log_function(level, nullptr, nullptr);
  if (fluid.set_alsa_error_handler != nullptr) fluid.set_alsa_error_handler(IgnoreAlsaError);
}

BellSynth::BellSynth(const FluidLibrary& fluid, const std::string& audio_file) : fluid_(fluid), settings_(fluid.new_settings()) {
  if (!audio_file.empty()) fluid_.settings_setstr(settings_, "audio.file.name", audio_file.c_str());
  // A dry bell: no reverb or chorus units to fill and run.
  fluid_.settings_setint(settings_, "synth.reverb.active", 0);
  fluid_.settings_setint(settings_, "synth.chorus.active", 0);
  fluid_.settings_setint(settings_, "synth.polyphony", kVoices);
  fluid_.settings_setint(settings_, "audio.period-size", kPeriodFrames);
  fluid_.settings_setnum(settings_, "synth.sample-rate", kSampleRate);
  synth_ = fluid_.new_synth(settings_);
}

BellSynth::~BellSynth() {
  StopDevice();
  if (synth_ != nullptr) fluid_.delete_synth(synth_);
  fluid_.delete_settings(settings_);
}

std::string BellSynth::LoadSoundFont(const std::vector<std::string>& paths) {
  if (synth_ == nullptr) return {};
  for (const std::string& path : paths) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || !std::filesystem::is_regular_file(path, ec)) continue;
    fluid_.settings_setint(settings_, "synth.dynamic-sample-loading", size >= kLoadSamplesOnUse ? 1 : 0);
    if (fluid_.synth_sfload(synth_, path.c_str(), 1) != FLUID_FAILED) return path;
  }
  return {};
}

bool BellSynth::OpenDevice(const std::vector<std::string>& drivers) {
  StopDevice();
  for (const std::string& name : drivers) {
    if (!AudioOutputMayOpen(name)) continue;
    if (fluid_.settings_setstr(settings_, "audio.driver", name.c_str()) != FLUID_OK) continue;
    counted_ = true;
    driver_ = fluid_.new_audio_driver2(settings_, &BellSynth::Render, this);
    if (driver_ == nullptr && name == "file") {
      counted_ = false;
      driver_ = fluid_.new_audio_driver(settings_, synth_);
    }
    if (driver_ != nullptr) {
      driver_name_ = name;
      return true;
    }
  }
  return false;
}

void BellSynth::Start(const std::vector<std::uint8_t>& midi) {
  fluid_.synth_system_reset(synth_);
  player_ = fluid_.new_player(synth_);
  if (player_ == nullptr) return;
  fluid_.player_add_mem(player_, midi.data(), midi.size());
  fluid_.player_play(player_);
  const double seconds = std::min(MidiSeconds(midi), kLongestBellSeconds) + kReleaseTailSeconds;
  hold_frames_ = static_cast<long>(seconds * kSampleRate);
  started_ = Clock::now();
  last_frames_ = frames_.load();
  frames_moved_ = started_;
}

bool BellSynth::Sounding() const { return driver_ != nullptr; }

BellSynth::State BellSynth::Check() {
  if (driver_ == nullptr) return State::kReleased;
  const auto now = Clock::now();
  if (!counted_) {
    if (now - started_ < std::chrono::duration<double>(double(hold_frames_) / kSampleRate)) return State::kSounding;
    StopDevice();
    return State::kReleased;
  }
  const long frames = frames_.load();
  if (frames >= hold_frames_) {
    StopDevice();
    return State::kReleased;
  }
  if (frames != last_frames_) {
    last_frames_ = frames;
    frames_moved_ = now;
  } else if (now - frames_moved_ >= kStalledForGood ||
             (now - frames_moved_ >= kStalled && !AudioOutputMayOpen(driver_name_))) {
    StopDevice();
    return State::kLost;
  }
  return State::kSounding;
}

void BellSynth::StopDevice() {
  if (driver_ != nullptr) fluid_.delete_audio_driver(driver_);  // joins the audio thread
  driver_ = nullptr;
  frames_ = 0;
  if (player_ != nullptr) {
    fluid_.player_stop(player_);
    fluid_.delete_player(player_);
  }
  player_ = nullptr;
}

int BellSynth::Render(void* self, int len, int nfx, float* fx[], int nout, float* out[]) {
  auto* synth = static_cast<BellSynth*>(self);
  synth->frames_.fetch_add(len, std::memory_order_relaxed);
  return synth->fluid_.synth_process(synth->synth_, len, nfx, fx, nout, out);
}

}  // namespace magicshop::media
