// Clears chosen kinds of user data on the controller. The arm's own configuration (motion.yml, the zero offsets and the
// calibration) is never touched. Nothing is rolled back: what a failed reset deleted before its failure stays deleted.
#pragma once

#include <QCoreApplication>
#include <array>

#include "pendant/maintenance/jobs/job.h"

enum class ResetKind { Programs, AppData, GlobalVariables, IoData, RobotData, Logs };
inline constexpr int kResetKinds = 6;
using ResetChoice = std::array<bool, kResetKinds>;

class FactoryResetJob {
  Q_DECLARE_TR_FUNCTIONS(FactoryResetJob)

 public:
  static Job make(VSystem& system, const ResetChoice& choice);

  /// The application files of the configuration folder that a reset of the app data removes.
  static QStringList appDataFiles();
};
