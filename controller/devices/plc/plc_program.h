/// The soft PLC's byte code, and the compiler that makes it from an instruction list.
///
/// An instruction is two bytes: operation and operand kind in the two nibbles of the first, the element's number in the
/// second. A timer or counter coil has its constant in two more, low byte first. Without an operand the first byte is
/// kPlcNoOperand and the second a PlcControl.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tesmar {

inline constexpr int kPlcPointCount = 256;  ///< Of X, and of Y.
inline constexpr int kPlcTimerCount = 90;
inline constexpr int kPlcCounterCount = 64;

enum class PlcOperation : std::uint8_t {
  OrRising = 0x00,
  OrFalling = 0x10,
  Load = 0x20,
  LoadInverse = 0x30,
  And = 0x40,
  AndInverse = 0x50,
  Or = 0x60,
  OrInverse = 0x70,
  LoadRising = 0x80,
  LoadFalling = 0x90,
  AndRising = 0xA0,
  AndFalling = 0xB0,
  Out = 0xC0,
  Set = 0xD0,
  Reset = 0xE0,
};

/// A number byte reaches 256 elements, so the upper half of the relays has the next code.
enum class PlcOperand : std::uint8_t {
  X = 4,
  Y = 5,
  T = 6,
  C = 7,
  M = 8,
  UpperM = 9,
  Sm = 13,
  UpperSm = 14,
};

inline constexpr std::uint8_t kPlcNoOperand = 0xFF;

enum class PlcControl : std::uint8_t {
  End = 0x55,
  AndBlocks = 0xF8,
  OrBlocks = 0xF9,
  PushBranch = 0xFA,
  ReadBranch = 0xFB,
  PopBranch = 0xFC,
  Invert = 0xFD,
  Nop = 0xFF,
};

constexpr bool plc_takes_constant(PlcOperation operation, PlcOperand operand) {
  return operation == PlcOperation::Out && (operand == PlcOperand::T || operand == PlcOperand::C);
}

using PlcProgram = std::vector<std::uint8_t>;

struct PlcCompilation {
  /// Nothing if a line is faulty, or if the program is too large.
  std::optional<PlcProgram> program;
  /// A line was refused, or a value read other than its text says: the file was not used whole.
  bool faulty = false;

  explicit operator bool() const { return program.has_value(); }
  const PlcProgram& value() const { return program.value(); }
};

/// Logs every faulty line with its number (the first ten by name, then that more follow). `file` names the source in
/// the messages that name one.
PlcCompilation plc_compile(std::string_view source, std::string_view file = "plc_prg.lst");

}  // namespace tesmar
