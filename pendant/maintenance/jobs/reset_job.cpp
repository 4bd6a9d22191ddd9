#include "pendant/maintenance/jobs/reset_job.h"

#include "pendant/model/vsystem.h"
#include "pendant/rpc/files.h"
#include "pendant/rpc/script_programs.h"
#include "pendant/rpc/script_variables.h"
#include "pendant/rpc/system.h"

namespace {

using Folder = rpc_sys_folder_enum;

constexpr int kSearchDataSets = 64;

const QStringList kGlobalMemos{"GB.memo", "GI.memo", "GD.memo", "GP.memo", "GS.memo", "GCLOCK.memo"};
const QStringList kIoMemos{"DI.memo", "DO.memo", "AI.memo", "AO.memo", "ENC.memo"};
const QStringList kRobotMemos{"GTOOL.memo", "GUSER.memo", "GLOAD.memo", "INTERFERENCE.memo"};
const QStringList kLogFiles{"ecat.log", "production.log", "production_1.log"};

/// The controller answers success for a file that is not there, so only a lost connection fails.
bool deleteFiles(VSystem& system, Folder folder, const QStringList& names) {
  return std::ranges::all_of(
      names, [&](const QString& name) { return rpc_sys_remove_file(system.rpc, folder, name.toStdString()); });
}

}  // namespace

QStringList FactoryResetJob::appDataFiles() {
  QStringList names{"aw.yml",        "weavedata.yml",   "welddata.yml",    "welder.yml",
                    "welderusr.yml", "search_cfg.yml",  "search_data.yml", "vision.yml",
                    "pallet.yml",    "pallet_info.yml", "cnvtrack.yml"};
  // The search package keeps each of its data sets in a file of its own.
  for (int set = 1; set <= kSearchDataSets; ++set) names << QString("search_data%1.dat").arg(set);
  return names;
}

Job FactoryResetJob::make(VSystem& system, const ResetChoice& choice) {
  const auto chosen = [&choice](ResetKind kind) { return choice[static_cast<int>(kind)]; };
  Job job{.title = tr("Factory Reset"),
          .successText = tr("Factory settings have been restored,\nclick OK to restart the system"),
          .failureText = tr("Factory reset failed,\nplease see the log window for details")};
  job.add(tr("Prepare..."), [] { return true; });
  if (chosen(ResetKind::Programs)) {
    job.add(tr("Deleting program files..."),
            [&system] { return rpc_se_file_del_all(system.rpc) || system.fail(tr("Failed to delete program files")); });
  }
  if (chosen(ResetKind::AppData)) {
    job.add(tr("Resetting app data..."), [&system] {
      return deleteFiles(system, Folder::Config, appDataFiles()) || system.fail(tr("Failed to reset app data"));
    });
  }
  if (chosen(ResetKind::GlobalVariables)) {
    job.add(tr("Resetting global variables..."), [&system] {
      if (!rpc_se_data_reset_global_vars(system.rpc)) return system.fail(tr("Failed to reset global variables"));
      return deleteFiles(system, Folder::Prog, kGlobalMemos) ||
             system.fail(tr("Failed to reset the memo data of the global variables"));
    });
  }
  if (chosen(ResetKind::IoData)) {
    job.add(tr("Resetting I/O data..."), [&system] {
      return deleteFiles(system, Folder::Prog, kIoMemos) || system.fail(tr("Failed to reset I/O-related memo data"));
    });
  }
  if (chosen(ResetKind::RobotData)) {
    job.add(tr("Resetting robot data..."), [&system] {
      if (!rpc_se_data_reset_robot_vars(system.rpc)) return system.fail(tr("Failed to reset robot data"));
      return deleteFiles(system, Folder::Prog, kRobotMemos) ||
             system.fail(tr("Failed to reset robot-related memo data"));
    });
  }
  if (chosen(ResetKind::Logs)) {
    job.add(tr("Resetting log data..."), [&system] {
      return deleteFiles(system, Folder::Temp, kLogFiles) || system.fail(tr("Failed to reset log data"));
    });
  }
  // The restart that follows reads the files anew; what the controller still holds in memory must reach its disk.
  job.add({}, [&system] { return runOnController(system, "sync"), true; });
  return job;
}
