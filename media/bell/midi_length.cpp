/*
 * Works out a MIDI file's playing time in two passes. The first walks the track chunks, keeping
 * the latest tick reached and gathering the tempo changes of all tracks in one map; the second
 * turns ticks into seconds, tempo by tempo. The map must be complete before the second pass,
 * because a tempo set in one track holds for the others.
 */
#include "media/bell/midi_length.h"

#include <algorithm>
#include <cstddef>
#include <map>

namespace magicshop::media {

namespace {

constexpr std::uint32_t kDefaultTempo = 500000;  // microseconds per quarter note: 120 bpm

// The caller makes sure that `n` bytes, at most 4, are there from `at`.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& b, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = v << 8 | b[at + std::size_t(i)];
  return v;
}

// Data bytes after a channel status byte.
int DataBytes(std::uint8_t status) {
  const int kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Walks one track's events from `at` to `end`, noting tempo changes in
// `tempos` (tick -> microseconds per quarter); returns the tick of its last event.
std::uint64_t WalkTrack(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t end,
                        std::map<std::uint64_t, std::uint32_t>& tempos) {
  std::uint64_t tick = 0;
  std::uint8_t running = 0;
  // Reads seven bits a byte, the high bit meaning that more follow: 0x81 0x48 gives 1 * 128 + 72 =
  // 200. Fails at the track's end or after four bytes without a last one.
  auto var_len = [&](std::uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
      if (at >= end) return false;
      const std::uint8_t v = b[at++];
      value = value << 7 | (v & 0x7F);
      if ((v & 0x80) == 0) return true;
    }
    return false;
  };
  while (at < end) {
    std::uint32_t delta = 0;
    if (!var_len(delta) || at >= end) break;
    // Kept apart from `tick` until the event has been read whole, so one cut short adds no time.
    const std::uint64_t event_tick = tick + delta;
    std::uint8_t status = b[at];
    if (status & 0x80) {
      ++at;
    } else if (running != 0) {
      // Running status: the byte at `at` is already data, so it is not consumed here.
      status = running;
    } else {
      break;
    }
    if (status == 0xFF) {
      if (at >= end) break;
      const std::uint8_t type = b[at++];
      std::uint32_t length = 0;
      if (!var_len(length) || length > end - at) break;
      // Of several changes on the same tick, the one read last stands.
      if (type == 0x51 && length == 3) tempos[event_tick] = BigEndian(b, at, 3);
      at += length;
      tick = event_tick;
      if (type == 0x2F) break;
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {
      std::uint32_t length = 0;
      if (!var_len(length) || length > end - at) break;
      at += length;
      tick = event_tick;
      continue;
    }
    if (status >= 0xF0) break;  // no other system message belongs in a file
    running = status;
    const int data = DataBytes(status);
    if (std::size_t(data) > end - at) break;
    at += std::size_t(data);
    tick = event_tick;
  }
  return tick;
}

}  // namespace

double MidiSeconds(const std::vector<std::uint8_t>& midi) {
  if (midi.size() < 14 || BigEndian(midi, 0, 4) != 0x4D546864) return 0;  // "MThd"
  const std::size_t header = 8 + BigEndian(midi, 4, 4);
  const std::uint16_t division = std::uint16_t(BigEndian(midi, 12, 2));
  std::map<std::uint64_t, std::uint32_t> tempos;
  std::uint64_t last_tick = 0;
  for (std::size_t at = header; at + 8 <= midi.size();) {
    const std::size_t length = BigEndian(midi, at + 4, 4);
    const std::size_t end = std::min(midi.size(), at + 8 + std::min<std::size_t>(length, midi.size()));
    if (BigEndian(midi, at, 4) == 0x4D54726B) last_tick = std::max(last_tick, WalkTrack(midi, at + 8, end, tempos));  // "MTrk"
    // Compared by subtraction, which the loop's condition keeps from wrapping; a chunk reaching
    // past the file is the last one.
    if (length > midi.size() - at - 8) break;
    at += 8 + length;
  }
  if (division & 0x8000) {  // SMPTE: frames per second and ticks per frame
    // The high byte is a negative frame rate: 0xE728 gives 256 - 231 = 25 frames of 40 ticks, 1000
    // ticks a second.
    const int fps = 256 - (division >> 8);
    const int per_frame = division & 0xFF;
    return fps > 0 && per_frame > 0 ? double(last_tick) / (fps * per_frame) : 0;
  }
  if (division == 0) return 0;
  double seconds = 0;
  std::uint64_t tick = 0;
  std::uint32_t tempo = kDefaultTempo;
  // The map runs in tick order. With division 480, a change to 250000 at tick 960 and the end at
  // 1920, this adds 1 second and the return below 0.5.
  for (const auto& [at, next] : tempos) {
    if (at >= last_tick) break;
    seconds += double(at - tick) * tempo / division / 1e6;
    tick = at;
    tempo = next;
  }
  return seconds + double(last_tick - tick) * tempo / division / 1e6;
}

}  // namespace magicshop::media
