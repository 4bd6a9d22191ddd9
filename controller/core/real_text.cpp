#include "controller/core/real_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tesmar {
namespace {

template <class Real>
std::string text_of(Real value, int decimals) {
  // The largest double has 309 digits before its point.
  char digits[std::numeric_limits<Real>::max_exponent10 + 40];
  char* end = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed, decimals).ptr;
  if (!std::isfinite(value)) return {digits, end};
  // Read as the files' readers read it: a double, then the member's own type.
  double read = 0;
  const auto [read_end, error] = std::from_chars(std::begin(digits), end, read);
  const auto kept = static_cast<Real>(read);
  if (error == std::errc{} && read_end == end && kept == value && std::signbit(kept) == std::signbit(value)) {
    return {digits, end};
  }
  return {digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr};
}

}  // namespace

std::string real_text(double value, int decimals) { return text_of(value, decimals); }

std::string real_text(float value, int decimals) { return text_of(value, decimals); }

}  // namespace tesmar
