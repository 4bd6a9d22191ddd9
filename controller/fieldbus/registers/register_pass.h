/// What one pass of the register map works on. It belongs to the register thread.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "controller/core/registers.h"
#include "controller/fieldbus/register_config.h"
#include "controller/motion/mot_common.h"
#include "controller/motion/mot_motion_info.h"
#include "controller/script/engine/engine.h"

namespace tesmar {

using SystemRegisters = std::array<std::uint16_t, kSystemRegisters>;

// A 32-bit value takes two registers, with its less significant half in the first.

constexpr std::array<std::uint16_t, 2> to_registers(std::uint32_t value) {
  return {static_cast<std::uint16_t>(value), static_cast<std::uint16_t>(value >> 16)};
}

constexpr std::array<std::uint16_t, 2> float_to_registers(double value) {
  return to_registers(std::bit_cast<std::uint32_t>(static_cast<float>(value)));
}

constexpr double float_at(std::span<const std::uint16_t> registers, int first) {
  return std::bit_cast<float>(registers[first] | std::uint32_t{registers[first + 1]} << 16);
}

struct RegisterPass {
  std::uint64_t now_ms;
  register_cfg_t cfg;
  mot_common common;
  mot_motion_info motion;
  /// As the interpreter's last pass left it. A pause holds the interpreter until the robot stands, and meanwhile the
  /// status of the I/O and the motion goes on.
  se_last_pass engine;
  se_info script;  ///< Of the program that runs: a called one while it runs.
  /// The open program, which is the main one and stands on its CALL while a called one runs.
  std::optional<se_run_stacks::Frame> open_program;
  SystemRegisters registers{};  ///< As the clients and the mappings had left them, before this pass wrote the status.
};

}  // namespace tesmar
