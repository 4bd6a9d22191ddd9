#include "pendant/platform/platform.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/reboot.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

/// Runs an address request on an interface; `address` goes in and comes back.
bool addressRequest(unsigned long code, const QString& interface, sockaddr_in& address) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;

  ifreq request{};
  qstrncpy(request.ifr_name, interface.toLatin1().constData(), sizeof request.ifr_name);
  address.sin_family = AF_INET;
  std::memcpy(&request.ifr_addr, &address, sizeof address);
  const bool accepted = ::ioctl(socket, code, &request) == 0;
  std::memcpy(&address, &request.ifr_addr, sizeof address);
  ::close(socket);
  return accepted;
}

}  // namespace

QString applicationDirectory() { return QCoreApplication::applicationDirPath(); }

QString hostPath(const QString& path) { return path; }

QString devicePath(const QString& path) { return path; }

QString linkRoot(const QString&) { return QStringLiteral("/"); }

bool runShell(const QString& command) { return std::system(command.toLocal8Bit().constData()) == 0; }

void syncFileSystems() { ::sync(); }

bool changeMode(const QString& path, unsigned mode) { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; }

bool reboot() {
  ::sync();
  return ::reboot(RB_AUTOBOOT) == 0;
}

std::optional<QString> interfaceAddress(const QString& interface) {
  sockaddr_in address{};
  char text[INET_ADDRSTRLEN] = {};
  if (!addressRequest(SIOCGIFADDR, interface, address)) return std::nullopt;
  ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
  return QString::fromLatin1(text);
}

bool setInterfaceAddress(const QString& interface, const QString& text) {
  sockaddr_in address{};
  return ::inet_pton(AF_INET, text.toLatin1().constData(), &address.sin_addr) == 1 &&
         addressRequest(SIOCSIFADDR, interface, address);
}

}  // namespace platform
