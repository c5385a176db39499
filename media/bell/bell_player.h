#pragma once
// The door bell: a standard MIDI file, rendered once to sound by FluidSynth
// and put into the sound server's sample cache, both in a child process that
// then ends (the game's process never maps FluidSynth nor holds the sound),
// and played by the server from its cache at each arrival. Once the chime is in the cache, Play writes
// the request to play it and returns; a short-lived worker thread does the
// rest (connecting, rendering, uploading), so Play never waits for it.
// Between bells no thread, stream or timer of ours runs. Nothing is loaded
// until a sound server answers (Prepare, as the game leaves its title, or the
// first Play). A lost server makes the bell silent, said once on stderr; each
// later arrival tries again, so the bell rings once a server is back. A bell
// file that changed is rendered again.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>


namespace magicshop::media {

struct PulseLibrary;
class ServerChime;

class BellPlayer {
 public:
  struct Options {
    std::vector<std::string> soundfonts;  // tried in order: the bell's own, then General MIDI sets
    std::vector<std::string> libraries;   // FluidSynth's shared-object names to try, in order
    std::vector<std::string> server_libraries;  // libpulse's; none: no sound server is tried
  };
  // The bell's SoundFont "midi/bell.sf2" in the working directory (where the
  // bell is), then the system's General MIDI SoundFont.
  static Options DefaultOptions();

  BellPlayer();
  explicit BellPlayer(Options options);
  ~BellPlayer();
  BellPlayer(const BellPlayer&) = delete;
  BellPlayer& operator=(const BellPlayer&) = delete;

  // Connects to the sound server in the background and, if `path` is a bell
  // file, renders and uploads it, so the first arrival rings at once. A bad
  // file is left for Play to report.
  void Prepare(const std::string& path = {});

  // Checks the file and starts it from its beginning, cutting off a bell that
  // still sounds. Returns at once. Throws PlatformError when the file cannot be
  // opened or is no MIDI file; its message calls the file `shown_name` (the
  // path itself when empty).
  void Play(const std::string& path, const std::string& shown_name = {});

  // Blocks until the first preparation is over; for tests and measurements.
  // Afterwards HasAudioOutput tells whether a server answered then.
  void WaitUntilReady();
  bool HasAudioOutput();
  // Blocks until the worker has done all that was asked of it.
  void WaitUntilIdle();
  // How many bells the worker has started (heard or not), how many of them
  // the server played, and how often a bell file was rendered; for tests.
  int BellsStarted();
  int BellsHeard();
  int ChimesRendered();

 private:
  void Schedule();  // with mutex_ held
  void Run();
  // A connection to a server that answers, made or kept; null without one.
  ServerChime* EnsureServer();
  // The chime of `midi` in the server's cache, rendered if the file changed.
  bool EnsureUploaded(ServerChime& server, const std::vector<std::uint8_t>& midi);
  void Ring(const std::vector<std::uint8_t>& midi);
  // Says once per loss that the bell cannot be heard.
  void ReportSilence(const std::string& why);

  Options options_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::vector<std::uint8_t>> request_;
  std::optional<std::string> prepare_;  // a preparation asked for, with its bell file
  bool prepare_asked_ = false;
  bool running_ = false;  // a worker is at work
  bool quit_ = false;
  bool ready_ = false;
  bool audible_ = false;
  int bells_started_ = 0;
  int bells_heard_ = 0;
  int chimes_rendered_ = 0;
  std::thread worker_;  // the last worker started; joined before the next starts
  // The worker's (one at a time); while none runs, Play's with mutex_ held;
  // then the destructor's.
  std::unique_ptr<PulseLibrary> pulse_;
  std::unique_ptr<ServerChime> server_;
  bool failed_for_good_ = false;
  bool silence_reported_ = false;
  std::optional<std::vector<std::uint8_t>> rendered_midi_;  // the file the cached chime was rendered from
};

}  // namespace magicshop::media
