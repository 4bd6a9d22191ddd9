// Puts a backup folder (as the backup writes it) back onto the controller. Before it changes anything it has the
// controller make its own safety copy of config, prog and plc; when a later step fails, the controller puts that copy
// back, so the cell holds either its old files or the new ones.
#pragma once

#include <QCoreApplication>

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
  static bool checkDir(VSystem& system, const QString& directory, const QStringList& required);
};
