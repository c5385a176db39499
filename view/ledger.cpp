/*
 * Keeps running totals of money by period and by item, and turns them into checked bytes and back.
 * Record stamps an entry with the clock, adds it to the totals, opens a new period after a tax
 * entry and then folds what exceeds the limits. Because totals are updated as entries arrive,
 * dropping old entries loses no sums. Encode and Decode must walk the same fields in the same
 * order, and Decode accepts only books whose totals explain the change in money.
 */
#include "view/ledger.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace magicshop::view {

namespace {

constexpr std::string_view kMagic = "SHOPBKS1";
// A name longer than this is cut: item, place and supplier names are short.
constexpr std::size_t kLongestName = 255;
// Far more items than the catalogue has: a damaged count stops here.
constexpr std::size_t kMostItems = 1024;

// Both the check sum and the save's hash come from here, so any change makes books already stored
// unreadable. The multiplication is meant to wrap at 64 bits.
std::uint64_t Fnv1a(std::span<const std::uint8_t> bytes) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (std::uint8_t byte : bytes) {
    hash ^= byte;
    hash *= 1099511628211ULL;
  }
  return hash;
}

class Writer {
 public:
  void U8(std::uint8_t v) { bytes_.push_back(v); }
  // Lowest byte first, whatever the machine's own order.
  void U64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void I64(std::int64_t v) { U64(static_cast<std::uint64_t>(v)); }
  void Text(const std::string& text) {
    // The length is stored in one byte, so the limit can't be raised above 255 without changing
    // the format.
    const std::size_t size = std::min(text.size(), kLongestName);
    U8(static_cast<std::uint8_t>(size));
    bytes_.insert(bytes_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(size));
  }
  std::vector<std::uint8_t>& Bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// A failed read sticks: every later one returns zero or an empty text and moves no further. Decode
// can therefore read a whole record and test Ok() afterwards.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool Ok() const { return ok_; }
  bool AtEnd() const { return at_ == bytes_.size(); }
  std::uint8_t U8() {
    if (!Need(1)) return 0;
    return bytes_[at_++];
  }
  std::uint64_t U64() {
    if (!Need(8)) return 0;
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(bytes_[at_++]) << (8 * i);
    return v;
  }
  // No amount, total or tick the books keep comes near 2^50 (money is a
  // 32-bit word); refusing larger ones keeps every sum the books make of a
  // damaged or forged file (a few thousand values at most) within 64 bits.
  std::int64_t I64() {
    constexpr std::int64_t kLargest = std::int64_t{1} << 50;
    const std::int64_t v = static_cast<std::int64_t>(U64());
    if (v > kLargest || v < -kLargest) ok_ = false;
    return ok_ ? v : 0;
  }
  std::int32_t I32() {
    const std::int64_t v = I64();
    if (v < INT32_MIN || v > INT32_MAX) ok_ = false;
    return ok_ ? static_cast<std::int32_t>(v) : 0;
  }
  // A count of records that each take at least `least` bytes, up to `most`.
  std::size_t Count(std::size_t least, std::size_t most) {
    const std::uint64_t n = U64();
    // The limit is tested before the product, which keeps the product from overflowing. With 60
    // bytes left, a count of 2 records of at least 33 bytes is refused, as they need 66.
    if (n > most || n * least > bytes_.size() - at_) ok_ = false;
    return ok_ ? static_cast<std::size_t>(n) : 0;
  }
  std::string Text() {
    const std::size_t size = U8();
    if (!Need(size)) return {};
    std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), size);
    at_ += size;
    return text;
  }

 private:
  bool Need(std::size_t n) {
    // `at_` never passes the end, so the subtraction can't wrap, whereas `at_ + n` might.
    if (!ok_ || bytes_.size() - at_ < n) ok_ = false;
    return ok_;
  }
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

// TakePeriod reads these fields back by position alone, so the two must change together.
void Put(Writer& w, const PeriodTotals& p) {
  w.I64(p.period);
  w.I64(p.startTick);
  w.I64(p.moneyAtStart);
  w.I64(p.takings);
  for (std::int64_t v : p.outgoings) w.I64(v);
  w.I64(p.tax);
  w.I64(p.other);
  w.I64(p.sales);
}

PeriodTotals TakePeriod(Reader& r) {
  PeriodTotals p;
  p.period = r.I32();
  p.startTick = r.I64();
  p.moneyAtStart = r.I64();
  p.takings = r.I64();
  for (std::int64_t& v : p.outgoings) v = r.I64();
  p.tax = r.I64();
  p.other = r.I64();
  p.sales = r.I32();
  return p;
}

void Put(Writer& w, const Entry& e) {
  w.I64(e.tick);
  w.I64(e.period);
  // The cause is stored by its number, which makes the order of Cause part of the format.
  w.U8(static_cast<std::uint8_t>(e.cause));
  w.I64(e.amount);
  w.I64(e.balance);
  w.Text(e.what);
  w.Text(e.from);
  w.I64(e.count);
  w.I64(e.takings);
  w.I64(e.outgoings);
}

Entry TakeEntry(Reader& r) {
  Entry e;
  e.tick = r.I64();
  e.period = r.I32();
  const std::uint8_t cause = r.U8();
  // An unknown number becomes Other instead of failing the books.
  e.cause = cause < kCauseCount ? static_cast<Cause>(cause) : Cause::Other;
  e.amount = r.I64();
  e.balance = r.I64();
  e.what = r.Text();
  e.from = r.Text();
  e.count = r.I32();
  e.takings = r.I64();
  e.outgoings = r.I64();
  return e;
}

// The fewest bytes a record takes (its texts empty), as Put writes it.
template <typename Record>
std::size_t FewestBytes() {
  // Measured rather than written down, so it follows any change to Put: 96 bytes for a period, 59
  // for an entry.
  Writer w;
  Put(w, Record{});
  return w.Bytes().size();
}

// The period number, start tick and starting money are left alone, so `into` keeps the beginning
// of its oldest period.
void Add(PeriodTotals& into, const PeriodTotals& p) {
  into.takings += p.takings;
  for (std::size_t k = 0; k < kOutgoingCount; ++k) into.outgoings[k] += p.outgoings[k];
  into.tax += p.tax;
  into.other += p.other;
  into.sales += p.sales;
}

}  // namespace

std::optional<Outgoing> OutgoingOf(Cause cause) {
  switch (cause) {
    case Cause::Purchase: return Outgoing::Stock;
    case Cause::Contract: return Outgoing::Contracts;
    case Cause::Advertising: return Outgoing::Advertising;
    case Cause::Expedition: return Outgoing::Expeditions;
    case Cause::Treatment: return Outgoing::Treatment;
    default: return std::nullopt;
  }
}

std::int64_t PeriodTotals::Net() const {
  // Outgoings and tax are held as positive amounts and subtracted, while `other` carries its own
  // sign. Takings 500, outgoings 200, tax 50 and other -30 give 220.
  return takings - std::accumulate(outgoings.begin(), outgoings.end(), std::int64_t{0}) - tax + other;
}

std::uint64_t SaveHash(std::span<const std::uint8_t> bytes) { return Fnv1a(bytes); }

Ledger::Ledger(std::int64_t money) : start_money_(money), money_(money) {
  earlier_.period = -1;
  // There is always a current period, since Period() and Record use the last one without a check.
  periods_.push_back(PeriodTotals{0, 0, money, 0, {}, 0, 0, 0});
}

// Tick, period and balance are overwritten, so the caller needn't fill them. The amount is signed
// as Money changes: a purchase for 300 comes as -300.
void Ledger::Record(Entry entry) {
  entry.tick = tick_;
  entry.period = Period();
  money_ += entry.amount;
  entry.balance = money_;
  PeriodTotals& period = periods_.back();
  switch (entry.cause) {
    case Cause::Sale:
    case Cause::QuestSale:
    case Cause::Refusal:
      period.takings += entry.amount;
      // A refusal brings in money but moves no goods, so it touches neither the pieces sold nor
      // the items.
      if (entry.cause != Cause::Refusal) {
        period.sales += entry.count;
        ItemTotals& item = items_[entry.what];
        item.sold += entry.count;
        item.takings += entry.amount;
      }
      break;
    case Cause::Tax: period.tax -= entry.amount; break;
    case Cause::Other: period.other += entry.amount; break;
    default:
      if (const std::optional<Outgoing> kind = OutgoingOf(entry.cause)) {
        // Subtracting a negative amount makes the total positive: -300 adds 300.
        period.outgoings[static_cast<std::size_t>(*kind)] -= entry.amount;
      }
      if (entry.cause == Cause::Purchase) {
        ItemTotals& item = items_[entry.what];
        item.bought += entry.count;
        item.spent -= entry.amount;
      }
      break;
  }
  const bool closes = entry.cause == Cause::Tax;
  entries_.push_back(std::move(entry));
  // The tax entry itself belongs to the period it closes. The next one starts at the same tick,
  // with the money left after tax.
  if (closes) periods_.push_back(PeriodTotals{Period() + 1, tick_, money_, 0, {}, 0, 0, 0});
  ++revision_;
  Fold();
}

void Ledger::Fold() {
  while (entries_.size() > kKeptEntries) entries_.pop_front();
  while (periods_.size() > kKeptPeriods) {
    // The first period folded is copied whole to keep its start; later ones are added to it. After
    // periods 0 and 1 are folded, the number is 1 but the start tick is still that of period 0.
    if (earlier_.period < 0) {
      earlier_ = periods_.front();
    } else {
      Add(earlier_, periods_.front());
      earlier_.period = periods_.front().period;
    }
    periods_.pop_front();
  }
}

std::int64_t Ledger::Total() const {
  std::int64_t total = earlier_.period < 0 ? 0 : earlier_.Net();
  for (const PeriodTotals& p : periods_) total += p.Net();
  return total;
}

// The revision isn't stored, so decoded books count it from zero again.
std::vector<std::uint8_t> Ledger::Encode(std::uint64_t save_hash) const {
  Writer w;
  for (char c : kMagic) w.U8(static_cast<std::uint8_t>(c));
  w.U64(save_hash);
  w.I64(start_money_);
  w.I64(money_);
  w.I64(tick_);
  Put(w, earlier_);
  w.U64(periods_.size());
  for (const PeriodTotals& p : periods_) Put(w, p);
  w.U64(items_.size());
  for (const auto& [name, item] : items_) {
    w.Text(name);
    w.I64(item.sold);
    w.I64(item.takings);
    w.I64(item.bought);
    w.I64(item.spent);
  }
  w.U64(entries_.size());
  for (const Entry& e : entries_) Put(w, e);
  // Taken before it is appended, so it covers every byte but its own eight.
  const std::uint64_t sum = Fnv1a(w.Bytes());
  w.U64(sum);
  return std::move(w.Bytes());
}

std::optional<Ledger> Ledger::Decode(std::span<const std::uint8_t> bytes, std::uint64_t save_hash) {
  // Room for the magic, the save's hash and the check sum, 24 bytes, without which first() and
  // last() below would be out of range.
  if (bytes.size() < kMagic.size() + 16) return std::nullopt;
  const std::span<const std::uint8_t> body = bytes.first(bytes.size() - 8);
  Reader tail(bytes.last(8));
  if (tail.U64() != Fnv1a(body)) return std::nullopt;
  Reader r(body);
  for (char c : kMagic) {
    if (r.U8() != static_cast<std::uint8_t>(c)) return std::nullopt;
  }
  if (r.U64() != save_hash) return std::nullopt;
  Ledger ledger;
  ledger.start_money_ = r.I64();
  ledger.money_ = r.I64();
  ledger.tick_ = r.I64();
  ledger.earlier_ = TakePeriod(r);
  // The constructor has already put in a period, which must go before the stored ones are added.
  ledger.periods_.clear();
  const std::size_t periods = r.Count(FewestBytes<PeriodTotals>(), kKeptPeriods);
  for (std::size_t i = 0; i < periods && r.Ok(); ++i) ledger.periods_.push_back(TakePeriod(r));
  // A length byte and four 64-bit numbers.
  const std::size_t items = r.Count(1 + 32, kMostItems);
  for (std::size_t i = 0; i < items && r.Ok(); ++i) {
    std::string name = r.Text();
    ItemTotals& item = ledger.items_[std::move(name)];
    item.sold = r.I64();
    item.takings = r.I64();
    item.bought = r.I64();
    item.spent = r.I64();
  }
  const std::size_t entries = r.Count(FewestBytes<Entry>(), kKeptEntries);
  for (std::size_t i = 0; i < entries && r.Ok(); ++i) ledger.entries_.push_back(TakeEntry(r));
  // Books that do not add up are no books.
  if (!r.Ok() || !r.AtEnd() || ledger.periods_.empty() || ledger.Total() != ledger.money_ - ledger.start_money_) {
    // Bytes left over are refused as well, and so is an empty list of periods, which would leave
    // Period() nothing to read.
    return std::nullopt;
  }
  return ledger;
}

}  // namespace magicshop::view
