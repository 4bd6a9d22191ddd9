// The one rule for what the pendant takes from a disk. Links are followed here, one component at a time, rather than by
// the system: on the simulator an absolute link target and a ".." at the top mean the cell's `root/`, as they would on
// the device, and a link may only be judged once it is known where it really ends.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <array>
#include <optional>

#include "pendant/platform/platform.h"

namespace platform {
namespace {

/// As many links as the kernel follows on one path before it calls it a loop.
constexpr int kMostLinks = 40;

bool isInside(const QString& path, const QString& folder) {
  return path == folder || path.startsWith(folder == "/" ? folder : folder + '/');
}

QString parentOf(const QString& path) {
  const qsizetype slash = path.lastIndexOf('/');
  return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString joined(const QString& folder, const QString& name) {
  return folder == "/" ? folder + name : folder + '/' + name;
}

std::optional<QString> linkTarget(const QString& path) {
  std::array<char, 4096> target{};
  const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target.data(), target.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return std::nullopt;
  return QFile::decodeName(QByteArray(target.data(), length));
}

struct Walk {
  DiskEntry entry = DiskEntry::Regular;  ///< `Regular` only says that something stands there.
  QString path;                          ///< Where it ended, free of links.
};

/// Follows `parts` from the folder `start`, which is free of links.
Walk walk(QString start, QStringList parts) {
  QString current = std::move(start);
  int links = 0;
  bool linked = false;
  while (!parts.isEmpty()) {
    const QString part = parts.takeFirst();
    if (part.isEmpty() || part == ".") continue;
    if (part == "..") {
      // There is nothing above the root.
      if (current != linkRoot(current)) current = parentOf(current);
      continue;
    }
    const QString next = joined(current, part);
    struct stat status {};
    if (::lstat(QFile::encodeName(next).constData(), &status) != 0) {
      return {linked ? DiskEntry::Dangling : DiskEntry::Absent, next};
    }
    if (!S_ISLNK(status.st_mode)) {
      current = next;
      continue;
    }
    const std::optional<QString> target = linkTarget(next);
    if (++links > kMostLinks || !target) return {DiskEntry::Dangling, next};
    linked = true;
    if (target->startsWith('/')) current = linkRoot(next);
    parts = target->split('/', Qt::SkipEmptyParts) + parts;
  }
  return {DiskEntry::Regular, current};
}

/// Where `name` below `folder` ends, free of links, and the kind of that entry: `Special` is anything but a regular
/// file.
struct Reached {
  DiskEntry entry = DiskEntry::Absent;
  QString path;
  mode_t mode = 0;
};

Reached reach(const QString& folder, const QString& name) {
  if (folder.isEmpty()) return {};
  const Walk base = walk("/", QDir(hostPath(folder)).absolutePath().split('/', Qt::SkipEmptyParts));
  if (base.entry != DiskEntry::Regular) return {};
  const Walk file = walk(base.path, name.split('/', Qt::SkipEmptyParts));
  if (file.entry != DiskEntry::Regular) return {file.entry};
  if (!isInside(file.path, base.path)) return {DiskEntry::Outside};
  struct stat status {};
  if (::lstat(QFile::encodeName(file.path).constData(), &status) != 0) return {DiskEntry::Absent};
  return {S_ISREG(status.st_mode) ? DiskEntry::Regular : DiskEntry::Special, file.path, status.st_mode};
}

}  // namespace

DiskFile diskFile(const QString& folder, const QString& name) {
  const Reached file = reach(folder, name);
  if (file.entry != DiskEntry::Regular) return {file.entry, {}};
  return {DiskEntry::Regular, file.path};
}

std::optional<QStringList> diskEntries(const QString& folder, const QString& name) {
  const Reached reached = reach(folder, name);
  if (reached.entry != DiskEntry::Special || !S_ISDIR(reached.mode)) return std::nullopt;
  return QDir(reached.path)
      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
}

}  // namespace platform
