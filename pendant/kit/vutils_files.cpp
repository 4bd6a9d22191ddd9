#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QSaveFile>
#include <QThread>
#include <algorithm>

#include "pendant/kit/vutils.h"
#include "pendant/platform/platform.h"

using platform::hostPath;

namespace VUtils {
namespace {

bool copyContent(QFile& source, QSaveFile& target) {
  constexpr qint64 kChunkBytes = 64 * 1024;
  while (!source.atEnd()) {
    const QByteArray chunk = source.read(kChunkBytes);
    if (source.error() != QFile::NoError || target.write(chunk) != chunk.size()) return false;
  }
  return true;
}

}  // namespace

bool checkUdisk() {
  if (dirExist(platform::kUsbMountPoint)) return true;
  warningBox(nullptr, QCoreApplication::translate("VUtils", "U disk does not exist!"));
  return false;
}

QString filePath(const QString& folder, const QString& name) {
  return folder.endsWith('/') || folder.endsWith('\\') ? folder + name : folder + '/' + name;
}

qint64 fileSize(const QString& path) { return QFileInfo(hostPath(path)).size(); }

bool checkFile(const QString& path) { return fileSize(path) > 0; }

bool fileExist(const QString& path) { return QFileInfo::exists(hostPath(path)); }

bool dirExist(const QString& path) { return !path.isEmpty() && QDir(hostPath(path)).exists(); }

bool checkDir(const QString& folder, const QStringList& required) {
  if (!dirExist(folder)) return false;
  const QStringList files = QDir(hostPath(folder)).entryList(QDir::Files | QDir::Readable);
  return std::ranges::all_of(required, [&](const QString& name) { return files.contains(name); }) &&
         std::ranges::all_of(files, [&](const QString& name) { return checkFile(filePath(folder, name)); });
}

bool removeDir(const QString& path) {
  if (path.isEmpty()) return false;
  const QString folder = QDir::cleanPath(hostPath(path));
  return QFileInfo(folder).isSymLink() ? QFile::remove(folder) : QDir(folder).removeRecursively();
}

bool entryExists(const QString& path) {
  const QFileInfo entry(hostPath(path));
  return entry.exists() || entry.isSymLink();
}

QString diskFile(const QString& folder, const QString& name, QString* fault) {
  const platform::DiskFile file = platform::diskFile(folder, name);
  if (fault) {
    const QString path = filePath(folder, name);
    const auto text = [&](const char* reason) { return QCoreApplication::translate("VUtils", reason).arg(path); };
    switch (file.entry) {
      case platform::DiskEntry::Regular: *fault = QString(); break;
      case platform::DiskEntry::Absent: *fault = text(QT_TRANSLATE_NOOP("VUtils", "File %1 does not exist")); break;
      case platform::DiskEntry::Dangling:
        *fault = text(QT_TRANSLATE_NOOP("VUtils", "File %1 is a link that leads to nothing"));
        break;
      case platform::DiskEntry::Outside:
        *fault = text(QT_TRANSLATE_NOOP("VUtils", "File %1 leads out of its folder"));
        break;
      case platform::DiskEntry::Special:
        *fault = text(QT_TRANSLATE_NOOP("VUtils", "File %1 is not a regular file"));
        break;
    }
  }
  return file.hostPath;
}

bool copyFile(const QString& source, const QString& target, const QString& within) {
  const QString folder = within.isEmpty() ? QFileInfo(source).path() : within;
  const QString name =
      source.startsWith(filePath(folder, {})) ? source.mid(filePath(folder, {}).size()) : QFileInfo(source).fileName();
  QFile from(diskFile(folder, name));
  QSaveFile to(hostPath(target));
  if (!from.open(QIODevice::ReadOnly) || !QDir().mkpath(QFileInfo(to.fileName()).absolutePath()) ||
      !to.open(QIODevice::WriteOnly)) {
    return false;
  }
  to.setPermissions(from.permissions());  // Fails harmlessly on a FAT disk, which has none.
  return copyContent(from, to) && to.commit();
}

bool copyDir(const QString& source, const QString& target) {
  if (!dirExist(source)) return false;
  const QDir folder(hostPath(source));
  for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString subfolder = filePath(target, name);
    if (!QDir().mkpath(hostPath(subfolder)) || !copyDir(filePath(source, name), subfolder)) return false;
  }
  const QStringList files = folder.entryList(QDir::Files);
  return std::ranges::all_of(
      files, [&](const QString& name) { return copyFile(filePath(source, name), filePath(target, name)); });
}

QString fileMd5(const QString& path) {
  QFile file(hostPath(path));
  QCryptographicHash hash(QCryptographicHash::Md5);
  if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) return {};
  return QString::fromLatin1(hash.result().toHex());
}

bool compareFile(const QString& first, const QString& second) {
  const QString digest = fileMd5(first);
  return !digest.isEmpty() && digest == fileMd5(second);
}

bool systemCall(const QString& command) {
  if (command == "reboot") return platform::reboot();
  if (command == "sync") {
    platform::syncFileSystems();
    return true;
  }
  return command.startsWith("chmod") ? sysChmod(command) : platform::runShell(command);
}

bool sysChmod(const QString& command) {
  constexpr int kOctal = 8;
  const QStringList words = command.split(' ', Qt::SkipEmptyParts);
  if (words.size() < 3 || words[0] != "chmod") return false;
  bool isNumber = false;
  const unsigned mode = words[1].toUInt(&isNumber, kOctal);
  return isNumber && platform::changeMode(words[2], mode);
}

void sleep(int milliseconds) { QThread::msleep(static_cast<unsigned long>(std::max(milliseconds, 0))); }

}  // namespace VUtils
