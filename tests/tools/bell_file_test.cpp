// The door bell: a type-0 Standard MIDI File with a two-note chime, the higher
// note first, on tubular bells or glockenspiel, about a second and a half long.
#include <gtest/gtest.h>

#include <stdexcept>

#include "asset_files.h"

namespace magicshop::testing {
namespace {

struct MidiSummary {
  int format = -1, tracks = -1, division = 0;
  std::vector<int> programs;   // program change values, counted from 0
  std::vector<int> noteOns;    // keys with velocity > 0, in order
  double seconds = 0;          // time of the end of track
  bool endOfTrack = false;     // FF 2F 00 closes the track
  bool trailingBytes = false;  // bytes after the track chunk
};

std::uint32_t BigEndian(const std::vector<std::uint8_t>& b, size_t at, int n) {
  if (at + size_t(n) > b.size()) throw std::runtime_error("truncated");
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = v << 8 | b[at + size_t(i)];
  return v;
}

// A strict reader for what a chime needs: one track, channel and meta events.
MidiSummary ReadMidi(const std::vector<std::uint8_t>& b) {
  MidiSummary s;
  if (BigEndian(b, 0, 4) != 0x4D546864 || BigEndian(b, 4, 4) != 6) throw std::runtime_error("no MThd header");
  s.format = int(BigEndian(b, 8, 2));
  s.tracks = int(BigEndian(b, 10, 2));
  s.division = int(BigEndian(b, 12, 2));
  if (BigEndian(b, 14, 4) != 0x4D54726B) throw std::runtime_error("no MTrk chunk");
  size_t end = 22 + BigEndian(b, 18, 4);
  if (end > b.size()) throw std::runtime_error("track runs past the file");
  s.trailingBytes = end != b.size();

  size_t i = 22;
  std::uint8_t status = 0;
  std::uint64_t tick = 0;
  double micros = 0;
  std::uint32_t tempo = 500000;
  auto byte = [&]() -> std::uint8_t {
    if (i >= end) throw std::runtime_error("event runs past the track");
    return b[i++];
  };
  while (i < end) {
    std::uint32_t delta = 0;
    for (int k = 0;; ++k) {
      std::uint8_t v = byte();
      delta = delta << 7 | (v & 0x7F);
      if (!(v & 0x80)) break;
      if (k == 3) throw std::runtime_error("delta time too long");
    }
    tick += delta;
    micros += double(delta) * tempo / s.division;
    std::uint8_t first = byte();
    if (first & 0x80) status = first;
    else if (status == 0) throw std::runtime_error("running status without a status");
    else --i;
    if (status == 0xFF) {
      std::uint8_t type = byte();
      std::uint8_t len = byte();
      if (type == 0x51 && len == 3) tempo = std::uint32_t(byte()) << 16 | std::uint32_t(byte()) << 8 | byte();
      else for (int k = 0; k < len; ++k) byte();
      if (type == 0x2F) {
        s.endOfTrack = len == 0 && i == end;
        s.seconds = micros / 1e6;
        break;
      }
      status = 0;
      continue;
    }
    int kind = status & 0xF0;
    if (kind == 0xC0) s.programs.push_back(byte());
    else if (kind == 0xD0) byte();
    else if (kind == 0x90) {
      int key = byte(), velocity = byte();
      if (velocity > 0) s.noteOns.push_back(key);
    } else if (kind >= 0x80 && kind <= 0xE0) {
      byte();
      byte();
    } else {
      throw std::runtime_error("unexpected status");
    }
  }
  return s;
}

std::vector<std::uint8_t> Bell() { return ReadBytes(AssetDir() + "/midi/bell.mid"); }

TEST(BellFileTest, IsATypeZeroFileWithOneTrackThatEndsProperly) {
  MidiSummary s = ReadMidi(Bell());
  EXPECT_EQ(s.format, 0);
  EXPECT_EQ(s.tracks, 1);
  EXPECT_GT(s.division, 0) << "ticks per quarter note, not SMPTE time";
  EXPECT_TRUE(s.endOfTrack);
  EXPECT_FALSE(s.trailingBytes);
}

TEST(BellFileTest, ChimesHighThenLowOnABellSound) {
  MidiSummary s = ReadMidi(Bell());
  ASSERT_EQ(s.programs.size(), 1u);
  // General MIDI 15 Tubular Bells or 10 Glockenspiel; the file counts from 0.
  EXPECT_TRUE(s.programs[0] == 14 || s.programs[0] == 9) << s.programs[0];
  ASSERT_EQ(s.noteOns.size(), 2u);
  EXPECT_GT(s.noteOns[0], s.noteOns[1]);
  EXPECT_GE(s.seconds, 1.0);
  EXPECT_LE(s.seconds, 2.0);
}

TEST(BellFileTest, ReaderRejectsBrokenFiles) {
  std::vector<std::uint8_t> good = Bell();
  std::vector<std::uint8_t> noHeader = good;
  noHeader[0] = 'X';
  std::vector<std::uint8_t> truncated(good.begin(), good.end() - 4);
  std::vector<std::uint8_t> longTrack = good;
  longTrack[21] = std::uint8_t(longTrack[21] + 1);  // track length one past the file
  for (const auto& broken : {noHeader, truncated, longTrack}) EXPECT_THROW(ReadMidi(broken), std::runtime_error);
}

}  // namespace
}  // namespace magicshop::testing
