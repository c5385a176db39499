#pragma once
// One language's messages, read from a compiled gettext catalogue (.mo). The
// same reader serves the desktop and the page, so both find the same words.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace magicshop::view {

class MessageCatalogue {
 public:
  struct Message {
    std::string context;  // msgctxt; empty for none
    std::string id;       // the Japanese text
    std::string text;     // its translation
  };

  // Nothing when `bytes` is not a .mo file this reader understands.
  static std::optional<MessageCatalogue> Read(std::span<const std::uint8_t> bytes);

  // The translation of `id` in `context`, or null when it has none (an empty
  // translation counts as none, as gettext takes it).
  const std::string* Find(std::string_view context, std::string_view id) const;
  // Every translated message in the file's order (by id), the header left out.
  const std::vector<Message>& Messages() const { return messages_; }

 private:
  std::vector<Message> messages_;
  std::unordered_map<std::string, std::size_t> index_;  // "context\x04id" or "id"
};

}  // namespace magicshop::view
