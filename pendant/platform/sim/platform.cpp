#include "pendant/platform/platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include "pendant/platform/sim/sim.h"

namespace platform {
namespace {

struct Machine {
  QString applicationDirectory;
  QMap<QString, QString> addresses;
};

Machine& machine() {
  static Machine instance;
  return instance;
}

/// The program image that runs, held open so that a reboot starts it again, whatever has been written in its place
/// since: nothing that a client puts into the program's folder is ever run. Closed while reboots are only recorded.
struct Image {
  int descriptor = -1;
  QString path;  ///< Where it was started from, which a board would start anew.

  ~Image() {
    if (descriptor >= 0) ::close(descriptor);
  }
};

Image& image() {
  static Image instance;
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

/// The path that the program was started from. Qt names it from the running image, which has no name once an update
/// has replaced its file; a reboot then gives it as the first argument.
QString programPath() {
  QString named = QCoreApplication::applicationFilePath();
  if (!named.isEmpty()) return named;
  const QStringList arguments = QCoreApplication::arguments();
  return arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).absoluteFilePath();
}

/// Whether the file at the program's path is no longer the image that runs, as after an update.
bool isReplaced(const Image& started) {
  struct stat running {};
  struct stat standing {};
  return ::fstat(started.descriptor, &running) != 0 ||
         ::stat(QFile::encodeName(started.path).constData(), &standing) != 0 || running.st_dev != standing.st_dev ||
         running.st_ino != standing.st_ino;
}

/// Returns only when the image cannot be started.
void restart(const Image& started) {
  QByteArray path = QFile::encodeName(started.path);
  char* const arguments[] = {path.data(), nullptr};
  ::close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
  ::fexecve(started.descriptor, arguments, environ);
}

}  // namespace

QString applicationDirectory() {
  const QString& chosen = machine().applicationDirectory;
  return chosen.isEmpty() ? QFileInfo(programPath()).path() : chosen;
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

QString linkRoot(const QString& path) {
  const QString root = rootDirectory();
  return isInside(QDir::cleanPath(path), root) ? root : QStringLiteral("/");
}

bool runShell(const QString& command) { return record(command); }

void syncFileSystems() {}

bool changeMode(const QString& path, unsigned mode) {
  return ::chmod(QFile::encodeName(hostPath(path)).constData(), mode) == 0;
}

bool reboot() {
  const Image& started = image();
  if (started.descriptor >= 0 && isReplaced(started)) record("update " + started.path);
  const bool recorded = record("reboot");
  if (started.descriptor < 0) return recorded;
  restart(started);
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

void sim::restartOnReboot() {
  Image& started = image();
  if (started.descriptor >= 0) return;
  started.descriptor = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
  started.path = programPath();
}

}  // namespace platform
