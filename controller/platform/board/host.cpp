#include "controller/platform/host.h"

#include <fcntl.h>
#include <linux/can.h>
#include <linux/can/raw.h>
#include <linux/rtc.h>
#include <net/if.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/reboot.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <string_view>

#include "controller/platform/file_descriptor.h"
#include "controller/platform/kept_file.h"

namespace tesmar::platform {
namespace {

/// The system's description of itself and of its processor, a few kilobytes on any board.
constexpr std::size_t kSystemFileBound = std::size_t{1} << 20;

/// The system's file, never set aside: nothing of the controller's is saved over it.
std::string system_file(const char* path) { return read_kept_file(path, kSystemFileBound, Refused::Left).content; }

bool control_interface(const std::string& interface, unsigned long command, ifreq& request) {
  const FileDescriptor handle(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  interface.copy(request.ifr_name, IFNAMSIZ - 1);
  return handle && ioctl(handle.get(), command, &request) == 0;
}

bool set_hardware_clock(std::time_t time) {
  std::tm utc{};
  gmtime_r(&time, &utc);
  rtc_time fields{utc.tm_sec, utc.tm_min, utc.tm_hour, utc.tm_mday, utc.tm_mon, utc.tm_year, utc.tm_wday, utc.tm_yday};
  for (const char* device : {"/dev/rtc", "/dev/rtc0", "/dev/misc/rtc"}) {
    if (const FileDescriptor rtc{::open(device, O_WRONLY | O_CLOEXEC)}) {
      return ioctl(rtc.get(), RTC_SET_TIME, &fields) == 0;
    }
  }
  return false;
}

}  // namespace

std::optional<std::string> open() { return std::nullopt; }

std::string resolve_path(std::string_view path) { return std::string(path); }

std::optional<std::string> root_in_cell() { return std::nullopt; }

std::string host_path(std::string_view path) { return std::string(path); }

std::string listen_address() { return "0.0.0.0"; }

std::time_t wall_clock() { return std::time(nullptr); }

bool set_wall_clock(std::time_t time) {
  const timespec now{.tv_sec = time};
  return clock_settime(CLOCK_REALTIME, &now) == 0 && set_hardware_clock(time);
}

std::optional<Ipv4Address> interface_address(const std::string& interface) {
  ifreq request{};
  if (!control_interface(interface, SIOCGIFADDR, request)) return std::nullopt;
  sockaddr_in found{};
  std::memcpy(&found, &request.ifr_addr, sizeof found);
  Ipv4Address address;
  std::memcpy(address.data(), &found.sin_addr, address.size());
  return address;
}

bool set_interface_address(const std::string& interface, Ipv4Address address) {
  sockaddr_in wanted{.sin_family = AF_INET};
  std::memcpy(&wanted.sin_addr, address.data(), address.size());
  ifreq request{};
  std::memcpy(&request.ifr_addr, &wanted, sizeof wanted);
  if (!control_interface(interface, SIOCSIFADDR, request)) return false;

  ifreq flags{};
  if (!control_interface(interface, SIOCGIFFLAGS, flags)) return false;
  flags.ifr_flags |= IFF_UP;
  return control_interface(interface, SIOCSIFFLAGS, flags);
}

// As system(), but the command does not inherit the signals that the controller blocks or ignores.
int run_shell(const std::string& command) {
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  const char* const arguments[] = {"sh", "-c", command.c_str(), nullptr};
  pid_t child = 0;
  const int error = posix_spawn(&child, "/bin/sh", nullptr, &attributes, const_cast<char**>(arguments), environ);
  posix_spawnattr_destroy(&attributes);
  int status = 0;
  return error == 0 && waitpid(child, &status, 0) == child ? status : -1;
}

void sync_file_systems() { sync(); }

void reboot() {
  sync();
  ::reboot(RB_AUTOBOOT);
}

std::string os_release() {
  const std::string issue = system_file("/etc/issue");
  return issue.substr(0, issue.find('\n'));
}

std::string cpu_name() {
  const std::string cpus = system_file("/proc/cpuinfo");
  for (std::size_t start = 0; start < cpus.size();) {
    const std::size_t end = std::min(cpus.find('\n', start), cpus.size());
    const std::string_view line = std::string_view(cpus).substr(start, end - start);
    const std::size_t separator = line.find(": ");
    if (line.starts_with("model name") && separator != std::string_view::npos) {
      return std::string(line.substr(separator + 2));
    }
    start = end + 1;
  }
  return "";
}

KeptCounts kept_counts() { return {}; }

std::optional<std::string> counts_to_save(bool /*closing*/) { return std::nullopt; }

int open_can(const std::string& interface) {
  FileDescriptor can(socket(PF_CAN, SOCK_RAW | SOCK_CLOEXEC, CAN_RAW));
  const sockaddr_can address{.can_family = AF_CAN, .can_ifindex = static_cast<int>(if_nametoindex(interface.c_str()))};
  if (!can || address.can_ifindex == 0) return -1;
  const int enable = 1;
  setsockopt(can.get(), SOL_CAN_RAW, CAN_RAW_FD_FRAMES, &enable, sizeof enable);
  return bind(can.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? can.release() : -1;
}

}  // namespace tesmar::platform
