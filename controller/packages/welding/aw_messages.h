/// What the arc-welding package reports. The table is constant: any thread may log.
#pragma once

#include "controller/core/message_table.h"

namespace tesmar {

enum class AwMsg {
  OptionsNotOpened = 1,
  OptionsNotParsed = 2,
  OptionsLoaded = 3,
  OptionsNotLoaded = 4,
  OptionsNotSaved = 5,
  WeldersNotOpened = 6,
  WeldersNotParsed = 7,
  WeldersLoaded = 8,
  WeldersNotLoaded = 9,
  WeldersNotSaved = 10,
  WelddataNotOpened = 11,
  WelddataNotParsed = 12,
  WelddataLoaded = 13,
  WelddataNotLoaded = 14,
  WelddataNotSaved = 15,
  WeavedataNotOpened = 16,
  WeavedataNotParsed = 17,
  WeavedataLoaded = 18,
  WeavedataNotLoaded = 19,
  WeavedataNotSaved = 20,
  NoSystemMutex = 21,
  Deadlock = 22,
  NoWelderMutex = 23,
  SystemModelsLoaded = 24,
  SystemModelsNotLoaded = 25,
  UserModelsLoaded = 26,
  UserModelsNotLoaded = 27,
  ArconFailed = 31,
  ArconDuplicated = 32,
  InvalidWelddataId = 33,
  ArcoffFailed = 34,
  ArcoffWithoutArcon = 35,
  InvalidWelddata = 36,
  IgnitionFailed = 37,
  IgnitionRetried = 38,
  ArcLost = 39,
  ArcLostRestarting = 40,
  InvalidWeavedataId = 41,
  CanWelder = 42,
  ArcoffTimeout = 43,
};

extern const MessageTable<AwMsg> kAwMessages;

}  // namespace tesmar
