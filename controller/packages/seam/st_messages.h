/// The messages of module 211: seam tracking.
#pragma once

#include "controller/core/message_table.h"

namespace tesmar {

enum class StMsg {
  SensorFileNotOpened = 1,
  SensorFileParseFailed = 2,
  SensorFileLoaded = 3,
  SensorFileNotLoaded = 4,
  SensorFileNotSaved = 5,
  TrackFileNotOpened = 6,
  TrackFileParseFailed = 7,
  TrackFileLoaded = 8,
  TrackFileNotLoaded = 9,
  TrackFileNotSaved = 10,
  SearchFileNotOpened = 11,
  SearchFileParseFailed = 12,
  SearchFileLoaded = 13,
  SearchFileNotLoaded = 14,
  SearchFileNotSaved = 15,
  NoMutex = 16,
  DeadLock = 17,
  NoSensorMutex = 18,
  SensoronTwice = 20,
  SensoroffAlone = 21,
  InvalidSensordata = 22,
  SearchonTwice = 23,
  SearchoffAlone = 24,
  InvalidSearchdata = 25,
  TrackonTwice = 26,
  TrackoffAlone = 27,
  InvalidTrackdata = 28,
  NoSensoron = 29,
  SensoronFailed = 30,
  NoSeam = 31,
  Disconnected = 32,
  NotCalibrated = 33,
};

extern const MessageTable<StMsg> kStMessages;

}  // namespace tesmar
