/*
 * Parses a compiled gettext catalogue held in memory and looks translations up by context and id.
 * The magic number settles the byte order first, and each later read goes through a bounds-checked
 * reader. A table entry that points outside the bytes rejects the whole file, so a caller gets a
 * complete catalogue or none. Reading and lookup share one key form, context and id joined by a
 * separator.
 */
#include "view/message_catalogue.h"

namespace magicshop::view {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;
constexpr char kContextEnd = '\x04';

class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

  std::optional<std::uint32_t> Word(std::size_t at) const {
    // Comparing by subtraction, after `at` is known to be within the bytes, keeps the unsigned
    // arithmetic from wrapping.
    if (at > bytes_.size() || bytes_.size() - at < 4) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      // Assembled by shifts, so the host's own byte order plays no part: swapped, the bytes 00 00
      // 00 1c give 28.
      const std::uint32_t byte = bytes_[at + static_cast<std::size_t>(swapped_ ? 3 - i : i)];
      value |= byte << (8 * i);
    }
    return value;
  }

  // The string of table entry `entry` of the table at `table`.
  std::optional<std::string> String(std::size_t table, std::size_t entry) const {
    const std::optional<std::uint32_t> length = Word(table + entry * 8);
    const std::optional<std::uint32_t> offset = Word(table + entry * 8 + 4);
    if (!length || !offset || *offset > bytes_.size() || bytes_.size() - *offset < *length) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(bytes_.data()) + *offset, *length);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  bool swapped_;
};

std::string Key(std::string_view context, std::string_view id) {
  if (context.empty()) return std::string(id);
  std::string key(context);
  key += kContextEnd;
  key += id;
  return key;
}

}  // namespace

std::optional<MessageCatalogue> MessageCatalogue::Read(std::span<const std::uint8_t> bytes) {
  // Read unswapped: a big-endian file starts 95 04 12 de, which comes out as kSwappedMagic.
  const std::optional<std::uint32_t> magic = Reader(bytes, false).Word(0);
  if (!magic || (*magic != kMagic && *magic != kSwappedMagic)) return std::nullopt;
  const Reader reader(bytes, *magic == kSwappedMagic);
  const std::optional<std::uint32_t> revision = reader.Word(4);
  const std::optional<std::uint32_t> count = reader.Word(8);
  const std::optional<std::uint32_t> ids = reader.Word(12);
  const std::optional<std::uint32_t> texts = reader.Word(16);
  // The upper half of the revision is the major number; a minor one is let through.
  if (!revision || (*revision >> 16) != 0 || !count || !ids || !texts) return std::nullopt;

  MessageCatalogue catalogue;
  for (std::size_t i = 0; i < *count; ++i) {
    std::optional<std::string> key = reader.String(*ids, i);
    std::optional<std::string> text = reader.String(*texts, i);
    if (!key || !text) return std::nullopt;
    if (key->empty() || text->empty()) continue;  // the header, or nothing translated
    // A plural's forms follow its id after a NUL; the game has none, the first is kept.
    if (const std::size_t nul = text->find('\0'); nul != std::string::npos) text->resize(nul);
    if (const std::size_t nul = key->find('\0'); nul != std::string::npos) key->resize(nul);
    Message message;
    if (const std::size_t end = key->find(kContextEnd); end != std::string::npos) {
      message.context = key->substr(0, end);
      message.id = key->substr(end + 1);
    } else {
      message.id = *key;
    }
    message.text = std::move(*text);
    // Goes before the push_back, while size() is still the new message's index. For a repeated key
    // emplace keeps the first entry, so Find answers with that one.
    catalogue.index_.emplace(std::move(*key), catalogue.messages_.size());
    catalogue.messages_.push_back(std::move(message));
  }
  return catalogue;
}

// The pointer leads into the catalogue's own messages and must not outlive them.
const std::string* MessageCatalogue::Find(std::string_view context, std::string_view id) const {
  const auto found = index_.find(Key(context, id));
  return found == index_.end() ? nullptr : &messages_[found->second].text;
}

}  // namespace magicshop::view
