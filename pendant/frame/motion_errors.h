// What the controller's motion error codes mean and what to do about them.
#pragma once

#include <QString>
#include <QStringList>

/// The code of an error that one or more drives report; the axes' own codes say more.
inline constexpr int kServoErrorCode = 2003;

struct MotionErrorText {
  QString name;  ///< Short enough for the status bar.
  QString info;
  QStringList advice;
};

/// Code 0 is what the pendant holds before a controller has answered.
MotionErrorText describeMotionError(int code);
