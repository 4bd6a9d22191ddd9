/// The messages of module 212: touch-sense search and its offsets.
#pragma once

#include "controller/core/message_table.h"

namespace tesmar {

enum class SsMsg {
  ConfigNotOpened = 1,
  ConfigParserFailed = 2,
  ConfigNotSaved = 3,
  DataNotOpened = 4,
  DataParserFailed = 5,
  DataNotSaved = 6,
  InvalidConfig = 7,
  ArgumentSyntax = 8,
  ArgumentRange = 9,
  NoSearchActive = 11,
  NotTriggered = 13,
  BaseUpdated = 14,
  TooManyOffsets = 15,
  Offset1dFailed = 16,
  Offset2dFailed = 17,
  Offset3dFailed = 18,
  Offset2d1rFailed = 19,
  Offset3d3rFailed = 20,
  OffsetCircleFailed = 21,
  Offset2PointsFailed = 22,
  Offset6PointsFailed = 23,
  SearchPoint = 24,
  SearchOffset = 25,
};

extern const MessageTable<SsMsg> kSsMessages;

}  // namespace tesmar
