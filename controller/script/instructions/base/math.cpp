// Functions of real numbers, in degrees, and 32-bit numbers in pairs of registers.

#include <algorithm>
#include <bit>
#include <cmath>

#include "controller/core/registers.h"
#include "controller/core/units.h"
#include "controller/script/instructions/base/families.h"

namespace tesmar {
namespace {

/// destination value. Outside its domain a function gives NaN, which is stored like any result.
InsResult evaluate(InsCall& call, double (*function)(double)) {
  call.require_arguments(2);
  const double result = function(call.arg(2).real());
  call.arg(1).variable(Accept::Real).store(result);
  return InsResult::Done;
}

// clang-format off
InsResult SIN_Handler(InsCall& call) { return evaluate(call, [](double x) { return std::sin(from_degrees(x)); }); }
InsResult COS_Handler(InsCall& call) { return evaluate(call, [](double x) { return std::cos(from_degrees(x)); }); }
InsResult TAN_Handler(InsCall& call) { return evaluate(call, [](double x) { return std::tan(from_degrees(x)); }); }
InsResult ASIN_Handler(InsCall& call) { return evaluate(call, [](double x) { return to_degrees(std::asin(x)); }); }
InsResult ACOS_Handler(InsCall& call) { return evaluate(call, [](double x) { return to_degrees(std::acos(x)); }); }
InsResult ATAN_Handler(InsCall& call) { return evaluate(call, [](double x) { return to_degrees(std::atan(x)); }); }
InsResult SQRT_Handler(InsCall& call) { return evaluate(call, [](double x) { return std::sqrt(x); }); }
// clang-format on

InsResult ATAN2_Handler(InsCall& call) {
  call.require_arguments(3);
  const double y = call.arg(2).real();
  const double x = call.arg(3).real();
  call.arg(1).variable(Accept::Real).store(to_degrees(std::atan2(y, x)));
  return InsResult::Done;
}

using RegisterPair = std::array<std::uint16_t, 2>;

/// How a 32-bit word lies in two registers, as the change from "high half first, high byte first".
struct WordOrder {
  std::string_view keyword;
  bool swap_halves;
  bool swap_bytes;

  /// Its own inverse.
  RegisterPair apply(RegisterPair pair) const {
    if (swap_halves) std::swap(pair[0], pair[1]);
    if (swap_bytes) pair = {std::rotl(pair[0], 8), std::rotl(pair[1], 8)};
    return pair;
  }
};

// The longer keywords first: they begin with the shorter ones.
constexpr WordOrder kWordOrders[] = {
    {"ENDIAN=LEBS", true, false}, {"ENDIAN=BEBS", false, true}, {"ENDIAN=LE", true, true}, {"ENDIAN=BE", false, false}};

struct WordType {
  std::string_view keyword;
  double (*value)(std::uint32_t word);
};

constexpr WordType kWordTypes[] = {
    {"TYPE=FLOAT", [](std::uint32_t word) -> double { return std::bit_cast<float>(word); }},
    {"TYPE=INT32", [](std::uint32_t word) -> double { return std::bit_cast<std::int32_t>(word); }},
    {"TYPE=UINT32", [](std::uint32_t word) -> double { return word; }},
};

const auto& choose(const Argument& argument, const auto& choices) {
  const auto found = std::ranges::find_if(choices, [&](const auto& row) { return argument.starts_with(row.keyword); });
  if (found == std::end(choices)) argument.reject();
  return *found;
}

int first_of_pair(const Argument& argument) {
  const int number = argument.variable(Accept::Register).operand().index;
  if (number + 1 >= kUserRegisters) argument.reject();
  return number;
}

/// CONVD2R R[n] value ENDIAN=order
InsResult CONVD2R_Handler(InsCall& call) {
  call.require_arguments(3);
  const int first = first_of_pair(call.arg(1));
  const auto word = std::bit_cast<std::uint32_t>(static_cast<float>(call.arg(2).real()));
  const RegisterPair halves{static_cast<std::uint16_t>(word >> 16), static_cast<std::uint16_t>(word)};
  if (!sys_reg_keep_multiple_user(first, choose(call.arg(3), kWordOrders).apply(halves))) fail_line();
  return InsResult::Done;
}

/// CONVR destination R[n] TYPE=type ENDIAN=order
InsResult CONVR_Handler(InsCall& call) {
  call.require_arguments(4);
  RegisterPair pair{};
  sys_reg_read_multiple_user(first_of_pair(call.arg(2)), pair);
  const WordType& type = choose(call.arg(3), kWordTypes);
  const auto [high, low] = choose(call.arg(4), kWordOrders).apply(pair);
  call.arg(1)
      .variable(Accept::Real | Accept::Integer | Accept::Boolean)
      .store(type.value(std::uint32_t{high} << 16 | low));
  return InsResult::Done;
}

constexpr NamedInstruction kRows[] = {
    {"SIN", SIN_Handler},     {"COS", COS_Handler},         {"TAN", TAN_Handler},     {"ASIN", ASIN_Handler},
    {"ACOS", ACOS_Handler},   {"ATAN", ATAN_Handler},       {"ATAN2", ATAN2_Handler}, {"SQRT", SQRT_Handler},
    {"CONVR", CONVR_Handler}, {"CONVD2R", CONVD2R_Handler},
};

}  // namespace

constinit const InstructionFamily kMathInstructions = kRows;

}  // namespace tesmar
