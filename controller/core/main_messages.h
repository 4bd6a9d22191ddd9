/// The messages of module 201: start-up, the RPC service, the register map and remote operation.
#pragma once

#include "controller/core/message_table.h"

namespace tesmar {

enum class MainMessage {
  StartFailed = 1,
  Ready = 2,
  FileMalformed = 3,
  FileNotSaved = 4,
  NoRealtime = 5,
  ProgramIsRunning = 6,
  ThreadNotCreated = 7,
  Stopped = 8,
  Rebooting = 9,
  ProbeNotSaved = 14,
  MotionNotDisabled = 15,
  PowerLost = 16,
  AddressNotSet = 17,
  RpcSocketFailed = 29,
  RpcReuseFailed = 30,
  RpcNonblockFailed = 31,
  RpcBindFailed = 32,
  RpcListenFailed = 33,
  RpcClientError = 34,
  RpcAcceptFailed = 35,
  RpcClientTimeout = 36,
  RpcClientChecksum = 37,
  RpcRequestFailed = 38,
  RpcUnknownRequest = 39,
  MotionConfigSaved = 40,
  MotionConfigNotSaved = 41,
  MotorZeroSaved = 42,
  MotorZeroNotSaved = 43,
  Identity = 59,
  ConveyorConfigSaved = 70,
  ConveyorConfigNotSaved = 71,
  ClockSet = 72,
  ClockNotSet = 73,
  ConveyorReset = 74,
  IoConfigNotSaved = 93,
  AddressChanged = 96,
};

extern const MessageTable<MainMessage> kMainMessages;

inline const char* tesmar_err_code_msg(MainMessage code) { return kMainMessages.text(code); }

}  // namespace tesmar
