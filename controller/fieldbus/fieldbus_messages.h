/// The messages of module 110.
#pragma once

#include "controller/core/message_table.h"

namespace tesmar {

enum class FieldbusMessage {
  ConfigInitFailed = 1,
  ConfigMalformed = 2,
  ConfigNotOpened = 3,
  ConfigSaved = 4,
  ConfigNotSaved = 5,
  HostConnected = 6,
  InternalError = 7,
  CommunicationError = 8,
  ClientConnected = 9,
  ClientClosed = 10,
  ClientTimedOut = 11,
  OutOfRange = 12,
};

extern const MessageTable<FieldbusMessage> kFieldbusMessages;

inline const char* fb_err_code_msg(FieldbusMessage code) { return kFieldbusMessages.text(code); }

}  // namespace tesmar
