/// The messages of the stamping package, which shares module 205 with arc welding.
#pragma once

#include "controller/core/message_table.h"

namespace tesmar {

enum class StampMsg {
  ParseFailed = 2,
  Loaded = 3,
  LoadFailed = 4,
  NotSaved = 5,
  NoMutex = 6,
  NotSingleMode = 11,
  TrayNotEmpty = 12,
  PickTimeout = 13,
  WorkpieceLost = 15,
  PlaceTimeout = 16,
  NotAtTop = 18,
  NoStroke = 19,
  NoReturn = 20,
  SecondStroke = 21,
  Press2NotAtTop = 22,
  Press2NoStroke = 23,
  Press2NoReturn = 24,
  Press2SecondStroke = 25,
  InvalidPress = 26,
  Saved = 27,
};

extern const MessageTable<StampMsg> kStampMessages;

}  // namespace tesmar
