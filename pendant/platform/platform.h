// Everything the pendant asks of the machine it runs on: paths, shell, reboot and its own address.
//
// `board` does the real thing. `sim` never touches the workstation: absolute paths resolve below the cell's `root/`
// folder, commands and addresses are written to `root/pendant_commands.log`, and a reboot runs again the program image
// that was started, never a file written in its place since.
// GUI thread only.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

/// Where the USB disk is mounted, as the operator sees it. The disk is present while that directory exists.
inline constexpr char kUsbMountPoint[] = "/mnt/udisk";

/// The folder of the program, which also holds `settings.ini`, `assets/`, `locales/` and `plugins/`.
QString applicationDirectory();

/// The path to open for `path`. Every absolute path that comes from a constant, a setting, a package or the operator
/// goes through here first. Relative paths, resource paths and paths that it has already resolved come back unchanged.
QString hostPath(const QString& path);

/// The inverse of `hostPath`: the path to show to the operator and to store.
QString devicePath(const QString& path);

/// `hostPath(kUsbMountPoint)`, without a trailing slash.
inline QString usbRoot() { return hostPath(QLatin1String(kUsbMountPoint)); }

/// What stands at a name that the pendant would take from a disk.
enum class DiskEntry {
  Regular,   ///< A regular file inside the folder, reached directly or through links that end inside it.
  Absent,    ///< Nothing stands at the name.
  Dangling,  ///< A link that leads to nothing, or round in a loop.
  Outside,   ///< A link, or a "..", that leads out of the folder.
  Special,   ///< A folder, a device, a FIFO or a socket.
};

struct DiskFile {
  DiskEntry entry = DiskEntry::Absent;
  QString hostPath;  ///< The regular file to open, free of links; empty unless `entry` is `Regular`.
};

/// What `name`, relative to `folder`, is, with every link resolved as on the device: an absolute target from the
/// device's own root, which on the simulator is the cell's `root/`, never the workstation's.
DiskFile diskFile(const QString& folder, const QString& name);

/// The names of every entry of the folder `name` below `folder`, whatever each is, in order of name with case ignored.
/// The folder is reached as `diskFile` reaches a file; nothing when it leads elsewhere than to a folder inside
/// `folder`. Each entry is only a name: what it is, `diskFile` says.
std::optional<QStringList> diskEntries(const QString& folder, const QString& name);

/// The folder that "/" means to a link that lies at `hostPath`.
QString linkRoot(const QString& hostPath);

/// Hands a command line to the shell. True when its exit status is 0.
bool runShell(const QString& command);

/// Writes everything that the file systems still hold in memory.
void syncFileSystems();

/// Sets the permission bits (such as 0755) of `hostPath(path)`.
bool changeMode(const QString& path, unsigned mode);

/// Flushes the file systems and restarts the pendant. False when that is refused.
bool reboot();

/// The IPv4 address of a network interface in dotted form.
std::optional<QString> interfaceAddress(const QString& interface);

/// Gives an interface a dotted IPv4 address.
bool setInterfaceAddress(const QString& interface, const QString& address);

}  // namespace platform
