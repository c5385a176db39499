#pragma once
// The door bell: a standard MIDI file played through FluidSynth with the
// General MIDI SoundFont. A worker thread loads FluidSynth and the SoundFont
// once (started by Prepare, soon after the window shows, or by the first Play)
// and does all the synthesizer's work, so Play never waits for it; the audio
// device is held only while the bell sounds, so an idle shop costs no CPU.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace magicshop::media {

class BellPlayer {
 public:
  struct Options {
    std::string soundfont;             // empty: the system's General MIDI SoundFont
    std::vector<std::string> drivers;  // FluidSynth audio drivers to try, in order
    std::string audio_file;            // where the "file" driver writes, if it is tried
    std::vector<std::string> libraries;  // FluidSynth's shared-object names to try, in order
  };
  static Options DefaultOptions();

  BellPlayer();
  explicit BellPlayer(Options options);
  ~BellPlayer();
  BellPlayer(const BellPlayer&) = delete;
  BellPlayer& operator=(const BellPlayer&) = delete;

  // Starts loading the SoundFont in the background, if not yet started.
  void Prepare();

  // Checks the file and starts it from its beginning, cutting off a bell that
  // still sounds. Returns at once. Throws PlatformError when the file cannot be
  // opened or is no MIDI file; its message calls the file `shown_name` (the
  // path itself when empty).
  void Play(const std::string& path, const std::string& shown_name = {});

  // Blocks until the SoundFont is loaded and the audio output probed; for
  // tests and measurements. Afterwards HasAudioOutput tells whether the bell
  // can be heard on this machine.
  void WaitUntilReady();
  bool HasAudioOutput();
  // How many bells the worker has started (heard or not), for tests.
  int BellsStarted();

 private:
  class Synth;

  void Run();
  void StartWorker();  // with mutex_ held
  void MarkReady(bool audible);
  // Starts each requested bell until the player is destroyed; without a
  // synthesizer the bells are only counted.
  void WaitForBells(Synth* synth, bool audible);

  Options options_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable ready_changed_;
  std::optional<std::vector<std::uint8_t>> request_;
  bool quit_ = false;
  bool ready_ = false;
  bool audible_ = false;
  int bells_started_ = 0;
  std::thread worker_;  // started once, joined by the destructor
};

}  // namespace magicshop::media
