#include "ui/media/bell_player.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <utility>

#include "ui/media/fluid_library.h"
#include "ui/media/midi_file.h"

namespace magicshop::media {

namespace {

using Clock = std::chrono::steady_clock;

// Tubular bells ring on after the last note ends; keep the device this long.
constexpr auto kReleaseTail = std::chrono::seconds(2);
constexpr auto kPollPeriod = std::chrono::milliseconds(200);

std::string FindSoundFont() {
  for (const char* candidate : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"}) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// FluidSynth and ALSA report each audio device they fail to open; a machine
// without sound is normal for us (we say so once), so those reports are muted
// while we open one.
class QuietFluidErrors {
 public:
  explicit QuietFluidErrors(const FluidLibrary& fluid)
      : fluid_(fluid),
        err_(fluid.set_log_function(FLUID_ERR, nullptr, nullptr)),
        warn_(fluid.set_log_function(FLUID_WARN, nullptr, nullptr)),
        info_(fluid.set_log_function(FLUID_INFO, nullptr, nullptr)) {
    if (fluid_.set_alsa_error_handler != nullptr) fluid_.set_alsa_error_handler(IgnoreAlsaError);
  }
  ~QuietFluidErrors() {
    if (fluid_.set_alsa_error_handler != nullptr) fluid_.set_alsa_error_handler(nullptr);
    fluid_.set_log_function(FLUID_ERR, err_, nullptr);
    fluid_.set_log_function(FLUID_WARN, warn_, nullptr);
    fluid_.set_log_function(FLUID_INFO, info_, nullptr);
  }
  QuietFluidErrors(const QuietFluidErrors&) = delete;
  QuietFluidErrors& operator=(const QuietFluidErrors&) = delete;

 private:
  const FluidLibrary& fluid_;
  fluid_log_function_t err_;
  fluid_log_function_t warn_;
  fluid_log_function_t info_;
};

}  // namespace

// The synthesizer with its SoundFont, and the player and audio device of the
// bell that sounds now. Only the worker thread touches it. The player is only
// created or deleted while no audio device renders, so the audio thread never
// sees it change.
class BellPlayer::Synth {
 public:
  Synth(const FluidLibrary& fluid, const std::string& audio_file) : fluid_(fluid), settings_(fluid.new_settings()) {
    if (!audio_file.empty()) fluid_.settings_setstr(settings_, "audio.file.name", audio_file.c_str());
    // One two-note chime at a time: sixteen voices are plenty and keep memory
    // and CPU low, and only the samples of the instruments played are loaded.
    fluid_.settings_setint(settings_, "synth.polyphony", 16);
    fluid_.settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    synth_ = fluid_.new_synth(settings_);
  }
  ~Synth() {
    StopDevice();
    if (synth_ != nullptr) fluid_.delete_synth(synth_);
    fluid_.delete_settings(settings_);
  }
  Synth(const Synth&) = delete;
  Synth& operator=(const Synth&) = delete;

  bool LoadSoundFont(const std::string& path) {
    return synth_ != nullptr && !path.empty() && fluid_.synth_sfload(synth_, path.c_str(), 1) != FLUID_FAILED;
  }

  // The first driver that opens a device on this machine, or empty.
  std::string ProbeDriver(const std::vector<std::string>& drivers) {
    QuietFluidErrors quiet(fluid_);
    for (const std::string& name : drivers) {
      if (fluid_.settings_setstr(settings_, "audio.driver", name.c_str()) != FLUID_OK) continue;
      if (fluid_audio_driver_t* driver = fluid_.new_audio_driver(settings_, synth_)) {
        fluid_.delete_audio_driver(driver);
        return name;
      }
    }
    return {};
  }

  void Start(const std::vector<std::uint8_t>& midi) {
    StopDevice();
    fluid_.synth_system_reset(synth_);
    player_ = fluid_.new_player(synth_);
    if (player_ == nullptr) return;
    fluid_.player_add_mem(player_, midi.data(), midi.size());
    fluid_.player_play(player_);
    QuietFluidErrors quiet(fluid_);
    driver_ = fluid_.new_audio_driver(settings_, synth_);
    finished_ = false;
  }

  bool Sounding() const { return driver_ != nullptr; }

  // Lets go of the device once the bell has ended and its tail has faded.
  void ReleaseWhenDone() {
    if (driver_ == nullptr) return;
    if (player_ != nullptr && fluid_.player_get_status(player_) == FLUID_PLAYER_PLAYING) return;
    const auto now = Clock::now();
    if (!finished_) {
      finished_ = true;
      finished_since_ = now;
    }
    if (now - finished_since_ >= kReleaseTail) StopDevice();
  }

 private:
  void StopDevice() {
    if (driver_ != nullptr) fluid_.delete_audio_driver(driver_);  // joins the audio thread
    driver_ = nullptr;
    if (player_ != nullptr) {
      fluid_.player_stop(player_);
      fluid_.delete_player(player_);
    }
    player_ = nullptr;
  }

  const FluidLibrary& fluid_;
  fluid_settings_t* settings_;
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* player_ = nullptr;
  fluid_audio_driver_t* driver_ = nullptr;
  bool finished_ = false;
  Clock::time_point finished_since_{};
};

BellPlayer::Options BellPlayer::DefaultOptions() {
  // FluidSynth 2.2 and later, then 2.0 and 2.1: the same calls under both names.
  return Options{FindSoundFont(), {"pulseaudio", "pipewire", "alsa", "sdl2", "oss"}, {},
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

void BellPlayer::Run() {
  std::string why;
  const std::optional<FluidLibrary> fluid = OpenFluidLibrary(options_.libraries, why);
  if (!fluid) {
    std::cerr << "The bell stays silent: cannot load FluidSynth (" << why << ")\n";
    MarkReady(false);
    WaitForBells(nullptr, false);
    return;
  }
  Synth synth(*fluid, options_.audio_file);
  bool audible = false;
  if (!synth.LoadSoundFont(options_.soundfont)) {
    std::cerr << "The bell stays silent: cannot load the SoundFont "
              << (options_.soundfont.empty() ? std::string("(none installed)") : options_.soundfont) << "\n";
  } else if (synth.ProbeDriver(options_.drivers).empty()) {
    std::cerr << "No audio output on this machine: the game plays without its bell.\n";
  } else {
    audible = true;
  }
  MarkReady(audible);
  WaitForBells(&synth, audible);
}

void BellPlayer::MarkReady(bool audible) {
  {
    std::lock_guard lock(mutex_);
    ready_ = true;
    audible_ = audible;
  }
  ready_changed_.notify_all();
}

void BellPlayer::WaitForBells(Synth* synth, bool audible) {
  std::unique_lock lock(mutex_);
  for (;;) {
    auto woken = [this] { return quit_ || request_.has_value(); };
    if (synth != nullptr && synth->Sounding()) {
      wake_.wait_for(lock, kPollPeriod, woken);
    } else {
      wake_.wait(lock, woken);
    }
    if (quit_) return;
    std::optional<std::vector<std::uint8_t>> midi = std::exchange(request_, std::nullopt);
    if (midi) ++bells_started_;
    lock.unlock();
    if (synth != nullptr && midi && audible) {
      synth->Start(*midi);
    } else if (synth != nullptr) {
      synth->ReleaseWhenDone();
    }
    lock.lock();
  }
}

}  // namespace magicshop::media
