#include "pendant/maintenance/jobs/restore_job.h"

#include <QFile>
#include <algorithm>

#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"
#include "pendant/platform/platform.h"
#include "pendant/rpc/files.h"
#include "pendant/rpc/system.h"

namespace {

constexpr char kZeroFile[] = "motor_zero.conf";
constexpr char kCalibrationFile[] = "robot_calib.conf";

/// Whether `name` is one of the two files of one robot, or the ".bad" that marks it as found damaged there.
bool isRobotsOwn(const QString& name) {
  for (const QString own : {kZeroFile, kCalibrationFile}) {
    if (name == own || name == own + ".bad") return true;
  }
  return false;
}

/// Whether anything stands at `name` in the backup folder as the device sees it: a link to nothing, or out, as well.
bool standsIn(const QString& folder, const QString& name) {
  return platform::diskFile(folder, name).entry != platform::DiskEntry::Absent;
}

}  // namespace

std::optional<QStringList> RestoreJob::entries(VSystem& system, const QString& folder, const QString& part) {
  std::optional<QStringList> names = platform::diskEntries(folder, part);
  if (!names) system.fail(tr("Directory %1 does not exist").arg(VUtils::filePath(folder, part)));
  return names;
}

bool RestoreJob::checkDir(VSystem& system, const QString& folder, const QString& part, const QStringList& required) {
  const std::optional<QStringList> files = entries(system, folder, part);
  if (!files) return false;
  for (const QString& name : required) {
    if (!files->contains(name)) return system.fail(tr("File %1 does not exist").arg(name));
  }
  // Every entry must be a file that can be taken: one that cannot would be missing after the controller's folder has
  // been emptied, and one that is not a file at all (a folder, or a link to one) is no part of a backup.
  return std::ranges::all_of(
      *files, [&](const QString& name) { return checkFile(system, folder, VUtils::filePath(part, name)); });
}

bool RestoreJob::checkFile(VSystem& system, const QString& folder, const QString& name) {
  QString fault;
  QFile file(VUtils::diskFile(folder, name, &fault));
  if (!fault.isEmpty()) return system.fail(fault);
  return file.open(QIODevice::ReadOnly) ||
         system.fail(tr("File %1 cannot be read").arg(VUtils::filePath(folder, name)));
}

Job RestoreJob::make(VSystem& system, const QString& folder, RestoreContent content) {
  using Folder = rpc_sys_folder_enum;
  const QString zeroFile = VUtils::filePath("config", kZeroFile);
  const QString calibrationFile = VUtils::filePath("config", kCalibrationFile);

  // Uploads every file of the backup's sub-folder `part` but the two that belong to one robot, and their marks of
  // damage: the controller keeps its own through the clearing. Each is taken from the backup folder, which a link in
  // it may not leave; one that became something else since it was checked fails.
  const auto restoreDir = [&system, folder](Folder target, const QString& part) {
    const std::optional<QStringList> names = entries(system, folder, part);
    if (!names) return false;
    for (const QString& name : *names) {
      if (isRobotsOwn(name)) continue;
      if (!system.copyToRc(target, name, folder, VUtils::filePath(part, name))) {
        return system.fail(tr("Failed to copy file %1").arg(name));
      }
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
  job.add(tr("Checking files..."), [=, &system] {
    // The two files of one robot are taken only when asked for, and then only as the others are.
    const auto robotFile = [&](bool wanted, const QString& name) {
      return !wanted || !standsIn(folder, name) || checkFile(system, folder, name);
    };
    return (!content.programs || checkDir(system, folder, "prog", {})) &&
           (!content.plcFiles || checkDir(system, folder, "plc", {})) &&
           (!content.settings || checkDir(system, folder, "config", {"motion.yml"})) &&
           robotFile(content.zeroInfo, zeroFile) && robotFile(content.robotCalib, calibrationFile);
  });
  job.add(tr("Backuping all files..."),
          [&system] { return rpc_sys_backup_all_files(system.rpc) || system.fail(tr("Failed to backup files")); });
  if (content.programs) {
    job.add(tr("Restoring program files..."), [=, &system] {
      return orRollBack((rpc_sys_clear_prog_folder(system.rpc) || system.fail(tr("Failed to clear program folder"))) &&
                        restoreDir(Folder::Prog, "prog"));
    });
  }
  if (content.plcFiles) {
    job.add(tr("Restoring plc files..."), [=, &system] {
      return orRollBack((rpc_sys_clear_plc_folder(system.rpc) || system.fail(tr("Failed to clear plc folder"))) &&
                        restoreDir(Folder::Plc, "plc"));
    });
  }
  if (content.settings) {
    job.add(tr("Restoring config files..."), [=, &system] {
      return orRollBack((rpc_sys_clear_config_folder(system.rpc) || system.fail(tr("Failed to clear config folder"))) &&
                        restoreDir(Folder::Config, "config"));
    });
  }
  if (content.zeroInfo) {
    job.add(tr("Restoring origin file..."), [=, &system] {
      // A backup without zero offsets leaves the controller's as they are.
      return orRollBack(!standsIn(folder, zeroFile) || system.copyToRc(Folder::Config, kZeroFile, folder, zeroFile));
    });
  }
  if (content.robotCalib) {
    job.add(tr("Restoring robot calib file..."), [=, &system] {
      // A backup without a calibration takes the controller's away: the robot was not calibrated when it was made.
      if (standsIn(folder, calibrationFile)) {
        return orRollBack(system.copyToRc(Folder::Config, kCalibrationFile, folder, calibrationFile));
      }
      return orRollBack(rpc_sys_download_file(system.rpc, Folder::Config, kCalibrationFile, {}) ||
                        system.fail(tr("Failed to copy file to controller")));
    });
  }
  job.add(tr("Syncing files..."), [&system] { return runOnController(system, "sync"), true; });
  return job;
}
