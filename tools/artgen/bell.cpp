#include "bell.h"

#include <algorithm>
#include <initializer_list>

namespace artgen {

namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kMicrosPerQuarter = 500000;  // 120 bpm: 480 ticks = 0.5 s
constexpr std::uint8_t kChannel = 0;
constexpr std::uint8_t kTubularBells = 14;  // General MIDI program 15, counted from 0

// The chime: a higher note, then a lower one while the first still rings,
// about a second and a half in all.
struct Note {
  int start, length;  // ticks
  std::uint8_t key, velocity;
};
// As loud as MIDI allows, the second stroke a touch softer: a synthesizer at
// its usual gain is still far below a desktop's other sounds.
constexpr Note kChime[] = {
    {0, 600, 76, 127},    // E5
    {480, 960, 72, 122},  // C5, dies away at 1.44 s
};
constexpr std::uint8_t kChannelVolume = 7, kExpression = 11, kFull = 127;

void PutVarLen(std::vector<std::uint8_t>& out, std::uint32_t v) {
  std::uint8_t buf[5];
  int n = 0;
  buf[n++] = std::uint8_t(v & 0x7F);
  while ((v >>= 7) != 0) buf[n++] = std::uint8_t((v & 0x7F) | 0x80);
  while (n > 0) out.push_back(buf[--n]);
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(std::uint8_t(v >> (8 * i)));
}

struct Event {
  int tick;
  std::vector<std::uint8_t> bytes;
};

}  // namespace

std::vector<std::uint8_t> BellMidi() {
  std::vector<Event> events;
  events.push_back({0, {0xFF, 0x51, 0x03, std::uint8_t(kMicrosPerQuarter >> 16),
                        std::uint8_t(kMicrosPerQuarter >> 8), std::uint8_t(kMicrosPerQuarter)}});
  events.push_back({0, {std::uint8_t(0xC0 | kChannel), kTubularBells}});
  // A player's defaults (volume 100) would take 4 dB off.
  events.push_back({0, {std::uint8_t(0xB0 | kChannel), kChannelVolume, kFull}});
  events.push_back({0, {std::uint8_t(0xB0 | kChannel), kExpression, kFull}});
  for (const Note& n : kChime) {
    events.push_back({n.start, {std::uint8_t(0x90 | kChannel), n.key, n.velocity}});
    events.push_back({n.start + n.length, {std::uint8_t(0x80 | kChannel), n.key, 0}});
  }
  // Stable by time; at equal times the order above holds (program before notes).
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.tick < b.tick; });
  int last = events.back().tick;
  events.push_back({last, {0xFF, 0x2F, 0x00}});

  std::vector<std::uint8_t> track;
  int now = 0;
  for (const Event& e : events) {
    PutVarLen(track, std::uint32_t(e.tick - now));
    now = e.tick;
    track.insert(track.end(), e.bytes.begin(), e.bytes.end());
  }

  std::vector<std::uint8_t> file;
  for (char c : {'M', 'T', 'h', 'd'}) file.push_back(std::uint8_t(c));
  PutBigEndian(file, 6, 4);
  PutBigEndian(file, 0, 2);  // format 0
  PutBigEndian(file, 1, 2);  // one track
  PutBigEndian(file, kTicksPerQuarter, 2);
  for (char c : {'M', 'T', 'r', 'k'}) file.push_back(std::uint8_t(c));
  PutBigEndian(file, std::uint32_t(track.size()), 4);
  file.insert(file.end(), track.begin(), track.end());
  return file;
}

}  // namespace artgen
