// Reading the small text forms of the language and its files: numbers and point literals.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "controller/script/engine/variables.h"

namespace tesmar {

/// Consumes a text from the left. A read that fails consumes nothing.
class TextScanner {
 public:
  explicit TextScanner(std::string_view text) : rest_(text) {}

  std::string_view rest() const { return rest_; }

  /// Consumes `expected` if that comes next.
  bool skip(std::string_view expected) {
    if (!rest_.starts_with(expected)) return false;
    rest_.remove_prefix(expected.size());
    return true;
  }
  void skip_blanks();

  /// Blanks, a sign and a decimal number. An integer that is too large saturates.
  bool read(std::int64_t& value);
  bool read(std::int32_t& value);
  /// False for NaN and the infinities, which no value here may be.
  bool read(double& value);

  /// Numbers separated by commas.
  bool read_list(std::span<double* const> values);

  /// `prefix`, an index and "]=", as the lines of the program and data files begin.
  std::optional<int> read_entry(std::string_view prefix);

 private:
  std::string_view rest_;
};

/// "[[x,y,z,a,b,c],[e1,...,e6],[bx,by,bz],tool,user,is_joint,config]". The older form without
/// `config` has "is Cartesian" in place of `is_joint`.
std::optional<rpc_se_point> parse_point_literal(std::string_view text);

/// How a point literal writes a coordinate that is exactly zero; all others have three decimals where those hold the
/// coordinate, and else the fewest digits that give it back (`real_text`).
enum class ZeroStyle { ThreeDecimals, Short };
std::string format_point_literal(const rpc_se_point& point, ZeroStyle zero_style);

}  // namespace tesmar
