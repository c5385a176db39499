#include "media/bell/chime_render.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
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
// A renderer that takes longer (a General MIDI set on a slow disk, say) is
// stopped; the bell then stays silent until its file changes.
constexpr auto kRenderTimeout = std::chrono::seconds(20);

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

// Loads FluidSynth, renders, and closes it. Only ever in a child process:
// libinstpatch, which FluidSynth brings in, registers GObject types that
// outlive it, so a FluidSynth opened again in the same process hangs in its
// first call. The child's exit releases the synthesizer and all it brought in
// for certain, and the game's own memory never holds them.
std::optional<Chime> RenderHere(const std::vector<std::uint8_t>& midi, const std::vector<std::string>& soundfonts,
                                const std::vector<std::string>& libraries, std::string& why) {
  // Never closed: threads that FluidSynth's libraries start may still run
  // their code; the child's exit ends them and unmaps it all.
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

// In the child: renders and writes the samples to `fd`, or the reason to
// `fd` with a failing exit status.
[[noreturn]] void RenderInChild(int fd, const std::vector<std::uint8_t>& midi,
                                const std::vector<std::string>& soundfonts,
                                const std::vector<std::string>& libraries) {
  std::string why;
  const std::optional<Chime> chime = RenderHere(midi, soundfonts, libraries, why);
  const char* data = chime ? reinterpret_cast<const char*>(chime->samples.data()) : why.data();
  std::size_t left = chime ? chime->samples.size() * sizeof(std::int16_t) : why.size();
  while (left > 0) {
    const ssize_t n = write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) _exit(2);  // the parent stopped waiting
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  _exit(chime ? 0 : 1);  // no exit handlers: they belong to the parent
}

// Everything the child writes, until it closes the pipe or time is up, into
// `out` from its first byte; `filled` says how many bytes came. More than
// `out` holds is a failure.
bool ReadAll(int fd, std::vector<std::int16_t>& out, std::size_t& filled) {
  const auto deadline = std::chrono::steady_clock::now() + kRenderTimeout;
  char* bytes = reinterpret_cast<char*>(out.data());
  const std::size_t size = out.size() * sizeof(std::int16_t);
  filled = 0;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    char spill;  // a byte past the end: the child wrote too much
    const ssize_t n = filled < size ? read(fd, bytes + filled, size - filled) : read(fd, &spill, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || (n > 0 && filled >= size)) return false;
    if (n == 0) return true;
    filled += static_cast<std::size_t>(n);
  }
}

}  // namespace

std::optional<Chime> RenderChime(const std::vector<std::uint8_t>& midi, const std::vector<std::string>& soundfonts,
                                 const std::vector<std::string>& libraries, std::string& why) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    why = "no pipe to the renderer";
    return std::nullopt;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    RenderInChild(fds[1], midi, soundfonts, libraries);
  }
  close(fds[1]);
  if (child < 0) {
    close(fds[0]);
    why = "cannot start the renderer";
    return std::nullopt;
  }
  // Read straight into the chime: the game never holds the sound twice. A
  // failing child writes its reason here instead.
  Chime chime;
  chime.samples.resize(static_cast<std::size_t>(ChimeFrames(midi)) * Chime::kChannels);
  std::size_t filled = 0;
  const bool complete = ReadAll(fds[0], chime.samples, filled);
  close(fds[0]);
  if (!complete) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    if (!complete) {
      why = "the renderer took too long or wrote too much";
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 1) {
      why.assign(reinterpret_cast<const char*>(chime.samples.data()), filled);
    } else {
      why = WIFSIGNALED(status) ? "the renderer ended by signal " + std::to_string(WTERMSIG(status))
                                : "the renderer failed with status " + std::to_string(WEXITSTATUS(status));
    }
    return std::nullopt;
  }
  chime.samples.resize(filled / sizeof(std::int16_t));
  return chime;
}

}  // namespace magicshop::media
