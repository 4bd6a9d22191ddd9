/// Bounded texts. Nothing here allocates, reads past a field or cuts a UTF-8 character in two.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace tesmar {

/// The longest start of `text` that has at most `limit` bytes and ends on a whole character.
constexpr std::string_view cut_text(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  constexpr std::size_t kMostContinuationBytes = 3;
  const auto continues = [&](std::size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
  std::size_t end = limit;
  while (end > 0 && limit - end < kMostContinuationBytes && continues(end)) --end;
  return text.substr(0, continues(end) ? limit : end);
}

/// The text in a character field: up to its NUL, or all of it when it has none.
constexpr std::string_view field_text(std::span<const char> field) {
  return {field.data(), static_cast<std::size_t>(std::find(field.begin(), field.end(), '\0') - field.begin())};
}

/// Fills a field with as much of `text` as leaves room for a NUL, and the rest with zeros. False when it was cut.
constexpr bool copy_text(std::span<char> field, std::string_view text) {
  const std::string_view kept = cut_text(text, field.size() - 1);
  std::fill(std::copy(kept.begin(), kept.end(), field.begin()), field.end(), '\0');
  return kept.size() == text.size();
}

constexpr std::string_view first_line(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

constexpr std::string_view trim(std::string_view text, std::string_view blanks = " \t\r\n") {
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// Takes the first line off `text` and returns it without its end: CR LF, LF, or a CR alone, which ends a line as
/// YAML has it, so that no line of any file hides behind another.
constexpr std::string_view take_line(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  const std::size_t end = line.size() < text.size() && text.substr(line.size()).starts_with("\r\n") ? 2 : 1;
  text.remove_prefix(std::min(line.size() + end, text.size()));
  return line;
}

/// Compares without regard to the case of ASCII letters.
constexpr bool equal_ignoring_case(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

/// A text of at most N - 1 bytes, stored in place and always terminated. What does not fit is cut off.
template <std::size_t N>
class FixedText {
 public:
  static constexpr std::size_t kMaxLength = N - 1;

  constexpr FixedText() = default;
  constexpr FixedText(std::string_view text) { assign(text); }
  constexpr FixedText(const char* text) { assign(text); }

  constexpr FixedText& operator=(std::string_view text) {
    assign(text);
    return *this;
  }
  constexpr FixedText& operator=(const char* text) { return *this = std::string_view(text); }

  /// Both return false when the text was cut.
  constexpr bool assign(std::string_view text) { return copy_text(bytes_, text); }
  constexpr bool append(std::string_view text) { return copy_text(std::span(bytes_).subspan(size()), text); }

  constexpr std::string_view view() const { return bytes_.data(); }
  constexpr operator std::string_view() const { return view(); }
  constexpr const char* c_str() const { return bytes_.data(); }
  constexpr std::size_t size() const { return view().size(); }
  constexpr bool empty() const { return bytes_[0] == '\0'; }

  constexpr bool operator==(const FixedText& other) const { return view() == other.view(); }
  constexpr bool operator==(std::string_view other) const { return view() == other; }
  constexpr bool operator==(const char* other) const { return view() == other; }

 private:
  std::array<char, N> bytes_{};
};

}  // namespace tesmar
