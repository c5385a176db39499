#include "media/bell/bell_player.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <utility>

#include "media/bell/audio_probe.h"
#include "media/bell/child_process.h"
#include "media/bell/chime_render.h"
#include "media/bell/pulse_library.h"
#include "media/bell/server_chime.h"
#include "media/midi_file.h"

namespace magicshop::media {

namespace {

constexpr const char* kNoServer = "No audio output answers: the bell is silent until one does.";
constexpr const char* kServerLost = "The audio output went away: the bell is silent until it comes back.";
// A renderer that takes longer (a General MIDI set on a slow disk, say) is
// stopped; the bell then stays silent until the next arrival tries again.
constexpr auto kRenderTimeout = std::chrono::seconds(20);
constexpr std::size_t kLongestName = 256;

// In a child process: renders the chime and puts it into the server's cache
// over a connection of the child's own (the parent's cannot be shared), left
// there when the child ends. Returns the cache entry's name. The game's
// process never maps FluidSynth nor holds the sound.
std::optional<std::string> RenderAndUpload(const std::vector<std::uint8_t>& midi,
                                           const BellPlayer::Options& options, std::string& why) {
  const std::optional<Chime> chime = RenderChimeHere(midi, options.soundfonts, options.libraries, why);
  if (!chime) return std::nullopt;
  const std::unique_ptr<PulseLibrary> pulse = OpenPulseLibrary(options.server_libraries, why, PulseCopy::kOwn);
  if (pulse == nullptr) return std::nullopt;
  ServerChime server(*pulse);
  if (!server.Upload(*chime)) {
    why = "the sound server did not take it";
    return std::nullopt;
  }
  return server.Release();
}

}  // namespace

BellPlayer::Options BellPlayer::DefaultOptions() {
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::current_path(ec);
  // FluidSynth 2.2 and later, then 2.0 and 2.1: the same calls under both names.
  return Options{{(here / "midi" / "bell.sf2").string(), "/usr/share/sounds/sf2/default-GM.sf2",
                  "/usr/share/sounds/sf2/TimGM6mb.sf2"},
                 {"libfluidsynth.so.3", "libfluidsynth.so.2"},
                 {"libpulse.so.0"}};
}

BellPlayer::BellPlayer() : BellPlayer(DefaultOptions()) {}

BellPlayer::BellPlayer(Options options) : options_(std::move(options)) {}

BellPlayer::~BellPlayer() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  if (worker_.joinable()) worker_.join();
  server_.reset();  // takes the chime out of the server's cache
}

// A worker lives while there is work and ends when there is none, so an idle
// shop has no thread of the bell's at all.
void BellPlayer::Schedule() {
  if (running_) return;  // it takes the new work before it ends
  if (worker_.joinable()) worker_.join();  // one that has ended
  running_ = true;
  worker_ = std::thread([this] { Run(); });
}

void BellPlayer::Prepare(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (prepare_asked_) return;
  prepare_asked_ = true;
  prepare_ = path;
  Schedule();
}

void BellPlayer::Play(const std::string& path, const std::string& shown_name) {
  std::vector<std::uint8_t> midi = ReadMidiFile(path, shown_name.empty() ? path : shown_name);
  std::lock_guard lock(mutex_);
  // The same chime, already in the server's cache, rings from here at once:
  // a request written to the socket, no worker to start and wake.
  if (!running_ && server_ != nullptr && rendered_midi_ == midi && server_->Uploaded() &&
      server_->Connected() && !server_->Refused() && server_->Play(false)) {
    ++bells_started_;
    ++bells_heard_;
    silence_reported_ = false;
    return;
  }
  request_ = std::move(midi);  // a bell not yet started gives way to this one
  Schedule();
}

void BellPlayer::WaitUntilReady() {
  std::unique_lock lock(mutex_);
  if (!prepare_asked_) {
    prepare_asked_ = true;
    prepare_ = std::string();
    Schedule();
  }
  changed_.wait(lock, [this] { return ready_; });
}

bool BellPlayer::HasAudioOutput() {
  WaitUntilReady();
  std::lock_guard lock(mutex_);
  return audible_;
}

void BellPlayer::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !running_; });
}

int BellPlayer::BellsStarted() {
  std::lock_guard lock(mutex_);
  return bells_started_;
}

int BellPlayer::BellsHeard() {
  std::lock_guard lock(mutex_);
  return bells_heard_;
}

int BellPlayer::ChimesRendered() {
  std::lock_guard lock(mutex_);
  return chimes_rendered_;
}

void BellPlayer::ReportSilence(const std::string& why) {
  if (silence_reported_) return;
  silence_reported_ = true;
  std::cerr << why << "\n";
}

ServerChime* BellPlayer::EnsureServer() {
  if (server_ != nullptr && server_->Connected()) return server_.get();
  const char* silence = server_ != nullptr ? kServerLost : kNoServer;
  server_.reset();
  // The socket is tried first, so a machine without a server loads nothing.
  if (failed_for_good_ || options_.server_libraries.empty() || !SoundServerAnswers()) {
    ReportSilence(silence);
    return nullptr;
  }
  if (pulse_ == nullptr) {
    std::string why;
    pulse_ = OpenPulseLibrary(options_.server_libraries, why);
    if (pulse_ == nullptr) {
      failed_for_good_ = true;
      ReportSilence("The bell stays silent: cannot load libpulse (" + why + ")");
      return nullptr;
    }
  }
  auto server = std::make_unique<ServerChime>(*pulse_);
  if (!server->Connected()) {
    ReportSilence(silence);
    return nullptr;
  }
  server_ = std::move(server);
  return server_.get();
}

bool BellPlayer::EnsureUploaded(ServerChime& server, const std::vector<std::uint8_t>& midi) {
  if (rendered_midi_ == midi && server.Uploaded()) return true;
  std::string why;
  const std::optional<std::string> name = RunInChild(
      [&](std::string& reason) { return RenderAndUpload(midi, options_, reason); }, kRenderTimeout, kLongestName, why);
  if (!name) {
    // Tried again at the next arrival (a renderer that hung may not hang twice).
    rendered_midi_.reset();
    ReportSilence("The bell stays silent: cannot render it (" + why + ")");
    return false;
  }
  server.Adopt(*name);
  rendered_midi_ = midi;
  std::lock_guard lock(mutex_);
  ++chimes_rendered_;
  return true;
}

void BellPlayer::Ring(const std::vector<std::uint8_t>& midi) {
  ServerChime* server = EnsureServer();
  if (server == nullptr) return;
  bool heard = EnsureUploaded(*server, midi) && server->Play(true);
  // Refused by a server that is still there: the cache lost the chime; once more.
  if (!heard && server->Connected()) heard = EnsureUploaded(*server, midi) && server->Play(true);
  if (!heard) {
    if (!server->Connected()) ReportSilence(kServerLost);
    return;
  }
  silence_reported_ = false;
  std::lock_guard lock(mutex_);
  ++bells_heard_;
}

void BellPlayer::Run() {
  std::unique_lock lock(mutex_);
  while (!quit_ && (prepare_ || request_)) {
    const std::optional<std::string> prepare = std::exchange(prepare_, std::nullopt);
    const std::optional<std::vector<std::uint8_t>> midi = std::exchange(request_, std::nullopt);
    if (midi) ++bells_started_;
    lock.unlock();
    if (prepare) {
      ServerChime* server = EnsureServer();
      if (server != nullptr && !prepare->empty()) {
        try {
          EnsureUploaded(*server, ReadMidiFile(*prepare, *prepare));
        } catch (const std::exception&) {
          // Reported by Play, in the error box, when a customer comes.
        }
      }
      lock.lock();
      ready_ = true;
      audible_ = server != nullptr;
      changed_.notify_all();
      lock.unlock();
    }
    if (midi) Ring(*midi);
    lock.lock();
  }
  running_ = false;
  changed_.notify_all();
}

}  // namespace magicshop::media
