#pragma once
// The door bell: a standard MIDI file played through FluidSynth. A worker
// thread does all the synthesizer's work, so Play never waits for it. FluidSynth
// is loaded only once an audio output answers (Prepare, soon after the window
// shows, or the first Play), with the bell's own one-instrument SoundFont; the
// audio device is held only while the bell sounds, so an idle shop costs no CPU
// and no wake-ups. A lost device makes the bell silent, said once on stderr;
// each later arrival tries again, so the bell rings once a device is back.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace magicshop::media {

struct FluidLibrary;
class BellSynth;

class BellPlayer {
 public:
  struct Options {
    std::vector<std::string> soundfonts;  // tried in order: the bell's own, then General MIDI sets
    std::vector<std::string> drivers;     // FluidSynth audio drivers to try, in order
    std::string audio_file;               // where the "file" driver writes, if it is tried
    std::vector<std::string> libraries;   // FluidSynth's shared-object names to try, in order
  };
  // The bell's SoundFont "midi/bell.sf2" in the working directory (where the
  // bell is), then the system's General MIDI SoundFont.
  static Options DefaultOptions();

  BellPlayer();
  explicit BellPlayer(Options options);
  ~BellPlayer();
  BellPlayer(const BellPlayer&) = delete;
  BellPlayer& operator=(const BellPlayer&) = delete;

  // Starts loading the synthesizer in the background, if not yet started.
  void Prepare();

  // Checks the file and starts it from its beginning, cutting off a bell that
  // still sounds. Returns at once. Throws PlatformError when the file cannot be
  // opened or is no MIDI file; its message calls the file `shown_name` (the
  // path itself when empty).
  void Play(const std::string& path, const std::string& shown_name = {});

  // Blocks until the first preparation is over; for tests and measurements.
  // Afterwards HasAudioOutput tells whether a device opened then.
  void WaitUntilReady();
  bool HasAudioOutput();
  // How many bells the worker has started (heard or not), and how many of
  // them went to an open audio device; for tests.
  int BellsStarted();
  int BellsHeard();

 private:
  void Run();
  void StartWorker();  // with mutex_ held
  void MarkReady(bool audible);
  // Loads FluidSynth and the SoundFont if an output answers and that has not
  // failed for good; the synthesizer or null.
  BellSynth* EnsureSynth();
  void Ring(const std::vector<std::uint8_t>& midi);
  // Says once per loss that the bell cannot be heard.
  void ReportSilence(const std::string& why);

  Options options_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable ready_changed_;
  std::optional<std::vector<std::uint8_t>> request_;
  bool quit_ = false;
  bool ready_ = false;
  bool audible_ = false;
  int bells_started_ = 0;
  int bells_heard_ = 0;
  // Worker thread only.
  std::unique_ptr<FluidLibrary> fluid_;
  std::unique_ptr<BellSynth> synth_;
  bool failed_for_good_ = false;
  bool silence_reported_ = false;
  std::thread worker_;  // started once, joined by the destructor
};

}  // namespace magicshop::media
