// The part of `VSystem` that copies files to and from the controller's folders. A failure is logged as a warning and
// leaves the target as it was. Local folders go through `platform::hostPath`; a file sent to the controller is taken
// only as `VUtils::diskFile` takes it from its folder.
#pragma once

#include <QCoreApplication>

#include "rpc/files.h"

class VSystem;

class FileTransfer {
  Q_DECLARE_TR_FUNCTIONS(FileTransfer)

 public:
  bool copyToRc(rpc_sys_folder_enum folder, const QString& remoteName, const QString& localDir,
                const QString& localName);
  bool copyToRc(rpc_sys_folder_enum folder, const QString& localDir, const QString& name) {
    return copyToRc(folder, name, localDir, name);
  }

  /// Creates `localDir` if need be. A file that the controller does not have arrives as an empty one.
  bool copyFromRc(const QString& localDir, const QString& localName, rpc_sys_folder_enum folder,
                  const QString& remoteName);
  bool copyFromRc(const QString& localDir, rpc_sys_folder_enum folder, const QString& name) {
    return copyFromRc(localDir, name, folder, name);
  }

 protected:
  explicit FileTransfer(VSystem& system) : system_(system) {}

 private:
  bool checkNames(const QStringList& names);

  VSystem& system_;
};
