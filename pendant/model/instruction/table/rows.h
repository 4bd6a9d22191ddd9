// The rows of the instruction table, a function for each category and in the order of the menu. A row is all that the
// pendant knows of an instruction: type, name, Chinese name, description, fixed parameters and groups of options.
#pragma once

#include <QtGlobal>

#include "pendant/model/instruction/instruction_table.h"

namespace InstructionRows {

using enum ParamType;
using Rows = std::vector<InstructionAttr>;

// motion.cpp
Rows motion();
Rows conveyor();

// base.cpp
Rows io();
Rows procedure();
Rows operation();
Rows system();
Rows string();
Rows bitOperation();
Rows network();

// packages.cpp
Rows vision();
Rows palletizing();
Rows stamping();
Rows arcWelding();
Rows sensorTracking();
Rows search();

inline constexpr float kNoLimit = 999999;

/// A parameter that is known by its position.
constexpr ParameterAttr operand(ParamType expected, const char* caption) {
  return {.expected = expected, .caption = caption};
}

constexpr ParameterAttr named(const char* keyword, ParamType expected, const char* title,
                              const char* caption = nullptr) {
  return {.expected = expected, .keyword = keyword, .title = title, .caption = caption};
}

/// A parameter that the title rules give no caption: forms show its title, which `titleText` gives in English.
constexpr ParameterAttr titled(const char* keyword, ParamType expected, const char* title, const char* titleText) {
  return {.expected = expected, .keyword = keyword, .title = title, .titleText = titleText};
}

inline constexpr auto kNoWait = named("NWAIT", Flag, "不等待", QT_TRANSLATE_NOOP("Instruction", "No Wait"));
inline constexpr auto kLockSpeed = named("LOCKV", Flag, "固定速度", QT_TRANSLATE_NOOP("Instruction", "Lock Velocity"));
inline constexpr auto kPoint1 = operand(PointVariable, QT_TRANSLATE_NOOP("Instruction", "Point 1"));
inline constexpr auto kPoint2 = operand(PointVariable, QT_TRANSLATE_NOOP("Instruction", "Point 2"));
inline constexpr auto kTime =
    named("T=", Integer, "时间", QT_TRANSLATE_NOOP("Instruction", "Time(ms)")).in("ms").range(0, kNoLimit);
inline constexpr auto kOutput = operand(OutputSignal, QT_TRANSLATE_NOOP("Instruction", "Digital Output"));
inline constexpr auto kId = titled("ID=", Integer, "编号", QT_TRANSLATE_NOOP("Instruction", "Number"));
inline constexpr auto kReturnValue =
    named("RET=", IntegerVariable, "返回值", QT_TRANSLATE_NOOP("Instruction", "Return value"));

}  // namespace InstructionRows
