#include "pendant/maintenance/jobs/backup_job.h"

#include <QDir>
#include <memory>

#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"
#include "pendant/platform/platform.h"
#include "pendant/rpc/files.h"
#include "pendant/rpc/system.h"

namespace {

/// Where the backup grows until it is complete.
QString workingFolder(const QString& target) { return target + ".unfinished"; }

/// Puts the finished copy in the place of `target`, which may hold an earlier backup.
bool replaceFolder(const QString& finished, const QString& target) {
  const QString earlier = target + ".earlier";
  const bool hadEarlier = VUtils::dirExist(target);
  if (!VUtils::removeDir(earlier)) return false;
  if (hadEarlier && !QDir().rename(platform::hostPath(target), platform::hostPath(earlier))) return false;
  if (!QDir().rename(platform::hostPath(finished), platform::hostPath(target))) {
    if (hadEarlier) QDir().rename(platform::hostPath(earlier), platform::hostPath(target));
    return false;
  }
  VUtils::removeDir(earlier);
  return true;
}

}  // namespace

bool BackupJob::copyFolder(VSystem& system, rpc_sys_folder_enum folder, const QString& localDir,
                           const QString& listingFailed) {
  std::vector<std::string> names;
  if (!rpc_sys_get_file_list(system.rpc, folder, names)) return system.fail(listingFailed);
  if (names.size() >= kRpcMaxListedNames) {
    return system.fail(tr("Folder %1 holds %2 files or more, which a backup cannot take")
                           .arg(static_cast<int>(folder))
                           .arg(kRpcMaxListedNames));
  }
  if (!QDir().mkpath(platform::hostPath(localDir))) return system.fail(tr("Failed to create the backup direcotry"));
  for (const std::string& entry : names) {
    const QString name = QString::fromStdString(entry);
    // A name that is not one path component would be written outside the backup.
    if (!isPathComponent(name) || !system.copyFromRc(localDir, folder, name)) {
      return system.fail(tr("Failed to copy file %1").arg(name));
    }
  }
  return true;
}

Job BackupJob::make(VSystem& system, const QString& target, bool debugInfo) {
  const QString work = workingFolder(target);
  const auto sub = [work](const char* name) { return VUtils::filePath(work, name); };
  using Folder = rpc_sys_folder_enum;

  Job job{.title = tr("Backup system"),
          .successText = tr("System backup succeed"),
          .failureText = tr("Backup failed, please see the log window for details")};
  job.add(tr("Preparing backup folder..."), [&system, work] {
    if (!VUtils::removeDir(work)) return system.fail(tr("Failed to remove existing folder"));
    return QDir().mkdir(platform::hostPath(work)) || system.fail(tr("Failed to create dir %1").arg(work));
  });
  job.add(tr("Backuping config files..."), [&system, sub] {
    return copyFolder(system, Folder::Config, sub("config"), tr("Failed to get file list in %1").arg(0)) ||
           system.fail(tr("Failed to backup system files"));
  });
  job.add(tr("Backuping program files..."), [&system, sub] {
    return copyFolder(system, Folder::Prog, sub("prog"), tr("Failed to get file list in %1").arg(1)) ||
           system.fail(tr("Failed to backup program files"));
  });
  job.add(tr("Backuping plc files..."), [&system, sub] {
    return copyFolder(system, Folder::Plc, sub("plc"), tr("Failed to get file list in %1").arg(4)) ||
           system.fail(tr("Failed to backup PLC files"));
  });
  if (debugInfo) {
    job.add(tr("Backuping debug info..."), [&system, sub] {
      if (!rpc_sys_save_ecat_probe(system.rpc)) return system.fail(tr("Failed to save motion probe data"));
      if (!rpc_sys_save_plc_probe(system.rpc)) return system.fail(tr("Failed to save plc probe data"));
      return copyFolder(system, Folder::Temp, sub("temp"), tr("Failed to get file list in temp dir")) ||
             system.fail(tr("Failed to backup temp files"));
    });
  }
  job.add({}, [&system, work, target] {
    VUtils::systemCall("sync");
    return replaceFolder(work, target) || system.fail(tr("Failed to create dir %1").arg(target));
  });
  job.cleanUp = [work] { VUtils::removeDir(work); };
  return job;
}

void BackupJob::saveDmesg(VSystem& system) {
  QString command;
  switch (system.platformId()) {
    case PlatformId::X86: command = "dmesg > /root/tesmar/temp/dmesg.log"; break;
    case PlatformId::TX41:
    case PlatformId::TX41B: command = "dmesg > /vendor/codesys/temp/dmesg.log"; break;
    default: break;
  }
  int status = 0;
  if (command.isEmpty()) return system.warn(tr("Dmesg is not available on this controller"));
  if (!rpc_sys_system_call(system.rpc, command.toStdString(), status) || status != 0) {
    return system.warn(tr("Failed to run dmesg: %1").arg(status));
  }
  system.info(tr("Dmesg is complete: %1").arg(status));
}

QString BackupJob::defaultFolderName(const VSystem& system) {
  const rpc_sys_date_time& time = system.dateTime;
  const QString stamp = QString::asprintf("%04d%02d%02d_%02d%02d%02d", time.year, time.month, time.day, time.hour,
                                          time.minute, time.second);
  return QString("%1_bak_%2").arg(system.robotName(), stamp);
}
