#include "pendant/platform/platform.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>

#include "pendant/platform/sim/sim.h"

namespace platform {
namespace {

struct Machine {
  QString applicationDirectory;
  QString program;  ///< What a reboot starts; empty while reboots are only recorded.
  QMap<QString, QString> addresses;
};

Machine& machine() {
  static Machine instance;
  return instance;
}

QString rootDirectory() { return QDir::cleanPath(applicationDirectory() + "/../root"); }

QString commandLog() { return rootDirectory() + "/pendant_commands.log"; }

bool isInside(const QString& path, const QString& directory) {
  return path == directory || path.startsWith(directory + '/');
}

bool record(const QString& command) {
  QFile log(commandLog());
  return QDir().mkpath(rootDirectory()) && log.open(QIODevice::Append) && log.write(command.toUtf8() + '\n') > 0;
}

/// Returns only when the program cannot be started.
void restart(const QString& program) {
  const QByteArray path = QFile::encodeName(program);
  ::close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
  ::execl(path.constData(), path.constData(), nullptr);
}

}  // namespace

QString applicationDirectory() {
  const QString& chosen = machine().applicationDirectory;
  return chosen.isEmpty() ? QCoreApplication::applicationDirPath() : chosen;
}

QString hostPath(const QString& path) {
  if (!path.startsWith('/')) return path;
  QString clean = QDir::cleanPath(path);
  if (isInside(clean, rootDirectory()) || isInside(clean, applicationDirectory())) return path;
  while (isInside(clean, "/..")) clean.remove(0, 3);  // As in a real root, there is nothing above it.
  return QDir::cleanPath(rootDirectory() + clean);
}

QString devicePath(const QString& path) {
  const QString root = rootDirectory();
  if (!isInside(path, root)) return path;
  return path == root ? QStringLiteral("/") : path.mid(root.size());
}

bool runShell(const QString& command) { return record(command); }

void syncFileSystems() {}

bool changeMode(const QString& path, unsigned mode) {
  return ::chmod(QFile::encodeName(hostPath(path)).constData(), mode) == 0;
}

bool reboot() {
  const bool recorded = record("reboot");
  if (machine().program.isEmpty()) return recorded;
  restart(machine().program);
  return false;
}

std::optional<QString> interfaceAddress(const QString& interface) {
  if (!machine().addresses.contains(interface)) return std::nullopt;
  return machine().addresses.value(interface);
}

bool setInterfaceAddress(const QString& interface, const QString& address) {
  machine().addresses.insert(interface, address);
  return record(QString("ifconfig %1 %2").arg(interface, address));
}

void sim::setApplicationDirectory(const QString& directory) {
  machine() = {};
  machine().applicationDirectory = QDir::cleanPath(directory);
}

QStringList sim::recordedCommands() {
  QFile log(commandLog());
  if (!log.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
}

void sim::restartOnReboot() { machine().program = QCoreApplication::applicationFilePath(); }

}  // namespace platform
