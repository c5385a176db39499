#pragma once
// Fields that count their control's changes. The rules write a control's
// properties as plain fields; each of these fields, when a write gives it a
// new value, bumps its control's ChangeCount, so whoever shows the controls
// can pass over every control whose count stayed where it was. A write of the
// value a field already holds counts nothing. Reading costs nothing extra.
//
// A field is bound to its control's count for good: controls are not copied.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace magicshop {

class ChangeCount {
 public:
  std::uint32_t Value() const noexcept { return value_; }
  void Bump() noexcept { ++value_; }

 private:
  std::uint32_t value_ = 0;
};

// A number, a flag or a shared pointer.
template <typename T>
class Tracked {
 public:
  explicit Tracked(ChangeCount& count, T value = T()) : count_(&count), value_(std::move(value)) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked& other) { return *this = other.value_; }

  Tracked& operator=(T value) {
    if (!(value_ == value)) {
      value_ = std::move(value);
      count_->Bump();
    }
    return *this;
  }
  operator const T&() const noexcept { return value_; }
  const T& value() const noexcept { return value_; }

  // Numbers as the rules step them.
  Tracked& operator++() requires std::is_integral_v<T> { return *this = static_cast<T>(value_ + 1); }
  Tracked& operator--() requires std::is_integral_v<T> { return *this = static_cast<T>(value_ - 1); }
  Tracked& operator+=(const T& step) requires std::is_integral_v<T> { return *this = static_cast<T>(value_ + step); }
  Tracked& operator-=(const T& step) requires std::is_integral_v<T> { return *this = static_cast<T>(value_ - step); }

  // Pointers as the rules use them.
  explicit operator bool() const noexcept requires(!std::is_arithmetic_v<T>) { return static_cast<bool>(value_); }
  auto* operator->() const noexcept requires(!std::is_arithmetic_v<T>) { return value_.get(); }
  auto& operator*() const noexcept requires(!std::is_arithmetic_v<T>) { return *value_; }
  friend bool operator==(const Tracked& a, const T& b) noexcept requires(!std::is_arithmetic_v<T>) {
    return a.value_ == b;
  }
  friend bool operator==(const Tracked& a, const Tracked& b) noexcept requires(!std::is_arithmetic_v<T>) {
    return a.value_ == b.value_;
  }

 private:
  ChangeCount* count_;
  T value_;
};

// A caption: reads as a std::string.
class TrackedText {
 public:
  explicit TrackedText(ChangeCount& count) : count_(&count) {}
  TrackedText(const TrackedText&) = delete;
  TrackedText& operator=(const TrackedText& other) { return *this = std::string_view(other.value_); }

  TrackedText& operator=(std::string_view text) {
    if (value_ != text) {
      value_.assign(text);
      count_->Bump();
    }
    return *this;
  }
  TrackedText& operator=(std::string&& text) {
    if (value_ != text) {
      value_ = std::move(text);
      count_->Bump();
    }
    return *this;
  }
  TrackedText& operator=(const std::string& text) { return *this = std::string_view(text); }
  TrackedText& operator=(const char* text) { return *this = std::string_view(text); }
  void clear() noexcept {
    if (value_.empty()) return;
    value_.clear();
    count_->Bump();
  }

  operator const std::string&() const noexcept { return value_; }
  operator std::string_view() const noexcept { return value_; }
  const std::string& value() const noexcept { return value_; }
  bool empty() const noexcept { return value_.empty(); }
  std::size_t size() const noexcept { return value_.size(); }
  const char* data() const noexcept { return value_.data(); }
  const char* c_str() const noexcept { return value_.c_str(); }
  std::size_t find(std::string_view part, std::size_t from = 0) const noexcept { return value_.find(part, from); }

  friend bool operator==(const TrackedText& a, std::string_view b) noexcept { return a.value_ == b; }
  friend bool operator==(const TrackedText& a, const TrackedText& b) noexcept { return a.value_ == b.value_; }
  friend std::string operator+(const TrackedText& a, std::string_view b) { return std::string(a.value_).append(b); }
  friend std::string operator+(std::string_view a, const TrackedText& b) { return std::string(a).append(b.value_); }

 private:
  ChangeCount* count_;
  std::string value_;
};

// A list's lines: read as a std::vector<std::string>, written through the
// vector's own names for what the rules do to them.
class TrackedLines {
 public:
  using Lines = std::vector<std::string>;
  using value_type = std::string;
  using size_type = std::size_t;
  using const_iterator = Lines::const_iterator;
  using iterator = Lines::const_iterator;

  explicit TrackedLines(ChangeCount& count) : count_(&count) {}
  TrackedLines(const TrackedLines&) = delete;
  TrackedLines& operator=(const TrackedLines& other) { return *this = other.value_; }

  TrackedLines& operator=(const Lines& lines) {
    if (value_ != lines) {
      value_ = lines;
      count_->Bump();
    }
    return *this;
  }
  TrackedLines& operator=(Lines&& lines) {
    if (value_ != lines) {
      value_ = std::move(lines);
      count_->Bump();
    }
    return *this;
  }
  TrackedLines& operator=(std::initializer_list<std::string> lines) { return *this = Lines(lines); }

  operator const Lines&() const noexcept { return value_; }
  const Lines& value() const noexcept { return value_; }
  std::size_t size() const noexcept { return value_.size(); }
  bool empty() const noexcept { return value_.empty(); }
  const std::string& operator[](std::size_t row) const noexcept { return value_[row]; }
  const std::string& at(std::size_t row) const { return value_.at(row); }
  const std::string& front() const noexcept { return value_.front(); }
  const std::string& back() const noexcept { return value_.back(); }
  const_iterator begin() const noexcept { return value_.begin(); }
  const_iterator end() const noexcept { return value_.end(); }
  friend bool operator==(const TrackedLines& a, const Lines& b) noexcept { return a.value_ == b; }
  friend bool operator==(const TrackedLines& a, const TrackedLines& b) noexcept { return a.value_ == b.value_; }

  // Line `row` (one of the lines) becomes `line`.
  void Set(std::size_t row, std::string_view line) {
    std::string& kept = value_[row];
    if (kept == line) return;
    kept.assign(line);
    count_->Bump();
  }
  void push_back(std::string line) {
    value_.push_back(std::move(line));
    count_->Bump();
  }
  template <typename... Args>
  std::string& emplace_back(Args&&... args) {
    std::string& line = value_.emplace_back(std::forward<Args>(args)...);
    count_->Bump();
    return line;
  }
  void pop_back() {
    value_.pop_back();
    count_->Bump();
  }
  const_iterator erase(const_iterator at) {
    count_->Bump();
    return value_.erase(at);
  }
  const_iterator erase(const_iterator first, const_iterator last) {
    if (first != last) count_->Bump();
    return value_.erase(first, last);
  }
  template <typename Iterator>
  void assign(Iterator first, Iterator last) {
    *this = Lines(first, last);
  }
  void assign(std::size_t count, std::string_view line) { *this = Lines(count, std::string(line)); }
  void resize(std::size_t count) {
    if (count == value_.size()) return;
    value_.resize(count);
    count_->Bump();
  }
  void clear() noexcept {
    if (value_.empty()) return;
    value_.clear();
    count_->Bump();
  }
  // Room for more lines changes none.
  void reserve(std::size_t count) { value_.reserve(count); }

 private:
  ChangeCount* count_;
  Lines value_;
};

}  // namespace magicshop
