// Installs an update package, a folder on the USB disk: the controller program of the controller's platform, the
// pendant program with its dictionaries, fonts and translation, optional pictures, and the patch files that its
// "manifest.json" lists for the controller ("rc") and for the pendant ("tpu"):
//
//   {"rc": [{"src": "lib/libdrive.so", "dst": "/usr/lib/libdrive.so", "pid": 1001, "mode": 755}], "tpu": []}
//
// "mode" holds the octal digits of the permissions; without it a replaced file keeps the mode it had. An entry whose
// source would leave the package, whose target is not a plain absolute path, or whose mode is no octal number fails
// the update before anything is installed, and so does any file of the package that is not taken as from a disk
// (`VUtils::diskFile`). Every installed program is compared with the package byte for byte; a failure after the first
// file was installed names every file that it had replaced.
#pragma once

#include <QCoreApplication>
#include <optional>
#include <vector>

#include "pendant/maintenance/jobs/job.h"

/// One patch file of the manifest.
struct PatchEntry {
  QString src;  ///< Relative to the package.
  QString dst;  ///< Absolute, on the target.
  int pid = 0;
  std::optional<unsigned> mode;  ///< Permission bits; none keeps the target's.
};

struct Manifest {
  std::vector<PatchEntry> rc;
  std::vector<PatchEntry> tpu;
};

class UpdateJob {
  Q_DECLARE_TR_FUNCTIONS(UpdateJob)

 public:
  /// The pendant's own platform, which picks the "tpu" entries.
  static constexpr int kPendantPlatformId = 10;
  /// Where the pendant program and its files are installed.
  static constexpr char kPendantDirectory[] = "/home/KilVaren";

  static Job make(VSystem& system, bool pendantOnly, const QString& package);

  /// The controller program in a package for that platform.
  static QString controllerProgram(int platformId);

  /// The manifest of `package`: nothing without one, an empty one when it cannot be read or parsed (which is logged).
  /// Fails, having logged why, for an entry that is not safe to apply.
  static bool readManifest(VSystem& system, const QString& package, Manifest& manifest);

 private:
  static bool checkEntry(VSystem& system, const QString& package, const PatchEntry& entry, int dstLimit);
};
