#include "pendant/model/parts/file_transfer.h"

#include <QDir>
#include <QSaveFile>
#include <algorithm>

#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"
#include "pendant/platform/platform.h"
#include "pendant/rpc/files.h"

bool FileTransfer::checkNames(const QStringList& names) {
  return std::ranges::all_of(names, VUtils::validateFilePath) || system_.fail(tr("Invalid folder or filename"));
}

bool FileTransfer::copyToRc(rpc_sys_folder_enum folder, const QString& remoteName, const QString& localDir,
                            const QString& localName) {
  if (!checkNames({remoteName, localDir, localName})) return false;

  const QString path = VUtils::filePath(localDir, localName);
  QString fault;
  QFile file(VUtils::diskFile(localDir, localName, &fault));
  if (!fault.isEmpty()) return system_.fail(fault);
  const QByteArray data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  if (file.error() != QFileDevice::NoError) return system_.fail(tr("Failed to open file: %1").arg(path));
  // A file beyond what one array can hold reads as empty, without an error.
  if (data.size() != file.size()) return system_.fail(tr("Failed to allocate memory"));

  const QString name = remoteName.startsWith('/') ? remoteName.mid(1) : remoteName;
  return rpc_sys_download_file(system_.rpc, folder, name.toStdString(), std::string_view(data.data(), data.size())) ||
         system_.fail(tr("Failed to copy file to controller"));
}

bool FileTransfer::copyFromRc(const QString& localDir, const QString& localName, rpc_sys_folder_enum folder,
                              const QString& remoteName) {
  if (!checkNames({localDir, localName, remoteName})) return false;
  const std::string name = remoteName.toStdString();
  const QString notObtained = tr("Failed to obtain file from controller");
  const QString notWritten = tr("File writing is incomplete");

  std::uint32_t size = 0;
  if (!rpc_sys_get_file_size(system_.rpc, folder, name, size)) return system_.fail(notObtained);
  if (!QDir().mkpath(platform::hostPath(localDir)))
    return system_.fail(tr("Failed to create directory: %1").arg(localDir));
  QSaveFile file(platform::hostPath(VUtils::filePath(localDir, localName)));
  if (!file.open(QIODevice::WriteOnly)) return system_.fail(tr("Failed to open new file"));

  std::array<char, kRpcFileChunk> buffer;
  for (std::uint32_t offset = 0; offset < size;) {
    const std::span<char> chunk(buffer.data(), std::min<std::size_t>(buffer.size(), size - offset));
    std::size_t copied = 0;
    if (!rpc_sys_upload_file_data(system_.rpc, folder, name, offset, chunk, copied) || copied != chunk.size()) {
      return system_.fail(notObtained);
    }
    if (file.write(chunk.data(), std::ssize(chunk)) != std::ssize(chunk)) return system_.fail(notWritten);
    offset += copied;
  }
  return file.commit() || system_.fail(notWritten);
}
