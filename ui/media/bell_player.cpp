#include "ui/media/bell_player.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <utility>

#include "ui/media/audio_probe.h"
#include "ui/media/fluid_library.h"
#include "ui/media/midi_file.h"
#include "ui/media/midi_length.h"

namespace magicshop::media {

namespace {

using Clock = std::chrono::steady_clock;

// Tubular bells ring on after the last note ends; keep the device this long.
constexpr double kReleaseTailSeconds = 2;
// A file that claims to play longer is cut off here.
constexpr double kLongestBellSeconds = 30;
constexpr int kSampleRate = 44100;
// While a bell sounds the worker looks at it this often: to let the device go,
// and to notice a device that stopped taking sound.
constexpr auto kPollPeriod = std::chrono::milliseconds(200);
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

// The synthesizer with its SoundFont, and the player and audio device of the
// bell that sounds now. Only the worker thread touches it. The player is only
// created or deleted while no audio device renders, so the audio thread never
// sees it change.
class BellPlayer::Synth {
 public:
  Synth(const FluidLibrary& fluid, const std::string& audio_file) : fluid_(fluid), settings_(fluid.new_settings()) {
    if (!audio_file.empty()) fluid_.settings_setstr(settings_, "audio.file.name", audio_file.c_str());
    // A dry bell: no reverb or chorus units to fill and run.
    fluid_.settings_setint(settings_, "synth.reverb.active", 0);
    fluid_.settings_setint(settings_, "synth.chorus.active", 0);
    fluid_.settings_setint(settings_, "synth.polyphony", kVoices);
    fluid_.settings_setint(settings_, "audio.period-size", kPeriodFrames);
    fluid_.settings_setnum(settings_, "synth.sample-rate", kSampleRate);
    synth_ = fluid_.new_synth(settings_);
  }
  ~Synth() {
    StopDevice();
    if (synth_ != nullptr) fluid_.delete_synth(synth_);
    fluid_.delete_settings(settings_);
  }
  Synth(const Synth&) = delete;
  Synth& operator=(const Synth&) = delete;

  // The first of `paths` that loads, or empty.
  std::string LoadSoundFont(const std::vector<std::string>& paths) {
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

  // Opens the first driver that answers and takes a device; false if none.
  // The device renders through Render, which counts the frames it takes, so a
  // device that stops asking (its server went away) is noticed; a driver that takes
  // no such callback (the file writer) renders the synthesizer directly.
  bool OpenDevice(const std::vector<std::string>& drivers) {
    StopDevice();
    for (const std::string& name : drivers) {
      if (!AudioOutputMayOpen(name)) continue;
      if (fluid_.settings_setstr(settings_, "audio.driver", name.c_str()) != FLUID_OK) continue;
      counted_ = true;
      driver_ = fluid_.new_audio_driver2(settings_, &Synth::Render, this);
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

  // Starts the bell on the open device, from its beginning.
  void Start(const std::vector<std::uint8_t>& midi) {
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

  bool Sounding() const { return driver_ != nullptr; }

  enum class State { kSounding, kReleased, kLost };
  // Lets go of the device once the bell and its ring have been played (in
  // frames the device took, or by the clock for a driver that renders by
  // itself), or when the device stopped taking sound: a sound server that went
  // away.
  State Check() {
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

  void StopDevice() {
    if (driver_ != nullptr) fluid_.delete_audio_driver(driver_);  // joins the audio thread
    driver_ = nullptr;
    frames_ = 0;
    if (player_ != nullptr) {
      fluid_.player_stop(player_);
      fluid_.delete_player(player_);
    }
    player_ = nullptr;
  }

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
  Clock::time_point started_{};
  Clock::time_point frames_moved_{};

  static int Render(void* self, int len, int nfx, float* fx[], int nout, float* out[]) {
    auto* synth = static_cast<Synth*>(self);
    synth->frames_.fetch_add(len, std::memory_order_relaxed);
    return synth->fluid_.synth_process(synth->synth_, len, nfx, fx, nout, out);
  }
};

BellPlayer::Options BellPlayer::DefaultOptions() {
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::current_path(ec);
  // FluidSynth 2.2 and later, then 2.0 and 2.1: the same calls under both names.
  return Options{{(here / "midi" / "bell.sf2").string(), "/usr/share/sounds/sf2/default-GM.sf2",
                  "/usr/share/sounds/sf2/TimGM6mb.sf2"},
                 {"pulseaudio", "pipewire", "alsa", "sdl2", "oss"},
                 {},
                 {"libfluidsynth.so.3", "libfluidsynth.so.2"}};
}

BellPlayer::BellPlayer() : BellPlayer(DefaultOptions()) {}

BellPlayer::BellPlayer(Options options) : options_(std::move(options)) {}

BellPlayer::~BellPlayer() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void BellPlayer::StartWorker() {
  if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
}

void BellPlayer::Prepare() {
  std::lock_guard lock(mutex_);
  StartWorker();
}

void BellPlayer::Play(const std::string& path, const std::string& shown_name) {
  std::vector<std::uint8_t> midi = ReadMidiFile(path, shown_name.empty() ? path : shown_name);
  {
    std::lock_guard lock(mutex_);
    request_ = std::move(midi);  // a bell not yet started gives way to this one
    StartWorker();
  }
  wake_.notify_all();
}

void BellPlayer::WaitUntilReady() {
  std::unique_lock lock(mutex_);
  StartWorker();
  ready_changed_.wait(lock, [this] { return ready_; });
}

bool BellPlayer::HasAudioOutput() {
  WaitUntilReady();
  std::lock_guard lock(mutex_);
  return audible_;
}

int BellPlayer::BellsStarted() {
  std::lock_guard lock(mutex_);
  return bells_started_;
}

int BellPlayer::BellsHeard() {
  std::lock_guard lock(mutex_);
  return bells_heard_;
}

void BellPlayer::ReportSilence(const std::string& why) {
  if (silence_reported_) return;
  silence_reported_ = true;
  std::cerr << why << "\n";
}

BellPlayer::Synth* BellPlayer::EnsureSynth() {
  if (synth_ != nullptr || failed_for_good_) return synth_.get();
  bool answers = false;
  for (const std::string& driver : options_.drivers) answers = answers || AudioOutputMayOpen(driver);
  if (!answers) {
    ReportSilence("No audio output answers: the bell is silent until one does.");
    return nullptr;
  }
  std::string why;
  std::optional<FluidLibrary> fluid = OpenFluidLibrary(options_.libraries, why);
  if (!fluid) {
    failed_for_good_ = true;
    ReportSilence("The bell stays silent: cannot load FluidSynth (" + why + ")");
    return nullptr;
  }
  fluid_ = std::make_unique<FluidLibrary>(*fluid);
  // FluidSynth and ALSA would report each device they fail to open and each
  // channel left without an instrument; we say what matters ourselves.
  for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_->set_log_function(level, nullptr, nullptr);
  if (fluid_->set_alsa_error_handler != nullptr) fluid_->set_alsa_error_handler(IgnoreAlsaError);
  auto synth = std::make_unique<Synth>(*fluid_, options_.audio_file);
  if (synth->LoadSoundFont(options_.soundfonts).empty()) {
    failed_for_good_ = true;
    ReportSilence("The bell stays silent: no SoundFont loads (none of the bell's own or the General MIDI ones)");
    return nullptr;
  }
  synth_ = std::move(synth);
  return synth_.get();
}

void BellPlayer::Ring(const std::vector<std::uint8_t>& midi) {
  Synth* synth = EnsureSynth();
  if (synth == nullptr) return;
  if (!synth->OpenDevice(options_.drivers)) {
    ReportSilence("No audio output answers: the bell is silent until one does.");
    return;
  }
  synth->Start(midi);
  silence_reported_ = false;
  std::lock_guard lock(mutex_);
  ++bells_heard_;
}

void BellPlayer::Run() {
  bool audible = false;
  if (Synth* synth = EnsureSynth()) {
    audible = synth->OpenDevice(options_.drivers);
    synth->StopDevice();
    if (!audible) ReportSilence("No audio output answers: the bell is silent until one does.");
  }
  MarkReady(audible);

  std::unique_lock lock(mutex_);
  for (;;) {
    auto woken = [this] { return quit_ || request_.has_value(); };
    if (synth_ != nullptr && synth_->Sounding()) {
      wake_.wait_for(lock, kPollPeriod, woken);
    } else {
      wake_.wait(lock, woken);
    }
    if (quit_) break;
    std::optional<std::vector<std::uint8_t>> midi = std::exchange(request_, std::nullopt);
    if (midi) ++bells_started_;
    lock.unlock();
    if (midi) {
      Ring(*midi);
    } else if (synth_ != nullptr && synth_->Check() == Synth::State::kLost) {
      ReportSilence("The audio output went away: the bell is silent until it comes back.");
    }
    lock.lock();
  }
  lock.unlock();
  synth_.reset();
}

void BellPlayer::MarkReady(bool audible) {
  {
    std::lock_guard lock(mutex_);
    ready_ = true;
    audible_ = audible;
  }
  ready_changed_.notify_all();
}

}  // namespace magicshop::media
