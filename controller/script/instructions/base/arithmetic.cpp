// Changing a number in place. Integers wrap when added, subtracted or shifted, and saturate when they come from a real.

#include <algorithm>
#include <functional>

#include "controller/core/numbers.h"
#include "controller/core/registers.h"
#include "controller/script/instructions/base/families.h"

namespace tesmar {
namespace {

constexpr int kIntegerBits = 32;
constexpr int kRegisterBits = 16;

constexpr std::int32_t wrap(std::int64_t value) { return static_cast<std::int32_t>(value); }

/// Replaces a whole number by a function of it. A register is signed, and is read and written in one hold of the bank's
/// lock, so that what a peer writes in between is not lost.
void modify(const Variable& target, const std::invocable<std::int32_t> auto& function) {
  if (target.kind() != Accept::Register) return target.store(function(saturate<std::int32_t>(target.value())));
  const sys_reg_lock banks;
  std::uint16_t& word = banks.user()[target.operand().index];
  word = static_cast<std::uint16_t>(function(static_cast<std::int16_t>(word)));
}

/// In sums and products a boolean counts as a byte: 1 + 255 is false.
std::int32_t narrow(const Variable& target, std::int32_t result) {
  return target.kind() == Accept::Boolean ? static_cast<std::uint8_t>(result) : result;
}

template <class Operation>
InsResult combine(InsCall& call, Operation operation) {
  constexpr bool kDivides = std::same_as<Operation, std::divides<>>;
  constexpr bool kAdditive = std::same_as<Operation, std::plus<>> || std::same_as<Operation, std::minus<>>;

  call.require_arguments(2);
  const double value = call.arg(2).real();
  if (kDivides && value == 0) fail_line(SeMsg::DivideByZero);
  const Variable target = call.arg(1).variable(kAnyNumber);
  const std::int64_t whole = saturate<std::int32_t>(value);

  if (target.holds_real()) {
    target.store(operation(target.value(), value));
  } else if (target.kind() == Accept::PointElement) {
    if (kDivides && whole == 0) fail_line(SeMsg::DivideByZero);
    modify(target, [&](std::int64_t x) {
      return kDivides ? saturate<std::int32_t>(operation(x, whole)) : wrap(operation(x, whole));
    });
  } else if (kAdditive && target.kind() != Accept::Register) {
    modify(target, [&](std::int64_t x) { return narrow(target, wrap(operation(x, whole))); });
  } else {
    modify(target, [&](double x) { return narrow(target, saturate<std::int32_t>(operation(x, value))); });
  }
  return InsResult::Done;
}

InsResult ADD_Handler(InsCall& call) { return combine(call, std::plus()); }
InsResult SUB_Handler(InsCall& call) { return combine(call, std::minus()); }
InsResult MUL_Handler(InsCall& call) { return combine(call, std::multiplies()); }
InsResult DIV_Handler(InsCall& call) { return combine(call, std::divides()); }

InsResult MOD_Handler(InsCall& call) {
  call.require_arguments(2);
  const std::int64_t divisor = call.arg(2).integer();
  if (divisor == 0) fail_line(SeMsg::ModuloByZero);
  modify(call.arg(1).variable(kWholeNumber), [&](std::int64_t x) { return wrap(x % divisor); });
  return InsResult::Done;
}

InsResult count(InsCall& call, int step) {
  call.require_arguments(1);
  const Variable target = call.arg(1).variable(kWholeNumber, SeMsg::TypeMismatch);
  modify(target, [&](std::int64_t x) { return narrow(target, wrap(x + step)); });
  return InsResult::Done;
}

InsResult INC_Handler(InsCall& call) { return count(call, 1); }
InsResult DEC_Handler(InsCall& call) { return count(call, -1); }

InsResult SET_Handler(InsCall& call) {
  call.require_arguments(2);
  const double value = call.arg(2).real();
  call.arg(1).variable(kAnyNumber | Accept::RegisterBit | Accept::Relay).store(value);
  return InsResult::Done;
}

/// destination mask
InsResult apply_mask(InsCall& call, auto operation) {
  call.require_arguments(2);
  const std::int32_t mask = call.arg(2).integer();
  modify(call.arg(1).variable(kWholeNumber), [&](std::int32_t x) { return operation(x, mask); });
  return InsResult::Done;
}

InsResult BITAND_Handler(InsCall& call) { return apply_mask(call, std::bit_and()); }
InsResult BITOR_Handler(InsCall& call) { return apply_mask(call, std::bit_or()); }
InsResult BITXOR_Handler(InsCall& call) { return apply_mask(call, std::bit_xor()); }
InsResult BITNEG_Handler(InsCall& call) {
  return apply_mask(call, [](std::int32_t /*x*/, std::int32_t mask) { return ~mask; });
}

/// destination n, where n is a bit number or a shift from 1 to 32. In 64 bits all of those are defined.
InsResult apply_count(InsCall& call, std::int64_t (*operation)(std::int64_t x, int n)) {
  call.require_arguments(2);
  const std::int32_t n = call.arg(2).integer();
  if (n < 1 || n > kIntegerBits) fail_line();
  modify(call.arg(1).variable(kWholeNumber), [&](std::int64_t x) { return wrap(operation(x, n)); });
  return InsResult::Done;
}

constexpr std::int64_t bit(int n) { return std::int64_t{1} << (n - 1); }

InsResult BITSET_Handler(InsCall& call) {
  return apply_count(call, [](std::int64_t x, int n) { return x | bit(n); });
}
InsResult BITCLEAR_Handler(InsCall& call) {
  return apply_count(call, [](std::int64_t x, int n) { return x & ~bit(n); });
}
InsResult BITLSH_Handler(InsCall& call) {
  return apply_count(call, [](std::int64_t x, int n) { return x << n; });
}
InsResult BITRSH_Handler(InsCall& call) {
  return apply_count(call, [](std::int64_t x, int n) { return x >> n; });
}
InsResult BITCHECK_Handler(InsCall& call) {
  if (call.arg(1).type() == se_data_type_enum::R) {  // Its sign does not reach into bits that it does not have.
    return apply_count(call, [](std::int64_t x, int n) -> std::int64_t { return n <= kRegisterBits && (x & bit(n)); });
  }
  return apply_count(call, [](std::int64_t x, int n) -> std::int64_t { return (x & bit(n)) != 0; });
}

constexpr NamedInstruction kRows[] = {
    {"ADD", ADD_Handler},       {"SUB", SUB_Handler},           {"MUL", MUL_Handler},
    {"DIV", DIV_Handler},       {"MOD", MOD_Handler},           {"INC", INC_Handler},
    {"DEC", DEC_Handler},       {"SET", SET_Handler},           {"BITAND", BITAND_Handler},
    {"BITOR", BITOR_Handler},   {"BITXOR", BITXOR_Handler},     {"BITNEG", BITNEG_Handler},
    {"BITSET", BITSET_Handler}, {"BITCLEAR", BITCLEAR_Handler}, {"BITCHECK", BITCHECK_Handler},
    {"BITLSH", BITLSH_Handler}, {"BITRSH", BITRSH_Handler},
};

}  // namespace

constinit const InstructionFamily kArithmeticInstructions = kRows;

}  // namespace tesmar
