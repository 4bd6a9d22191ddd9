/// The register bank as S7 data block 1. Any thread: an access takes the bank lock for its copy.
///
/// Register r is bytes 2r (low) and 2r + 1 (high). Bits and bytes are addressed that way; words, and each half of a
/// double word, travel with the register's high byte first. Every other area and block exists, reads as zeros and
/// ignores writes.
#pragma once

#include <cstdint>
#include <span>

#include "controller/fieldbus/bytes.h"

namespace tesmar::s7 {

enum class WordLength : std::uint8_t {
  Bit = 1,
  Byte = 2,
  Char = 3,
  Word = 4,
  Int = 5,
  DoubleWord = 6,
  DoubleInt = 7,
  Real = 8,
  Counter = 28,
  Timer = 29,
};

/// Bytes of one element on the wire; 0 for an unknown word length.
std::size_t DataSizeByte(WordLength length);

/// What an item of a read or write request names.
struct Variable {
  std::uint8_t area = 0;
  std::uint16_t block = 0;
  WordLength length = WordLength::Byte;
  std::uint32_t start = 0;  ///< In bits for a bit, otherwise in bytes.
  std::uint16_t amount = 0;

  std::size_t size() const { return DataSizeByte(length) * amount; }
};

/// `data` has the variable's size. One that reaches outside the block is refused, and logged.
bool read_variable(const Variable& variable, std::span<std::uint8_t> data);
bool write_variable(const Variable& variable, ByteView data);

}  // namespace tesmar::s7
