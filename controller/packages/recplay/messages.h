/// The messages of module 208: record and replay.
#pragma once

#include "controller/core/message_table.h"

namespace tesmar {

enum class RecPlayMessage {
  RecordFull = 1,
  StoppedWhilePlaying = 2,
  RecordNotIdle = 3,
  NotSaved = 4,
  PlayNotIdle = 5,
  PlayNotEnabled = 6,
  StoppedWhilePreparing = 7,
  PlayFinished = 8,
  StoppedWhileApproaching = 9,
  ApproachRefused = 10,
  GuidanceRefused = 11,
  RecordEmpty = 12,
  LoadNotIdle = 13,
  SaveNotIdle = 14,
  NothingLoaded = 15,
  ArgumentSyntax = 16,
  ArgumentRange = 17,
  Saved = 18,
  Loaded = 19,
  Unloaded = 20,
  RecordStarted = 21,
  RecordStopped = 22,
  PlayStarted = 23,
  PlayStopped = 24,
  SamplesRefused = 25,
};

extern const MessageTable<RecPlayMessage> kRecPlayMessages;

}  // namespace tesmar
