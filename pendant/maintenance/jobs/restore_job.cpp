#include "pendant/maintenance/jobs/restore_job.h"

#include <QDir>
#include <QFile>

#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"
#include "pendant/platform/platform.h"
#include "pendant/rpc/files.h"
#include "pendant/rpc/system.h"

namespace {

constexpr char kZeroFile[] = "motor_zero.conf";
constexpr char kCalibrationFile[] = "robot_calib.conf";

QStringList plainFiles(const QString& directory) {
  return QDir(platform::hostPath(directory))
      .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
}

}  // namespace

bool RestoreJob::checkDir(VSystem& system, const QString& directory, const QStringList& required) {
  if (!VUtils::dirExist(directory)) return system.fail(tr("Directory %1 does not exist").arg(directory));
  const QStringList files = plainFiles(directory);
  for (const QString& name : required) {
    if (!files.contains(name)) return system.fail(tr("File %1 does not exist").arg(name));
  }
  // A file that cannot be read would be missing after the controller's folder has been emptied.
  for (const QString& name : files) {
    const QString path = VUtils::filePath(directory, name);
    QFile file(platform::hostPath(path));
    if (!file.exists()) return system.fail(tr("File %1 does not exist").arg(path));
    if (!file.open(QIODevice::ReadOnly)) return system.fail(tr("File %1 cannot be read").arg(path));
  }
  return true;
}

Job RestoreJob::make(VSystem& system, const QString& folder, RestoreContent content) {
  using Folder = rpc_sys_folder_enum;
  const QString config = VUtils::filePath(folder, "config");
  const QString prog = VUtils::filePath(folder, "prog");
  const QString plc = VUtils::filePath(folder, "plc");

  // Uploads every plain file of `directory` but the two that belong to one robot.
  const auto restoreDir = [&system](Folder target, const QString& directory) {
    for (const QString& name : plainFiles(directory)) {
      if (name == kZeroFile || name == kCalibrationFile) continue;
      if (!system.copyToRc(target, directory, name)) return system.fail(tr("Failed to copy file %1").arg(name));
    }
    return true;
  };
  // A failed step has the controller put its safety copy back. When the link was lost on the way, the pendant connects
  // anew for it: a controller left with half of the backup is neither the cell that was nor the one that was saved.
  const auto orRollBack = [&system](bool done) {
    if (done) return true;
    const bool restored =
        rpc_sys_restore_all_files(system.rpc) || (system.connectToRc() && rpc_sys_restore_all_files(system.rpc));
    if (!restored) system.error("Failed to restore previous files");
    return false;
  };

  Job job{.title = tr("Restore system"),
          .successText = tr("The system recovery is successful,\nplease restart the system"),
          .failureText = tr("Recovery failed, please see the log window for details")};
  job.add(tr("Checking files..."), [&system, content, config, prog, plc] {
    return (!content.programs || checkDir(system, prog, {})) && (!content.plcFiles || checkDir(system, plc, {})) &&
           (!content.settings || checkDir(system, config, {"motion.yml"}));
  });
  job.add(tr("Backuping all files..."),
          [&system] { return rpc_sys_backup_all_files(system.rpc) || system.fail(tr("Failed to backup files")); });
  if (content.programs) {
    job.add(tr("Restoring program files..."), [=, &system] {
      return orRollBack((rpc_sys_clear_prog_folder(system.rpc) || system.fail(tr("Failed to clear program folder"))) &&
                        restoreDir(Folder::Prog, prog));
    });
  }
  if (content.plcFiles) {
    job.add(tr("Restoring plc files..."), [=, &system] {
      return orRollBack((rpc_sys_clear_plc_folder(system.rpc) || system.fail(tr("Failed to clear plc folder"))) &&
                        restoreDir(Folder::Plc, plc));
    });
  }
  if (content.settings) {
    job.add(tr("Restoring config files..."), [=, &system] {
      return orRollBack((rpc_sys_clear_config_folder(system.rpc) || system.fail(tr("Failed to clear config folder"))) &&
                        restoreDir(Folder::Config, config));
    });
  }
  if (content.zeroInfo) {
    job.add(tr("Restoring origin file..."), [=, &system] {
      // A backup without zero offsets leaves the controller's as they are.
      return orRollBack(!VUtils::fileExist(VUtils::filePath(config, kZeroFile)) ||
                        system.copyToRc(Folder::Config, config, kZeroFile));
    });
  }
  if (content.robotCalib) {
    job.add(tr("Restoring robot calib file..."), [=, &system] {
      // A backup without a calibration takes the controller's away: the robot was not calibrated when it was made.
      if (VUtils::fileExist(VUtils::filePath(config, kCalibrationFile))) {
        return orRollBack(system.copyToRc(Folder::Config, config, kCalibrationFile));
      }
      return orRollBack(rpc_sys_download_file(system.rpc, Folder::Config, kCalibrationFile, {}) ||
                        system.fail(tr("Failed to copy file to controller")));
    });
  }
  job.add(tr("Syncing files..."), [&system] { return runOnController(system, "sync"), true; });
  return job;
}
