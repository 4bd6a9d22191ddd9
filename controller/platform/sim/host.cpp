#include "controller/platform/host.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <map>
#include <mutex>

#include "controller/platform/kept_file.h"
#include "controller/platform/log_file.h"
#include "controller/platform/paths.h"
#include "controller/platform/sim/bus_settings.h"
#include "controller/platform/sim/kept_counts.h"
#include "controller/platform/sim/simulator.h"

namespace tesmar::platform {
namespace {

constexpr auto kSettingsFile = kLocalFolder + "sim.yml";
constexpr auto kJournalFile = kTempFolder + "host.log";
constexpr const char* kRootName = "root";
constexpr Ipv4Address kLoopback{127, 0, 0, 1};

struct Host {
  yaml::Document settings;
  LogFile journal{kJournalFile};
  /// The program that was started, opened then: a reboot runs it again, whatever has been written in its place since,
  /// so that nothing a client sends is ever run.
  FileDescriptor image;
  std::map<std::string, Ipv4Address> addresses;
  std::map<std::string, FileDescriptor> can_peers;
};

std::mutex g_mutex;  // Guards the two maps and the journal.
Host g_host;
std::atomic<std::time_t> g_clock_offset{0};

/// Notes what a board would have done, one line each: a command that a client sends may hold line breaks.
void record(const std::string& action) {
  const std::lock_guard lock(g_mutex);
  static_cast<void>(g_host.journal.append(log_line(action)));
}

std::string setting(std::string_view key, std::string_view fallback) {
  const yaml::Node node = sim::settings()[key];
  return std::string(node && node.expect(yaml::Kind::Text) ? node.text() : fallback);
}

}  // namespace

std::optional<std::string> open() {
  g_host = {};
  g_clock_offset = 0;
  sim::forget_kept_counts();
  g_host.image = FileDescriptor(::open("/proc/self/exe", O_RDONLY | O_CLOEXEC));
  // Made as a folder of the cell; a link that stands there is followed only where it stays inside.
  if (const Place root = open_place(std::string(kCellFolder) + kRootName))
    mkdirat(root.fd(), root.name.c_str(), kFolderMode);

  // Where it cannot be used the simulated hardware has its defaults, as without the file, and the damaged one stays
  // for mending.
  g_host.settings = yaml::Document::load(kSettingsFile);
  yaml::refuse_foreign(g_host.settings, {"os_version", "listen_address", "ethercat"});
  // Were it let through, a mistyped address would open every server to the whole network.
  if (in_addr parsed{}; inet_pton(AF_INET, listen_address().c_str(), &parsed) != 1) {
    return std::string(kSettingsFile) + ": listen_address is not an IPv4 address";
  }
  static_cast<void>(setting("os_version", ""));
  sim::bus::Description description = sim::bus::read_description(sim::settings()["ethercat"]);
  // Every key has been read: a file of which some part took its default is kept before anything is saved.
  if (g_host.settings.unused()) {
    const bool kept = g_host.settings.keep_bad_copy();
    yaml::report_damage(kSettingsFile, "some of it is not used", kept ? yaml::Damage::Kept : yaml::Damage::NotKept);
  }
  sim::restore_kept_counts(description);
  sim::bus::power_on(description);
  return std::nullopt;
}

// Through the cell that is held, as every path of the cell is, so that a folder moved meanwhile takes nothing along.
std::string resolve_path(std::string_view path) {
  const std::string root = descriptor_path(cell_folder()) + "/" + kRootName;
  if (path.starts_with(root + "/")) return std::string(path);
  // A relative path counts from the root, as the host's do. Normalising first drops every ".." that would climb out.
  return root + (std::filesystem::path("/") / path).lexically_normal().string();
}

std::optional<std::string> root_in_cell() { return kRootName; }

std::string host_path(std::string_view path) {
  return path.starts_with('/') ? std::string(path) : "/" + std::string(path);
}

std::string listen_address() { return setting("listen_address", "127.0.0.1"); }

std::time_t wall_clock() { return std::time(nullptr) + g_clock_offset; }

bool set_wall_clock(std::time_t time) {
  g_clock_offset = time - std::time(nullptr);
  return true;
}

std::optional<Ipv4Address> interface_address(const std::string& interface) {
  const std::lock_guard lock(g_mutex);
  const auto found = g_host.addresses.find(interface);
  return found != g_host.addresses.end() ? found->second : kLoopback;
}

bool set_interface_address(const std::string& interface, Ipv4Address address) {
  char text[INET_ADDRSTRLEN];
  record("address " + interface + " " + inet_ntop(AF_INET, address.data(), text, sizeof text));
  const std::lock_guard lock(g_mutex);
  g_host.addresses[interface] = address;
  return true;
}

int run_shell(const std::string& command) {
  record("shell " + command);
  return 0;
}

void sync_file_systems() { record("sync"); }

// A board starts the program in `bin/` anew, which an update may have replaced; the simulator notes that it would.
void reboot() {
  const std::string installed = std::string(kBinFolder) + program_invocation_short_name;
  struct stat started {};
  struct stat standing {};
  const Opened file = open_path(installed, O_PATH);
  if (fstat(g_host.image.get(), &started) != 0 || !file || fstat(file.handle.get(), &standing) != 0 ||
      started.st_dev != standing.st_dev || started.st_ino != standing.st_ino) {
    record("update " + installed);
  }
  record("reboot");
  close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
  char* const arguments[] = {program_invocation_name, nullptr};
  fexecve(g_host.image.get(), arguments, environ);
}

std::string os_release() { return "Simulator " + setting("os_version", "2.0.0"); }

std::string cpu_name() { return "Simulator"; }

int open_can(const std::string& interface) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) return -1;
  const std::lock_guard lock(g_mutex);
  g_host.can_peers[interface] = FileDescriptor(ends[1]);
  return ends[0];
}

yaml::Node sim::settings() { return g_host.settings.root(); }

FileDescriptor sim::take_can_peer(const std::string& interface) {
  const std::lock_guard lock(g_mutex);
  return std::move(g_host.can_peers[interface]);
}

}  // namespace tesmar::platform
