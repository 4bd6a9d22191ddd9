#include "controller/platform/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "controller/platform/file_descriptor.h"
#include "controller/platform/kept_file.h"
#include "controller/platform/paths.h"
#include "controller/platform/yaml_document.h"

namespace tesmar::platform {
namespace {

constexpr unsigned kMode = 0644;
/// What stood there, the fresh log, and once more for something put in its place meanwhile.
constexpr int kTries = 3;
/// What `append_once` gives for lines not written whose reason has been said already.
constexpr int kSaid = -1;

bool is_plain(const struct stat& status) { return S_ISREG(status.st_mode) && status.st_nlink == 1; }

std::string system_reason(int error) { return std::generic_category().message(error); }

/// Why what stands at the log's name is no log of its own.
std::string reason_of(const Place& place, const struct stat& status) {
  if (S_ISLNK(status.st_mode)) return "it is a link to " + link_at(place.fd(), place.name).value_or("");
  if (S_ISREG(status.st_mode)) {
    return "it is one of the " + std::to_string(status.st_nlink) + " names of one file (a hard link)";
  }
  return std::string(kind_of(status.st_mode));
}

}  // namespace

bool LogFile::append(std::string_view lines) {
  if (refused_) return false;
  const int error = append_once(lines);
  if (error == 0) {
    unwritten_ = false;
    return true;
  }
  if (error != kSaid && !std::exchange(unwritten_, true)) {
    yaml::report_damage(path_, system_reason(error), yaml::Damage::NotWritten);
  }
  return false;
}

// 0 when the lines are written, else the errno of the failure, or kSaid.
int LogFile::append_once(std::string_view lines) {
  const Place place = open_place(path_);
  if (!place) {
    if (!place.folder.leads_out) return place.folder.error;
    refused_ = true;
    yaml::report_damage(path_, "its folder leads out of the cell", yaml::Damage::LeadsOut);
    return kSaid;
  }
  const char* const name = place.name.c_str();
  int error = 0;
  for (int tries = 0; tries < kTries; ++tries) {
    struct stat status {};
    if (fstatat(place.fd(), name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) return errno;
      status = {};
    } else if (!is_plain(status)) {
      const std::string reason = reason_of(place, status);
      const bool leads_out = S_ISLNK(status.st_mode) && open_path(path_, O_PATH).leads_out;
      const Aside aside = set_aside(place, true);
      const yaml::Damage damage = leads_out                 ? yaml::Damage::LeadsOut
                                  : aside == Aside::Renamed ? yaml::Damage::SetAside
                                                            : yaml::Damage::Unreadable;
      yaml::report_damage(path_, reason, damage);
      refused_ = aside == Aside::Stuck;
      if (refused_) return kSaid;
      continue;
    }
    bool anew = false;
    if (rotation_ && static_cast<std::uint64_t>(status.st_size) > rotation_->bound) {
      if (rotate(place)) continue;  // The next look finds no log, and begins one.
      anew = true;
    }
    // A failure may be something put in the place since it was looked at, which the next look finds.
    error = append_plain(place, lines, kMode, anew);
    if (error == 0) return 0;
  }
  return error;
}

bool LogFile::rotate(const Place& place) {
  const Place older = open_place(rotation_->older);
  const auto moved = [&] {
    return older && renameat(place.fd(), place.name.c_str(), older.fd(), older.name.c_str()) == 0;
  };
  bool done = moved();
  int error = older ? errno : older.folder.error;
  // A log replaces whatever file stands at the older name, a link as a link; only a folder stops it. That is set aside
  // as one at the log's own name would be.
  struct stat status {};
  const bool folder = !done && older && fstatat(older.fd(), older.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                      S_ISDIR(status.st_mode);
  if (folder && set_aside(older) == Aside::Renamed) {
    yaml::report_damage(rotation_->older, kind_of(status.st_mode), yaml::Damage::SetAside);
    done = moved();
    error = errno;
  }
  if (done) {
    older.sync();
    rotation_stuck_ = false;
    return true;
  }
  if (!std::exchange(rotation_stuck_, true)) {
    const std::string why = folder ? "it is a directory, and it cannot be set aside" : system_reason(error);
    yaml::report_damage(path_, rotation_->older + ": " + why, yaml::Damage::NotRotated);
  }
  return false;
}

std::string log_line(std::string_view record) {
  std::string line(record);
  std::ranges::replace_if(
      line, [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return line + '\n';
}

}  // namespace tesmar::platform
