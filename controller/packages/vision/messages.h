/// The messages of module 203: vision.
#pragma once

#include "controller/core/message_table.h"

namespace tesmar {

enum class VisionMessage {
  NotDefined = 1,
  OutOfRange = 2,
  NoFile = 3,
  BadFileEntry = 4,
  Running = 5,
  ConnectTimeout = 6,
  NotSaved = 7,
  SocketFailed = 8,
  ReuseFailed = 9,
  NonblockFailed = 10,
  BindFailed = 11,
  ConnectFailed = 12,
  TypeMismatch = 13,
  IdOutOfRange = 14,
  StartFailed = 15,
  Timeout = 16,
  Busy = 17,
  MissingArguments = 18,
  BufferEmpty = 19,
  FileNotWritten = 20,
};

extern const MessageTable<VisionMessage> kVisionMessages;

}  // namespace tesmar
