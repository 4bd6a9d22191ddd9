#include "controller/platform/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "controller/platform/file_descriptor.h"
#include "controller/platform/kept_file.h"
#include "controller/platform/paths.h"
#include "controller/platform/yaml_document.h"

namespace tesmar::platform {
namespace {

/// No link is followed at the last step, and neither a FIFO nor a device can make the open wait.
constexpr int kAppending = O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
constexpr unsigned kMode = 0644;
/// What stood there, the fresh log, and once more for something put in its place meanwhile.
constexpr int kTries = 3;

bool is_plain(const struct stat& status) { return S_ISREG(status.st_mode) && status.st_nlink == 1; }

/// Why what stands at the log's name is no log of its own.
std::string reason_of(const Place& place, const struct stat& status) {
  if (S_ISLNK(status.st_mode)) return "it is a link to " + link_at(place.fd(), place.name).value_or("");
  if (S_ISREG(status.st_mode)) {
    return "it is one of the " + std::to_string(status.st_nlink) + " names of one file (a hard link)";
  }
  return std::string(kind_of(status.st_mode));
}

enum class Aside { Renamed, Removed, Stuck };

/// A FIFO, a device, a socket, a link or a second name holds no bytes that only it keeps: where no "<name>.bad" can
/// take its place, it goes.
Aside put_aside(const Place& place) {
  Aside aside = Aside::Stuck;
  if (renameat(place.fd(), place.name.c_str(), place.fd(), (place.name + ".bad").c_str()) == 0) {
    aside = Aside::Renamed;
  } else if (unlinkat(place.fd(), place.name.c_str(), 0) == 0) {
    aside = Aside::Removed;
  }
  if (aside != Aside::Stuck) place.sync();
  return aside;
}

}  // namespace

bool LogFile::append(std::string_view lines) {
  if (refused_) return false;
  const Place place = open_place(path_);
  if (!place) {
    if (place.folder.leads_out) {
      refused_ = true;
      yaml::report_damage(path_, "its folder leads out of the cell", yaml::Damage::LeadsOut);
    }
    return false;
  }
  const char* const name = place.name.c_str();
  for (int tries = 0; tries < kTries; ++tries) {
    struct stat status {};
    if (fstatat(place.fd(), name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) return false;
    } else if (!is_plain(status)) {
      const std::string reason = reason_of(place, status);
      const bool leads_out = S_ISLNK(status.st_mode) && open_path(path_, O_PATH).leads_out;
      const Aside aside = put_aside(place);
      const yaml::Damage damage = leads_out                 ? yaml::Damage::LeadsOut
                                  : aside == Aside::Renamed ? yaml::Damage::SetAside
                                                            : yaml::Damage::Unreadable;
      yaml::report_damage(path_, reason, damage);
      refused_ = aside == Aside::Stuck;
      if (refused_) return false;
      continue;
    }
    FileDescriptor file(openat(place.fd(), name, kAppending, kMode));
    // A failure may be something put in the place since it was looked at, which the next look finds.
    if (file && fstat(file.get(), &status) == 0 && is_plain(status))
      return write_all(file.get(), lines) && file.close();
  }
  return false;
}

}  // namespace tesmar::platform
