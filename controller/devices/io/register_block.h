/// How a board's channels lie in 16-bit registers, be they the user registers or the image of a Modbus device.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "controller/core/numbers.h"
#include "controller/devices/io/io_config.h"

namespace tesmar {

enum class PinKind { Di, Do, Ai, Ao };
inline constexpr PinKind kPinKinds[] = {PinKind::Di, PinKind::Do, PinKind::Ai, PinKind::Ao};

/// A board's channels of one kind. Digital ones are packed sixteen to a register from bit 0 up; an analogue one has a
/// register to itself. A channel whose register does not exist reads 0 and cannot be written.
class RegisterBlock {
 public:
  RegisterBlock(const IoBoardConfig& board, PinKind kind) : digital_(kind == PinKind::Di || kind == PinKind::Do) {
    const int counts[] = {board.dic, board.doc, board.aic, board.aoc};
    const int addresses[] = {board.dia, board.doa, board.aia, board.aoa};
    channels_ = std::max(counts[static_cast<int>(kind)], 0);
    address_ = addresses[static_cast<int>(kind)];
  }

  int channels() const { return channels_; }
  std::int64_t first_register() const { return address_; }
  std::int64_t end_register() const { return channels_ == 0 ? address_ : register_of(channels_ - 1) + 1; }

  int read(std::span<const std::uint16_t> registers, int channel) const {
    if (!valid_index(register_of(channel), registers.size())) return 0;
    const std::uint16_t word = registers[register_of(channel)];
    return digital_ ? (word & bit_of(channel)) != 0 : word;
  }

  bool write(std::span<std::uint16_t> registers, int channel, int value) const {
    if (!valid_index(register_of(channel), registers.size())) return false;
    std::uint16_t& word = registers[register_of(channel)];
    word = static_cast<std::uint16_t>(!digital_ ? value : value ? word | bit_of(channel) : word & ~bit_of(channel));
    return true;
  }

 private:
  std::int64_t register_of(int channel) const { return address_ + (digital_ ? channel / 16 : channel); }
  static int bit_of(int channel) { return 1 << channel % 16; }

  bool digital_;
  int channels_;
  std::int64_t address_;
};

}  // namespace tesmar
