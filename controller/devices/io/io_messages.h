/// The messages of the I/O model.
#pragma once

#include "controller/core/message_table.h"

namespace tesmar {

enum class IoMessage {
  ReadSysDi = 1,
  WriteSysDi = 2,
  ReadSysDo = 3,
  WriteSysDo = 4,
  ReadDi = 5,
  WriteDi = 6,
  ReadDo = 7,
  WriteDo = 8,
  ReadAi = 9,
  WriteAi = 10,
  ReadAo = 11,
  WriteAo = 12,
  ReadEncoder = 13,
  WriteEncoder = 14,
  ReadGroupDi = 16,
  WriteGroupDi = 17,
  ReadGroupDo = 18,
  WriteGroupDo = 19,
  GetLatchEncoder = 20,
  SetLatchEncoder = 21,
  SetLatchDi = 22,
  ReadLatch = 23,
  ConfigInitFailed = 24,
  ConfigMalformed = 25,
  ConfigNotSaved = 26,
  SystemIoMissing = 27,
};

extern const MessageTable<IoMessage> kIoMessages;

}  // namespace tesmar
