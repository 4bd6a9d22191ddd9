#include "controller/fieldbus/registers/mappings.h"

#include <algorithm>

#include "controller/core/numbers.h"
#include "controller/fieldbus/registers/register_pass.h"
#include "controller/script/engine/data.h"

namespace tesmar {
namespace {

/// A real takes two registers, the other variables one.
template <class Value>
constexpr int kWidth = std::is_floating_point_v<Value> ? 2 : 1;

void encode(std::uint8_t value, std::span<std::uint16_t> to) { to[0] = value; }
void encode(std::int32_t value, std::span<std::uint16_t> to) { to[0] = static_cast<std::uint16_t>(value); }
void encode(double value, std::span<std::uint16_t> to) { std::ranges::copy(float_to_registers(value), to.begin()); }

void decode(std::span<const std::uint16_t> from, std::uint8_t& value) { value = static_cast<std::uint8_t>(from[0]); }
void decode(std::span<const std::uint16_t> from, std::int32_t& value) { value = static_cast<std::int16_t>(from[0]); }
void decode(std::span<const std::uint16_t> from, double& value) { value = float_at(from, 0); }

/// Variables count from 1. The last, number 1000, is out of a mapping's reach.
template <class Value>
bool in_bounds(int first_variable, int first_register, int count) {
  return first_variable >= 1 && valid_range(first_variable, count, kGlobalCount) &&
         valid_range(first_register, std::int64_t{count} * kWidth<Value>, kUserRegisters);
}

void copy_registers(const RegisterMapping& mapping, std::span<const std::uint16_t> from, std::span<std::uint16_t> to) {
  if (valid_range(mapping.source, mapping.count, std::ssize(from)) &&
      valid_range(mapping.destination, mapping.count, std::ssize(to))) {
    std::copy_n(from.begin() + mapping.source, mapping.count, to.begin() + mapping.destination);
  }
}

template <class Value>
void copy_from_variables(const RegisterMapping& mapping, bool (*get)(std::span<Value>, int)) {
  if (!in_bounds<Value>(mapping.source, mapping.destination, mapping.count)) return;
  std::array<Value, kGlobalCount> buffer;
  const std::span<Value> values = std::span(buffer).first(mapping.count);
  if (!get(values, mapping.source - 1)) return;
  const sys_reg_lock bank;
  for (int i = 0; i < mapping.count; ++i)
    encode(values[i], bank.user().subspan(mapping.destination + i * kWidth<Value>));
}

template <class Value>
void copy_to_variables(const RegisterMapping& mapping, bool (*set)(int, std::span<const Value>)) {
  if (!in_bounds<Value>(mapping.destination, mapping.source, mapping.count)) return;
  std::array<Value, kGlobalCount> buffer;
  const std::span<Value> values = std::span(buffer).first(mapping.count);
  {
    const sys_reg_lock bank;
    for (int i = 0; i < mapping.count; ++i) decode(bank.user().subspan(mapping.source + i * kWidth<Value>), values[i]);
  }
  set(mapping.destination - 1, values);
}

void copy_between_banks(const RegisterMapping& mapping) {
  const sys_reg_lock bank;
  if (mapping.type == MappingType::SrToR) copy_registers(mapping, bank.system(), bank.user());
  if (mapping.type == MappingType::SrToX3) copy_registers(mapping, bank.system(), bank.registers_x3);
  if (mapping.type == MappingType::RToSr) copy_registers(mapping, bank.user(), bank.system());
}

void apply(const RegisterMapping& mapping) {
  switch (mapping.type) {
    case MappingType::BToR: return copy_from_variables(mapping, se_data_get_multi_B);
    case MappingType::IToR: return copy_from_variables(mapping, se_data_get_multi_I);
    case MappingType::DToR: return copy_from_variables(mapping, se_data_get_multi_D);
    case MappingType::RToB: return copy_to_variables(mapping, se_data_set_multi_B);
    case MappingType::RToI: return copy_to_variables(mapping, se_data_set_multi_I);
    case MappingType::RToD: return copy_to_variables(mapping, se_data_set_multi_D);
    default: return copy_between_banks(mapping);
  }
}

}  // namespace

void apply_mappings(std::span<const RegisterMapping> mappings) {
  for (const RegisterMapping& mapping : mappings) {
    if (mapping.count > 0) apply(mapping);
  }
}

}  // namespace tesmar
