// Fixed-capacity strings as stored inside the game's objects and records (sprite names 24,
// event names 48, speaker names 20, message lines 60 ...). Assignment keeps the first
// Capacity characters, so the cut happens here and nowhere else.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

template <std::size_t Capacity>
class ShortString {
 public:
  static constexpr std::size_t capacity = Capacity;

  ShortString() = default;
  ShortString(std::string_view text) { Assign(text); }  // NOLINT: implicit on purpose
  ShortString(const char* text) { Assign(text ? std::string_view(text) : std::string_view()); }
  ShortString(const std::string& text) { Assign(text); }

  ShortString& operator=(std::string_view text) { Assign(text); return *this; }
  ShortString& operator=(const char* text) { Assign(text ? std::string_view(text) : std::string_view()); return *this; }
  ShortString& operator=(const std::string& text) { Assign(text); return *this; }

  const std::string& str() const { return text_; }
  const char* c_str() const { return text_.c_str(); }
  std::size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  operator std::string_view() const { return text_; }

  friend bool operator==(const ShortString& a, const ShortString& b) { return a.text_ == b.text_; }
  friend bool operator==(const ShortString& a, std::string_view b) { return a.text_ == b; }
  friend std::string operator+(const std::string& a, const ShortString& b) { return a + b.text_; }
  friend std::string operator+(const ShortString& a, const std::string& b) { return a.text_ + b; }

 private:
  void Assign(std::string_view text) { text_.assign(text.substr(0, Capacity)); }

  std::string text_;
};
