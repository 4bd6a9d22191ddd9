/// The messages of module 204: palletising.
#pragma once

#include "controller/core/message_table.h"

namespace tesmar {

enum class PalletMessage {
  NotDefined = 1,
  TypeMismatch = 2,
  ResetFailed = 3,
  SetLayerFailed = 4,
  GetLayerFailed = 5,
  SetIndexFailed = 6,
  GetIndexFailed = 7,
  TransitPointFailed = 8,
  ApproachPointFailed = 9,
  PutPointFailed = 10,
  LeavePointFailed = 11,
  NextFailed = 12,
  IsFinishFailed = 13,
  NoFile = 14,
  OpenConfigFailed = 15,
  SaveConfigFailed = 16,
  SaveInfoFailed = 17,
};

extern const MessageTable<PalletMessage> kPalletMessages;

/// The text of a code in the chosen language; the empty text for any other code.
const char* pallet_err_code_msg(int code);

}  // namespace tesmar
