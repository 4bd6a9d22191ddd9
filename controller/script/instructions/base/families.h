/// The families of base instructions, one source file each, and what they have in common.
#pragma once

#include <span>
#include <string>

#include "controller/script/engine/instruction.h"

namespace tesmar {

struct NamedInstruction {
  std::string_view name;
  se_ins_decl handler;
};
using InstructionFamily = std::span<const NamedInstruction>;

extern const InstructionFamily kIoInstructions;
extern const InstructionFamily kTimeInstructions;
extern const InstructionFamily kPrintInstructions;
extern const InstructionFamily kArithmeticInstructions;
extern const InstructionFamily kMathInstructions;
extern const InstructionFamily kStringInstructions;
extern const InstructionFamily kPointInstructions;
extern const InstructionFamily kSocketInstructions;
extern const InstructionFamily kSerialInstructions;

void serve_pulses(int task);
void end_pulses(int task);
void close_sockets(int task);

/// Where a count, a handle or a success flag can go.
inline constexpr Accept kWholeNumber = Accept::Boolean | Accept::Integer | Accept::Register;
inline constexpr Accept kAnyNumber = kWholeNumber | Accept::Real | Accept::PointElement | Accept::FrameElement;

/// Logs a text as the calling task's own message.
void print_message(const InsCall& call, std::string_view text);

/// Translates "\n", "\t" and their kin; any other character after a backslash stands for itself.
se_string handle_str_ESC(std::string_view text);

}  // namespace tesmar
