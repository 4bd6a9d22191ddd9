#include "controller/core/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tesmar {
namespace {

using Kind = FormatArgument::Kind;
using Scratch = std::array<char, 512>;  // Holds any double in %f.
/// From here on a number's digits before the point are more than a double holds, and %f would print them all.
constexpr double kLargestFixed = 1e15;

bool is_one_of(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

/// One "%...": its flags, width and precision, and its conversion letter.
struct Conversion {
  std::string_view options;
  char letter = '\0';
  std::size_t length = 0;  ///< In the format text.
};

Conversion parse_conversion(std::string_view format) {
  const std::size_t options_end = std::min(format.find_first_not_of("-+ #0123456789.", 1), format.size());
  const std::size_t letter = format.find_first_not_of("hlzjtL", options_end);
  if (letter == std::string_view::npos) return {.length = format.size()};
  return {format.substr(1, options_end - 1), format[letter], letter + 1};
}

template <class T>
std::string_view print(Scratch& scratch, std::string_view options, std::string_view conversion, T value) {
  FixedText<32> format("%");
  format.append(cut_text(options, 16));
  format.append(conversion);
  std::snprintf(scratch.data(), scratch.size(), format.c_str(), value);
  return scratch.data();
}

std::string_view convert(Scratch& scratch, const Conversion& conversion, const FormatArgument& argument) {
  const std::string_view options = conversion.options;
  const char letter = conversion.letter;
  if (argument.kind == Kind::Text) {
    if (options.empty()) return argument.text;
    return print(scratch, options, "s", FixedText<sizeof(Scratch)>(argument.text).c_str());
  }
  if (is_one_of(letter, "fF") && std::isfinite(argument.real) && std::abs(argument.real) >= kLargestFixed) {
    // Hundreds of digits would fill the message, or be cut in a field: such a number is given by the fewest digits
    // that read back as it ("1e+308"), width and precision aside.
    return {scratch.data(), std::to_chars(scratch.begin(), scratch.end(), argument.real).ptr};
  }
  if (is_one_of(letter, "fFeEgG")) return print(scratch, options, {&letter, 1}, argument.real);
  if (argument.kind == Kind::Real) return print(scratch, options, "g", argument.real);
  if (letter == 'c') return print(scratch, options, "c", static_cast<int>(argument.integer));
  if (is_one_of(letter, "uxXo") || argument.kind == Kind::Unsigned) {
    const char as_unsigned[] = {'l', 'l', is_one_of(letter, "xXo") ? letter : 'u', '\0'};
    const unsigned long long mask = argument.size > sizeof(std::uint32_t) ? ~0ULL : 0xFFFF'FFFFULL;
    return print(scratch, options, as_unsigned, static_cast<unsigned long long>(argument.integer) & mask);
  }
  return print(scratch, options, "lld", static_cast<long long>(argument.integer));
}

}  // namespace

std::string_view format_into(std::span<char> field, std::string_view format,
                             std::initializer_list<FormatArgument> arguments) {
  const FormatArgument* next = arguments.begin();
  Scratch scratch;
  std::size_t size = 0;
  while (!format.empty()) {
    std::string_view piece = format.substr(0, format.find('%'));
    std::size_t used = piece.size();
    if (piece.empty()) {
      const Conversion conversion = parse_conversion(format);
      used = conversion.length;
      if (conversion.letter == '%') {
        piece = "%";
      } else if (is_one_of(conversion.letter, "diuxXocsfFeEgG") && next != arguments.end()) {
        piece = convert(scratch, conversion, *next++);
      } else {
        piece = format.substr(0, used);
      }
    }
    format.remove_prefix(used);
    const std::string_view kept = cut_text(piece, field.size() - 1 - size);
    size += kept.copy(field.data() + size, kept.size());
    if (kept.size() < piece.size()) break;
  }
  field[size] = '\0';
  return {field.data(), size};
}

}  // namespace tesmar
