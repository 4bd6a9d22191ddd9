// Copies the controller's configuration, programs and soft-PLC files, and on request its scratch files, into a backup
// folder on the USB disk: one flat sub-folder for each ("config", "prog", "plc", "temp"), as the restore reads it.
//
// The copy grows in a sibling folder and takes the target's name only when it is complete, so a failed backup leaves
// the earlier one as it was and never a partial folder that a restore would take for whole.
#pragma once

#include <QCoreApplication>

#include "pendant/maintenance/jobs/job.h"
#include "rpc/files.h"

class BackupJob {
  Q_DECLARE_TR_FUNCTIONS(BackupJob)

 public:
  /// `target` is the backup folder itself; its parent must exist.
  static Job make(VSystem& system, const QString& target, bool debugInfo);

  /// Copies the plain files of one controller folder into `localDir`, which is created if need be. A listing that
  /// comes back full may have left files out, and fails.
  static bool copyFolder(VSystem& system, rpc_sys_folder_enum folder, const QString& localDir,
                         const QString& listingFailed);

  /// Has the controller write its kernel messages into its scratch folder, where a backup with debug information
  /// finds them.
  static void saveDmesg(VSystem& system);

  /// The name that a backup gets unless the operator gives another: robot name and controller time.
  static QString defaultFolderName(const VSystem& system);
};
