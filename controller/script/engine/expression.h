// Expressions: arithmetic, comparison and logic over numbers and operands, evaluated to one real
// number. From the weakest binding to the strongest:
//
//   OR XOR   |   AND   |   = <> != < <= > >=   |   + -   |   * / DIV MOD   |   sign
//
// For code that holds the engine lock. A division by zero is logged here, any other fault is the
// caller's to report.
#pragma once

#include <optional>
#include <string_view>

#include "controller/script/engine/variables.h"

namespace tesmar {

/// An unknown word counts as 0, and whatever follows a complete expression is ignored.
std::optional<double> se_calc_expr(const Scope& scope, std::string_view text);

/// The expression as a condition: true when it is further than 1e-6 from 0.
std::optional<bool> se_query_ins_logic_result(const Scope& scope, std::string_view text);

}  // namespace tesmar
