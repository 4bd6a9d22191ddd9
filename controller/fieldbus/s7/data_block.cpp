#include "controller/fieldbus/s7/data_block.h"

#include <algorithm>

#include "controller/core/numbers.h"
#include "controller/core/registers.h"
#include "controller/fieldbus/fieldbus_messages.h"

namespace tesmar::s7 {
namespace {

constexpr std::uint8_t kDataBlockArea = 0x84;
constexpr std::uint16_t kBankBlock = 1;
constexpr std::int64_t kBlockSize = sizeof(RegisterBank);

bool is_bank(const Variable& variable) { return variable.area == kDataBlockArea && variable.block == kBankBlock; }

bool check_bounds(const Variable& variable) {
  const bool inside = variable.length == WordLength::Bit
                          ? variable.amount == 1 && variable.start < 8 * kBlockSize
                          : variable.start < kBlockSize && valid_range(variable.start, variable.size(), kBlockSize);
  if (!inside) kFieldbusMessages.error(FieldbusMessage::OutOfRange);
  return inside;
}

/// The bits of a register behind one byte of a variable's data.
struct Place {
  std::size_t number;
  unsigned shift, mask;
};

Place place_of(const Variable& variable, std::size_t index) {
  if (variable.length == WordLength::Bit) return {variable.start / 16, variable.start % 16, 1};
  const bool in_words = variable.length >= WordLength::Word && variable.length <= WordLength::Real;
  const std::size_t byte = variable.start + (in_words ? index ^ 1 : index);
  return {byte / 2, byte % 2 == 0 ? 0U : 8U, 0xFF};
}

}  // namespace

std::size_t DataSizeByte(WordLength length) {
  using enum WordLength;
  switch (length) {
    case Bit:
    case Byte:
    case Char: return 1;
    case Word:
    case Int:
    case Counter:
    case Timer: return 2;
    case DoubleWord:
    case DoubleInt:
    case Real: return 4;
  }
  return 0;
}

bool read_variable(const Variable& variable, std::span<std::uint8_t> data) {
  std::ranges::fill(data, 0);
  if (!is_bank(variable)) return true;
  if (!check_bounds(variable)) return false;
  const sys_reg_lock bank;
  for (std::size_t i = 0; i < data.size(); ++i) {
    const auto [number, shift, mask] = place_of(variable, i);
    data[i] = static_cast<std::uint8_t>(bank.registers[number] >> shift & mask);
  }
  return true;
}

bool write_variable(const Variable& variable, ByteView data) {
  if (!is_bank(variable)) return true;
  if (!check_bounds(variable)) return false;
  const sys_reg_lock bank;
  for (std::size_t i = 0; i < data.size(); ++i) {
    const auto [number, shift, mask] = place_of(variable, i);
    std::uint16_t& value = bank.registers[number];
    value = static_cast<std::uint16_t>((value & ~(mask << shift)) | (data[i] & mask) << shift);
  }
  return true;
}

}  // namespace tesmar::s7
