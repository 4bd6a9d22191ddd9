#include "controller/script/engine/text_scanner.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "controller/core/numbers.h"
#include "controller/core/real_text.h"

namespace tesmar {
namespace {

/// The text from where std::from_chars can take over: it knows neither blanks nor a plus sign.
std::string_view number_start(std::string_view text) {
  TextScanner scanner(text);
  scanner.skip_blanks();
  if (!scanner.rest().starts_with("+-")) scanner.skip("+");
  return scanner.rest();
}

bool read_bracketed(TextScanner& scanner, std::span<double> values) {
  std::string_view before = "[";
  for (double& value : values) {
    if (!scanner.skip(before) || !scanner.read(value)) return false;
    before = ",";
  }
  return scanner.skip("],");
}

void append_bracketed(std::string& text, std::span<const double> values, ZeroStyle zero_style) {
  char before = '[';
  for (const double value : values) {
    text += before;
    text += is_positive_zero(value) && zero_style == ZeroStyle::Short ? "0" : real_text(value, 3);
    before = ',';
  }
  text += "],";
}

}  // namespace

void TextScanner::skip_blanks() {
  while (!rest_.empty() && (rest_.front() == ' ' || (rest_.front() >= '\t' && rest_.front() <= '\r'))) {
    rest_.remove_prefix(1);
  }
}

bool TextScanner::read(std::int64_t& value) {
  using Limits = std::numeric_limits<std::int64_t>;
  const std::string_view text = number_start(rest_);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::invalid_argument) return false;
  if (error == std::errc::result_out_of_range) value = text.front() == '-' ? Limits::min() : Limits::max();
  rest_ = text.substr(end - text.data());
  return true;
}

bool TextScanner::read(std::int32_t& value) {
  std::int64_t wide = 0;
  if (!read(wide)) return false;
  value = saturate<std::int32_t>(wide);
  return true;
}

bool TextScanner::read(double& value) {
  const std::string_view text = number_start(rest_);
  double read = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
  // No coordinate, speed or stored value means NaN or an infinity.
  if (error != std::errc{} || !std::isfinite(read)) return false;
  value = read;
  rest_ = text.substr(end - text.data());
  return true;
}

bool TextScanner::read_list(std::span<double* const> values) {
  TextScanner ahead = *this;
  for (double* value : values) {
    if ((value != values.front() && !ahead.skip(",")) || !ahead.read(*value)) return false;
  }
  *this = ahead;
  return true;
}

std::optional<int> TextScanner::read_entry(std::string_view prefix) {
  TextScanner ahead = *this;
  std::int32_t index = 0;
  if (!ahead.skip(prefix) || !ahead.skip("[") || !ahead.read(index) || !ahead.skip("]=")) return std::nullopt;
  *this = ahead;
  return index;
}

std::optional<rpc_se_point> parse_point_literal(std::string_view text) {
  TextScanner scanner(text);
  rpc_se_point point{};
  const bool complete = scanner.skip("[") && read_bracketed(scanner, point.robot_values) &&
                        read_bracketed(scanner, point.ext_axes) && read_bracketed(scanner, point.base_axes) &&
                        scanner.read(point.tool_index) && scanner.skip(",") && scanner.read(point.user_index) &&
                        scanner.skip(",") && scanner.read(point.is_joint);
  if (!complete) return std::nullopt;
  const bool older_form = !scanner.skip(",") || !scanner.read(point.config);
  if (older_form) point.is_joint = point.is_joint == 0;
  return point;
}

std::string format_point_literal(const rpc_se_point& point, ZeroStyle zero_style) {
  std::string text = "[";
  append_bracketed(text, point.robot_values, zero_style);
  append_bracketed(text, point.ext_axes, zero_style);
  append_bracketed(text, point.base_axes, zero_style);
  for (const std::int32_t field : {point.tool_index, point.user_index, point.is_joint}) {
    text += std::to_string(field) + ',';
  }
  return text + std::to_string(point.config) + ']';
}

}  // namespace tesmar
