// Puts a backup folder (as the backup writes it) back onto the controller. Before it changes anything it has the
// controller make its own safety copy of config, prog and plc; when a later step fails, the controller puts that copy
// back, so the cell holds either its old files or the new ones. Every entry of the sub-folders that it would take is
// checked first, as a file is taken from a disk (`VUtils::diskFile`): one that is not such a file, a link to a folder
// as well, refuses the restore before anything is changed.
#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <optional>

#include "pendant/maintenance/jobs/job.h"

struct RestoreContent {
  bool programs = true;
  bool plcFiles = true;
  bool settings = true;
  bool zeroInfo = false;
  bool robotCalib = false;

  bool any() const { return programs || plcFiles || settings || zeroInfo || robotCalib; }
};

class RestoreJob {
  Q_DECLARE_TR_FUNCTIONS(RestoreJob)

 public:
  static Job make(VSystem& system, const QString& folder, RestoreContent content);

 private:
  /// The names of all entries of the backup's sub-folder `part`, as the device sees it; when it is no folder inside the
  /// backup, nothing, and that is logged.
  static std::optional<QStringList> entries(VSystem& system, const QString& folder, const QString& part);
  /// Whether every entry of the backup's sub-folder `part` is a file that may be taken, and the required ones are
  /// there.
  static bool checkDir(VSystem& system, const QString& folder, const QString& part, const QStringList& required);
  /// Whether the file, by its path in the backup folder, may be taken from it and read.
  static bool checkFile(VSystem& system, const QString& folder, const QString& name);
};
