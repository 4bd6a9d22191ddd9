/// The messages of module 210: conveyor tracking.
#pragma once

#include "controller/core/message_table.h"

namespace tesmar {

enum class CnvTrackMessage {
  FileNotOpened = 1,
  NoParser = 2,
  InvalidInFile = 3,
  NotSaved = 4,
  SetupRefused = 5,
  ListFull = 6,
  InvalidField = 7,
  LatchNotArmed = 8,
  LatchNotRead = 9,
};

extern const MessageTable<CnvTrackMessage> kCnvTrackMessages;

}  // namespace tesmar
