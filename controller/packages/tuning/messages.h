/// The messages of module 207: auto-tuning.
#pragma once

#include "controller/core/message_table.h"

namespace tesmar {

enum class TuneMessage {
  ConfigNotIdle = 1,
  WarmUpTooLong = 2,
  MaxBelowHome = 4,
  HomeBelowMin = 5,
  RunNotEnabled = 6,
  RunNotAuto = 7,
  RunNotFullSpeed = 8,
  RunNotIdle = 10,
  Idle = 11,
  ReadyRefused = 13,
  ReadyTimeout = 14,
  GoHome = 15,
  HomeMoveFailed = 16,
  TestRun = 17,
  TestRunNoJoints = 19,
  TestRunMoveFailed = 20,
  WarmUp = 21,
  WarmUpNoJoints = 23,
  WarmUpMoveFailed = 24,
  Friction = 25,
  FrictionNoJoints = 26,
  FrictionMoveFailed = 27,
  Inertia = 29,
  InertiaNoJoints = 30,
  InertiaMoveFailed = 31,
  Save = 32,
  DisableTimeout = 33,
  NotStored = 34,
  Finished = 35,
  Stop = 36,
  StopTimeout = 37,
  Failed = 38,
  NoFrictionSamples = 39,
  NoInertia = 40,
  MaxBeyondLimit = 42,
  MinBeyondLimit = 43,
  HomeBeyondLimit = 44,
  TestNotEnabled = 45,
  TestNotFullSpeed = 46,
  TestNotIdle = 47,
  TestRunFinished = 48,
  NoRatedTorque = 49,
  NoRotorInertia = 50,
};

extern const MessageTable<TuneMessage> kTuneMessages;

}  // namespace tesmar
