/*
 * Cuts one preset out of a SoundFont and builds a complete smaller SoundFont around it.
 * KeepOnePreset indexes the chunks, then follows the references downwards: preset zones name
 * instruments, instrument zones name samples, and each level collects the old indices the next one
 * has to copy. Indices are renumbered in order of first use, so a level must be copied in full
 * before the next begins. Writer then puts the new tables into nested RIFF chunks. Malformed input
 * ends in an exception from Fail.
 */
#include "sf2_preset.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

namespace bellfont {

namespace {

// Record sizes of the preset data sub-chunks, in bytes.
constexpr std::size_t kPhdr = 38, kBag = 4, kMod = 10, kGen = 4, kInst = 22, kShdr = 46;
// The amounts of these two generators are indices into the instrument and sample lists, so they
// are renumbered; other amounts are copied unchanged.
constexpr std::uint16_t kGenInstrument = 41, kGenSampleId = 53;
// Every sample is followed by at least this many zero data points.
constexpr std::uint32_t kSampleGuard = 46;
// Sample types: bit 15 marks ROM samples, 2/4/8 stereo and linked partners.
constexpr std::uint16_t kMonoSample = 1, kRomSample = 0x8000;

// Throws, so callers need no return after it; main prints the message and exits with 1.
[[noreturn]] void Fail(const std::string& why) { throw std::runtime_error("SoundFont: " + why); }

// Little-endian read with its own bounds check, so callers can pass offsets taken from the file.
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  if (at + 2 > b.size()) Fail("record cut short");
  return std::uint16_t(b[at] | b[at + 1] << 8);
}
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  if (at + 4 > b.size()) Fail("record cut short");
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}
// Put16 and Put32 overwrite bytes without a bounds check; the caller must have sized the buffer
// first.
void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t v) {
  out[at] = std::uint8_t(v);
  out[at + 1] = std::uint8_t(v >> 8);
}
void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

std::string FourCc(std::span<const std::uint8_t> b, std::size_t at) {
  if (at + 4 > b.size()) Fail("chunk header cut short");
  return std::string(reinterpret_cast<const char*>(b.data() + at), 4);
}

// The chunks of the file by id, the sub-chunks of LIST chunks flattened.
std::map<std::string, std::span<const std::uint8_t>> Chunks(std::span<const std::uint8_t> sf2) {
  if (FourCc(sf2, 0) != "RIFF" || FourCc(sf2, 8) != "sfbk") Fail("no RIFF sfbk header");
  // The RIFF size leaves out its own 8 header bytes. Taking the smaller value ignores bytes after
  // the RIFF chunk and keeps a size that is too large within the file.
  const std::size_t riff_end = std::min<std::size_t>(sf2.size(), std::size_t(U32(sf2, 4)) + 8);
  std::map<std::string, std::span<const std::uint8_t>> chunks;
  // The lambda receives itself as an argument so that it can recurse into LIST chunks.
  auto walk = [&](auto& self, std::size_t at, std::size_t end) -> void {
    while (at + 8 <= end) {
      const std::string id = FourCc(sf2, at);
      const std::size_t size = U32(sf2, at + 4);
      // The loop condition guarantees at + 8 <= end, so this subtraction cannot wrap.
      if (size > end - at - 8) Fail("chunk " + id + " runs past its parent");
      if (id == "LIST") {
        if (size < 4) Fail("empty LIST chunk");
        // Skips the 8 header bytes and the 4-byte list type; the sub-chunks end where the LIST
        // body ends.
        self(self, at + 12, at + 8 + size);
      } else {
        // emplace keeps the first chunk when an id occurs twice. The spans point into sf2, which
        // must outlive the map.
        chunks.emplace(id, sf2.subspan(at + 8, size));
      }
      // Chunks start at even offsets: a body of 5 bytes is followed by one pad byte that its size
      // does not count.
      at += 8 + size + (size & 1);
    }
  };
  walk(walk, 12, riff_end);
  return chunks;
}

// One sub-chunk of fixed-size records, the last of which is the terminator.
struct Records {
  std::span<const std::uint8_t> bytes;
  std::size_t size;
  // Includes the terminator: a phdr chunk of 114 bytes counts 3 records, of which 2 are presets.
  std::size_t Count() const { return bytes.size() / size; }
  std::span<const std::uint8_t> At(std::size_t i) const {
    if (i >= Count()) Fail("index past the end of a record list");
    return bytes.subspan(i * size, size);
  }
};

Records Need(const std::map<std::string, std::span<const std::uint8_t>>& chunks, const char* id, std::size_t size) {
  auto it = chunks.find(id);
  if (it == chunks.end()) Fail(std::string("no ") + id + " chunk");
  // Rejecting an empty chunk means at least one record, so Count() - 1 cannot wrap below zero.
  if (it->second.size() % size != 0 || it->second.empty()) Fail(std::string("malformed ") + id + " chunk");
  return {it->second, size};
}

// The zones of one preset or instrument: its bags, and for each bag its
// generators and modulators, copied with their indices rewritten.
struct ZoneList {
  // The counts leave out the terminators, and before a zone is copied they are the indices its
  // first records will get.
  std::vector<std::uint8_t> bags, gens, mods;
  std::size_t bag_count = 0, gen_count = 0, mod_count = 0;
};

// Appends the zones of bags [first, last) to `out`. `map_gen` rewrites the
// amount of one generator (an instrument or sample reference).
template <typename MapGen>
void CopyZones(const Records& bags, const Records& gens, const Records& mods, std::size_t first, std::size_t last,
               ZoneList& out, MapGen map_gen) {
  // Bag `last` is not copied but is still read, because a zone ends where the next bag's indices
  // begin. It may therefore be the terminator, but not lie beyond it.
  if (first > last || last >= bags.Count()) Fail("bag indices out of order");
  for (std::size_t b = first; b < last; ++b) {
    const std::size_t g0 = U16(bags.At(b), 0), m0 = U16(bags.At(b), 2);
    const std::size_t g1 = U16(bags.At(b + 1), 0), m1 = U16(bags.At(b + 1), 2);
    if (g0 > g1 || m0 > m1 || g1 >= gens.Count() || m1 >= mods.Count()) Fail("zone indices out of order");
    std::uint8_t bag[kBag];
    // A bag stores where its zone starts, so the counts are taken before copying. Zones of 3 and 2
    // generators get bags starting at 0 and 3, and Terminate writes 5.
    bag[0] = std::uint8_t(out.gen_count);
    bag[1] = std::uint8_t(out.gen_count >> 8);
    bag[2] = std::uint8_t(out.mod_count);
    bag[3] = std::uint8_t(out.mod_count >> 8);
    out.bags.insert(out.bags.end(), bag, bag + kBag);
    ++out.bag_count;
    for (std::size_t g = g0; g < g1; ++g) {
      std::span<const std::uint8_t> gen = gens.At(g);
      const std::size_t at = out.gens.size();
      out.gens.insert(out.gens.end(), gen.begin(), gen.end());
      // A generator is a 16-bit operator followed by its 16-bit amount; only the amount at offset
      // 2 is replaced.
      Put16(out.gens, at + 2, map_gen(U16(gen, 0), U16(gen, 2)));
      ++out.gen_count;
    }
    for (std::size_t m = m0; m < m1; ++m) {
      std::span<const std::uint8_t> mod = mods.At(m);
      out.mods.insert(out.mods.end(), mod.begin(), mod.end());
      ++out.mod_count;
    }
  }
  // Bags hold 16-bit indices. Larger counts would already have been cut short above, so the whole
  // result is abandoned here.
  if (out.gen_count > 0xFFFF || out.mod_count > 0xFFFF) Fail("too many generators");
}

// The terminating bag, generator and modulator of a zone list.
void Terminate(ZoneList& z) {
  // To be called once, after the last CopyZones: zones appended later would land behind the
  // terminator.
  const std::size_t at = z.bags.size();
  z.bags.resize(at + kBag);
  Put16(z.bags, at, std::uint16_t(z.gen_count));
  Put16(z.bags, at + 2, std::uint16_t(z.mod_count));
  z.gens.resize(z.gens.size() + kGen, 0);
  z.mods.resize(z.mods.size() + kMod, 0);
}

std::vector<std::uint8_t> NamedRecord(std::size_t size, const char* name) {
  std::vector<std::uint8_t> r(size, 0);
  // The name field holds 20 bytes; a shorter name is padded by the zeros already there.
  std::memcpy(r.data(), name, std::min<std::size_t>(std::strlen(name), 20));
  return r;
}

// Index of `key` in `order`, appending it when new.
std::uint16_t IndexOf(std::vector<std::uint16_t>& order, std::uint16_t key) {
  // Amounts 7, 3, 7 come back as 0, 1, 0 and leave order as {7, 3}, so a shared instrument or
  // sample is stored once.
  auto it = std::find(order.begin(), order.end(), key);
  if (it != order.end()) return std::uint16_t(it - order.begin());
  order.push_back(key);
  return std::uint16_t(order.size() - 1);
}

// Builds the file in memory. open_ is a stack of the offsets of unfinished chunks, so each Open
// needs a matching Close, innermost first, before Take.
class Writer {
 public:
  void Chunk(const char* id, const std::vector<std::uint8_t>& body) {
    Header(id, body.size());
    out_.insert(out_.end(), body.begin(), body.end());
    // The pad byte is added after the header was written, so the chunk's size does not count it.
    if (body.size() & 1) out_.push_back(0);
  }
  // Opens a LIST (or the RIFF) chunk; Close fills in its size.
  void Open(const char* id, const char* type) {
    open_.push_back(out_.size());
    Header(id, 0);
    out_.insert(out_.end(), type, type + 4);
  }
  void Close() {
    const std::size_t at = open_.back();
    open_.pop_back();
    // The size covers the type and all that follows, but not the 8 bytes of id and size: a chunk
    // opened at 0 in a buffer now 100 bytes long gets 92.
    Put32(out_, at + 4, std::uint32_t(out_.size() - at - 8));
  }
  // Moves the buffer out, so this is the last call on a Writer.
  std::vector<std::uint8_t> Take() { return std::move(out_); }

 private:
  void Header(const char* id, std::size_t size) {
    out_.insert(out_.end(), id, id + 4);
    const std::size_t at = out_.size();
    out_.resize(at + 4);
    Put32(out_, at, std::uint32_t(size));
  }
  std::vector<std::uint8_t> out_;
  std::vector<std::size_t> open_;
};

// Keeps the closing zero and makes the length even: 7 letters give 8 bytes, 8 letters give 10.
std::vector<std::uint8_t> Text(const char* text) {
  std::vector<std::uint8_t> t(text, text + std::strlen(text) + 1);
  if (t.size() & 1) t.push_back(0);
  return t;
}

}  // namespace

// Returns the bytes of the new file and throws if the preset is not found. The preset keeps its
// own bank and program numbers, so a player selects it as before.
std::vector<std::uint8_t> KeepOnePreset(std::span<const std::uint8_t> sf2, int bank, int program) {
  const auto chunks = Chunks(sf2);
  const Records phdr = Need(chunks, "phdr", kPhdr), pbag = Need(chunks, "pbag", kBag);
  const Records pmod = Need(chunks, "pmod", kMod), pgen = Need(chunks, "pgen", kGen);
  const Records inst = Need(chunks, "inst", kInst), ibag = Need(chunks, "ibag", kBag);
  const Records imod = Need(chunks, "imod", kMod), igen = Need(chunks, "igen", kGen);
  const Records shdr = Need(chunks, "shdr", kShdr);
  // Looked up without Need, since sample data is no list of records and has no terminator.
  const auto smpl_it = chunks.find("smpl");
  if (smpl_it == chunks.end()) Fail("no smpl chunk");
  const std::span<const std::uint8_t> smpl = smpl_it->second;

  // Count() stands for not found. The loop leaves out the terminator, and when two presets share
  // the numbers the last one wins.
  std::size_t preset = phdr.Count();
  for (std::size_t p = 0; p + 1 < phdr.Count(); ++p) {
    if (U16(phdr.At(p), 20) == program && U16(phdr.At(p), 22) == bank) preset = p;
  }
  if (preset == phdr.Count()) {
    Fail("no preset " + std::to_string(program) + " in bank " + std::to_string(bank));
  }

  std::vector<std::uint16_t> instruments;  // old indices, in new order
  ZoneList preset_zones;
  // The next header's bag index ends this preset's zones; preset + 1 exists because the terminator
  // was never a candidate.
  CopyZones(pbag, pgen, pmod, U16(phdr.At(preset), 24), U16(phdr.At(preset + 1), 24), preset_zones,
            [&](std::uint16_t op, std::uint16_t amount) {
              if (op != kGenInstrument) return amount;
              // The + 1 also refuses the terminator, which is no instrument and has no record
              // after it to end its zones.
              if (amount + 1u >= inst.Count()) Fail("preset names a missing instrument");
              return IndexOf(instruments, amount);
            });
  Terminate(preset_zones);

  std::vector<std::uint16_t> samples;  // old indices, in new order
  ZoneList instrument_zones;
  std::vector<std::uint8_t> inst_records;
  for (std::uint16_t old : instruments) {
    std::vector<std::uint8_t> record(inst.At(old).begin(), inst.At(old).end());
    // Taken before CopyZones adds to the count, so it is the index of this instrument's first bag.
    Put16(record, 20, std::uint16_t(instrument_zones.bag_count));
    inst_records.insert(inst_records.end(), record.begin(), record.end());
    CopyZones(ibag, igen, imod, U16(inst.At(old), 20), U16(inst.At(old + 1u), 20), instrument_zones,
              [&](std::uint16_t op, std::uint16_t amount) {
                if (op != kGenSampleId) return amount;
                if (amount + 1u >= shdr.Count()) Fail("instrument names a missing sample");
                return IndexOf(samples, amount);
              });
  }
  std::vector<std::uint8_t> eoi = NamedRecord(kInst, "EOI");
  // Marks the end of the last instrument's zones, just as each instrument's bag index ends those
  // of the one before.
  Put16(eoi, 20, std::uint16_t(instrument_zones.bag_count));
  inst_records.insert(inst_records.end(), eoi.begin(), eoi.end());
  Terminate(instrument_zones);

  // Each sample's data points with their guard of zeros; headers shifted to
  // the new places. Stereo partners outside the preset become mono.
  std::vector<std::uint8_t> data, headers;
  // `samples` is complete by now, so a stereo partner is found even if it comes later in the list.
  for (std::uint16_t old : samples) {
    std::vector<std::uint8_t> h(shdr.At(old).begin(), shdr.At(old).end());
    const std::uint32_t start = U32(h, 20), end = U32(h, 24), loop_start = U32(h, 28), loop_end = U32(h, 32);
    if ((U16(h, 44) & kRomSample) != 0) Fail("ROM samples are not supported");
    // Positions count 16-bit data points, hence the factor of 2 for bytes.
    if (start > end || std::size_t(end) * 2 > smpl.size()) Fail("sample data out of range");
    // New start in data points, guards included: after a first sample of 200 points the next
    // starts at 246.
    const std::uint32_t at = std::uint32_t(data.size() / 2);
    data.insert(data.end(), smpl.begin() + std::ptrdiff_t(start) * 2, smpl.begin() + std::ptrdiff_t(end) * 2);
    data.resize(data.size() + kSampleGuard * 2, 0);
    Put32(h, 20, at);
    Put32(h, 24, at + (end - start));
    // Loop points outside the sample are kept as they were relative to it.
    Put32(h, 28, at + (loop_start - start));
    // Unsigned wrap-around cancels out: with start 100, loop end 90 and new place 246 this gives
    // 236, still 10 before the start.
    Put32(h, 32, at + (loop_end - start));
    const std::uint16_t link = U16(h, 42);
    auto partner = std::find(samples.begin(), samples.end(), link);
    if (U16(h, 44) != kMonoSample && partner != samples.end()) {
      // The link must be the partner's new index, as the old one refers to the source file's list.
      Put16(h, 42, std::uint16_t(partner - samples.begin()));
    } else {
      Put16(h, 42, 0);
      Put16(h, 44, kMonoSample);
    }
    headers.insert(headers.end(), h.begin(), h.end());
  }
  std::vector<std::uint8_t> eos = NamedRecord(kShdr, "EOS");
  headers.insert(headers.end(), eos.begin(), eos.end());

  std::vector<std::uint8_t> presets(phdr.At(preset).begin(), phdr.At(preset).end());
  // The only preset left, so its zones start at bag 0 and the EOP record's index ends them.
  Put16(presets, 24, 0);
  std::vector<std::uint8_t> eop = NamedRecord(kPhdr, "EOP");
  Put16(eop, 24, std::uint16_t(preset_zones.bag_count));
  presets.insert(presets.end(), eop.begin(), eop.end());

  // INFO, sdta and pdta, and the nine lists within pdta, are written in the order the SoundFont
  // format prescribes.
  Writer w;
  w.Open("RIFF", "sfbk");
  w.Open("LIST", "INFO");
  w.Chunk("ifil", {2, 0, 1, 0});  // version 2.01
  w.Chunk("isng", Text("EMU8000"));
  w.Chunk("INAM", Text("Door bell"));
  w.Close();
  w.Open("LIST", "sdta");
  w.Chunk("smpl", data);
  w.Close();
  w.Open("LIST", "pdta");
  w.Chunk("phdr", presets);
  w.Chunk("pbag", preset_zones.bags);
  w.Chunk("pmod", preset_zones.mods);
  w.Chunk("pgen", preset_zones.gens);
  w.Chunk("inst", inst_records);
  w.Chunk("ibag", instrument_zones.bags);
  w.Chunk("imod", instrument_zones.mods);
  w.Chunk("igen", instrument_zones.gens);
  w.Chunk("shdr", headers);
  w.Close();
  // Closes the RIFF chunk itself, whose size is only known once pdta is complete.
  w.Close();
  return w.Take();
}

}  // namespace bellfont
