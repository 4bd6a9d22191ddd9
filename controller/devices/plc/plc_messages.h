/// The messages of the soft PLC.
#pragma once

#include "controller/core/message_table.h"

namespace tesmar {

enum class PlcMessage {
  MutexFailed = 1,
  Idle = 2,
  Error = 3,
  Ready = 4,
  Stopped = 5,
  Running = 6,
  IoControlFailed = 7,
  NoProgram = 8,
  BlankLine = 9,
  UnknownMnemonic = 10,
  NoOperand = 11,
  SmOutOfRange = 12,
  XOutOfRange = 13,
  YOutOfRange = 14,
  TOutOfRange = 15,
  COutOfRange = 16,
  MOutOfRange = 17,
  UnknownOperand = 18,
  NoConstant = 19,
  BadOutOperand = 20,
  OutYOutOfRange = 21,
  BadSetOperand = 22,
  BadResetOperand = 23,
  TooLarge = 24,
  EmptyLine = 25,
};

extern const MessageTable<PlcMessage> kPlcMessages;

}  // namespace tesmar
