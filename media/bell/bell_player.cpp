#include "media/bell/bell_player.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <utility>

#include "media/bell/audio_probe.h"
#include "media/bell/bell_synth.h"
#include "media/bell/fluid_library.h"
#include "media/midi_file.h"
#include "media/bell/midi_length.h"

namespace magicshop::media {

namespace {

using Clock = std::chrono::steady_clock;

// While a bell sounds the worker looks at it this often: to let the device go,
// and to notice a device that stopped taking sound.
constexpr auto kPollPeriod = std::chrono::milliseconds(200);

}  // namespace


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

BellSynth* BellPlayer::EnsureSynth() {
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
  QuietenFluidSynth(*fluid_);
  auto synth = std::make_unique<BellSynth>(*fluid_, options_.audio_file);
  if (synth->LoadSoundFont(options_.soundfonts).empty()) {
    failed_for_good_ = true;
    ReportSilence("The bell stays silent: no SoundFont loads (none of the bell's own or the General MIDI ones)");
    return nullptr;
  }
  synth_ = std::move(synth);
  return synth_.get();
}

void BellPlayer::Ring(const std::vector<std::uint8_t>& midi) {
  BellSynth* synth = EnsureSynth();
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
  if (BellSynth* synth = EnsureSynth()) {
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
    } else if (synth_ != nullptr && synth_->Check() == BellSynth::State::kLost) {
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
