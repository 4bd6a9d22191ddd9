/// printf-style formatting for format texts that are chosen at run time, as those of the message tables are.
///
/// The arguments carry their own types, so a text that does not match them gives an odd message and never undefined
/// behaviour: length modifiers are ignored, and a conversion without an argument stays as it is. A real of 1e15 or more
/// in %f is written as the fewest digits that read back as it ("1e+308"), not as hundreds of them. Nothing allocates.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>

#include "controller/core/text.h"

namespace tesmar {

struct FormatArgument {
  enum class Kind { Signed, Unsigned, Real, Text };

  template <std::integral T>
  FormatArgument(T value)
      : kind(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned),
        size(sizeof(T)),
        integer(static_cast<std::int64_t>(value)),
        real(static_cast<double>(value)) {}
  template <class T>
  requires std::is_enum_v<T> FormatArgument(T value) : FormatArgument(static_cast<std::underlying_type_t<T>>(value)) {}
  FormatArgument(double value) : kind(Kind::Real), real(value) {}
  FormatArgument(const char* value) : kind(Kind::Text), text(value ? value : "") {}
  template <std::convertible_to<std::string_view> T>
  requires std::is_class_v<T> FormatArgument(const T& value) : kind(Kind::Text), text(value) {}

  Kind kind;
  std::size_t size = 0;  ///< Of an integer, in bytes.
  std::int64_t integer = 0;
  double real = 0;
  std::string_view text;
};

/// Writes a terminated text into `field`, cut where it does not fit, and returns it.
std::string_view format_into(std::span<char> field, std::string_view format,
                             std::initializer_list<FormatArgument> arguments);

template <std::size_t N = 256, class... Arguments>
FixedText<N> format_text(std::string_view format, const Arguments&... arguments) {
  std::array<char, N> field;
  return format_into(field, format, {FormatArgument(arguments)...});
}

}  // namespace tesmar
