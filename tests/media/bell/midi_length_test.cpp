/*
 * Assembles small MIDI files in memory and checks the length in seconds that MidiSeconds finds for
 * them. Header and Track each produce one chunk, and Join puts the chunks together into a file.
 * Damaged files and a zero division are expected to give a length of 0.
 */
#include "media/bell/midi_length.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace magicshop {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Numbers in MIDI files are big-endian, so division 480 (0x01E0) is written as 0x01, 0xE0.
Bytes Header(int format, int tracks, std::uint16_t division) {
  return {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, std::uint8_t(format), 0, std::uint8_t(tracks),
          std::uint8_t(division >> 8), std::uint8_t(division)};
}

// Only the low two bytes of the four-byte chunk length are filled in, so events must stay below
// 65536 bytes.
Bytes Track(const Bytes& events) {
  Bytes t = {'M', 'T', 'r', 'k', 0, 0, std::uint8_t(events.size() >> 8), std::uint8_t(events.size())};
  t.insert(t.end(), events.begin(), events.end());
  return t;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

const Bytes kEnd = {0x00, 0xFF, 0x2F, 0x00};
// A note of 480 ticks (0x83 0x60) in running status, then the end.
const Bytes kNote = {0x00, 0x90, 60, 100, 0x83, 0x60, 60, 0, 0x00, 0xFF, 0x2F, 0x00};
// The three data bytes 0x0F4240 are 1,000,000 microseconds, twice the default quarter of 500,000.
const Bytes kHalfTempo = {0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40};  // one second a quarter

struct Case {
  std::string name;
  Bytes file;
  double seconds;
};

TEST(MidiLength, IsTheTimeOfTheLastEventThroughTempoChanges) {
  Bytes tempo_then_note = kHalfTempo;
  tempo_then_note.insert(tempo_then_note.end(), kNote.begin(), kNote.end());
  Bytes cut = Join({Header(0, 1, 480), Track(kNote)});
  // What remains ends in the delta time 0x83 0x60 with no event after it, so the last whole event
  // is the note-on at time 0.
  cut.resize(cut.size() - 6);  // the note-off and the end are lost
  Bytes sysex_then_note = {0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7};
  sysex_then_note.insert(sysex_then_note.end(), kNote.begin(), kNote.end());
  // In the SMPTE case 0xE7 is -25 as a signed byte and 0x28 is 40, making 1000 ticks a second, so
  // 480 ticks last 0.48 s whatever the tempo.
  const Case cases[] = {
      {"120 bpm by default", Join({Header(0, 1, 480), Track(kNote)}), 0.5},
      {"a tempo change", Join({Header(0, 1, 480), Track(tempo_then_note)}), 1.0},
      {"a tempo track for a later track", Join({Header(1, 2, 480), Track(Join({kHalfTempo, kEnd})), Track(kNote)}), 1.0},
      {"SMPTE time: 25 frames of 40 ticks", Join({Header(0, 1, 0xE728), Track(kNote)}), 0.48},
      {"a system exclusive message", Join({Header(0, 1, 480), Track(sysex_then_note)}), 0.5},
      {"cut short", cut, 0.0},
      {"no header", Bytes{'M', 'T', 'h'}, 0.0},
      {"division 0", Join({Header(0, 1, 0), Track(kNote)}), 0.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(media::MidiSeconds(c.file), c.seconds, 1e-9) << c.name;
}

}  // namespace
}  // namespace magicshop
