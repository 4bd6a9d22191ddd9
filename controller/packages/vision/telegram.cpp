#include "controller/packages/vision/telegram.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace tesmar {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::string_view kNumberCharacters = "0123456789.-";
/// The objects of a generic telegram end at any other character, so their numbers have no "+" and no exponent.
constexpr std::string_view kObjectCharacters = "0123456789.-,; ";

/// Reads a text from left to right. After a mismatch its position is of no use.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : rest_(text) {}

  /// A blank stands for any run of white space, also an empty one.
  bool skip(std::string_view expected) {
    if (expected == " ") {
      advance(rest_.find_first_not_of(kWhiteSpace));
      return true;
    }
    const bool found = rest_.starts_with(expected);
    advance(expected.size());
    return found;
  }

  /// A finite number, after any white space.
  template <class Number>
  bool read(Number& number) {
    skip(" ");
    if (rest_.starts_with('+')) advance(1);
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    advance(end - rest_.data());
    return error == std::errc() && std::isfinite(number);
  }

  /// A number and what must follow it.
  bool read(auto& number, std::string_view follower) { return read(number) && skip(follower); }

  void keep_only(std::string_view characters) { rest_ = rest_.substr(0, rest_.find_first_not_of(characters)); }
  void keep_next_word() {
    skip(" ");
    rest_ = rest_.substr(0, rest_.find_first_of(kWhiteSpace));
  }

 private:
  void advance(std::size_t count) { rest_.remove_prefix(std::min(count, rest_.size())); }

  std::string_view rest_;
};

std::string_view separator_of(const VisionPara& camera) {
  switch (camera.splittype) {
    case rpc_vision_splittype_enum::Blank: return " ";
    case rpc_vision_splittype_enum::Semicolon: return ";";
    default: return ",";
  }
}

Telegram parse_generic(Cursor cursor, std::string_view separator, bool has_result) {
  Telegram telegram;
  if (has_result) {
    int result = 0;
    if (!cursor.read(result)) return telegram;
    telegram.result = result;
    if (!cursor.skip(separator)) return telegram;
  }
  int count = 0;
  if (!cursor.read(count, separator)) return telegram;

  cursor.keep_only(kObjectCharacters);
  for (SeenObject seen; std::ssize(telegram.objects) < count;) {
    if (!cursor.read(seen.x, separator) || !cursor.read(seen.y, separator) || !cursor.read(seen.angle)) break;
    telegram.objects.push_back(seen);
    if (!cursor.skip(separator)) break;
  }
  return telegram;
}

Telegram parse_gram(Cursor cursor) {
  long long serial = 0;
  int result = 0;
  if (!cursor.read(serial, "#") || !cursor.read(serial, "@") || !cursor.read(serial, "&0002,")) return {};
  if (!cursor.read(result)) return {};

  Telegram telegram{.result = result};
  cursor.keep_next_word();
  SeenObject seen;
  double height = 0;
  while (cursor.skip("&") && cursor.read(serial, ",") && cursor.read(seen.x, ",") && cursor.read(seen.y, ",") &&
         cursor.read(height, ",") && cursor.read(seen.angle)) {
    telegram.objects.push_back(seen);
  }
  return telegram;
}

}  // namespace

std::string_view terminator_of(const VisionPara& camera) {
  switch (camera.endtype) {
    case rpc_vision_endtype_enum::CrLf: return "\r\n";
    case rpc_vision_endtype_enum::Cr: return "\r";
    case rpc_vision_endtype_enum::Lf: return "\n";
    default: return "";
  }
}

std::optional<std::string> TelegramSplitter::take(char byte, std::string_view terminator) {
  if (byte == '\0') return finish();
  text_ += byte;
  if (!terminator.empty() && text_.ends_with(terminator)) {
    text_.resize(text_.size() - terminator.size());
    return finish();
  }
  if (dropping_) text_ = byte;  // It may be the first half of the terminator.
  if (text_.size() > kLongest) return cut_overlong(!terminator.empty());
  return std::nullopt;
}

std::optional<std::string> TelegramSplitter::finish() {
  std::string text = std::exchange(text_, {});
  if (std::exchange(dropping_, false)) return std::nullopt;
  return text;
}

std::string TelegramSplitter::cut_overlong(bool drop_remainder) {
  std::string text = std::exchange(text_, {});
  dropping_ = drop_remainder;
  if (dropping_) text_ = text.back();
  // The last character is one too many. If it belongs to a number, that number is incomplete.
  text.resize(std::min(text.find_last_not_of(kNumberCharacters) + 1, kLongest));
  return text;
}

Telegram parse_telegram(std::string_view text, const VisionPara& camera) {
  if (camera.factory == rpc_vision_factory_enum::Gram) return parse_gram(Cursor(text));
  return parse_generic(Cursor(text), separator_of(camera), camera.resultflag != 0);
}

}  // namespace tesmar
