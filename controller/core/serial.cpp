#include "controller/core/serial.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "controller/core/mutex.h"
#include "controller/core/numbers.h"
#include "controller/platform/file_descriptor.h"
#include "controller/platform/host.h"

namespace tesmar {
namespace {

constexpr std::size_t kMaxPorts = 64;
constexpr const char* kFamilies[] = {"ttyACM", "ttyUSB", "rfcomm", "ttyS"};
constexpr std::pair<int, speed_t> kRates[] = {
    {110, B110},         {300, B300},         {600, B600},         {1200, B1200},       {2400, B2400},
    {4800, B4800},       {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
    {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},   {576000, B576000},
    {921600, B921600},   {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000}, {2500000, B2500000},
    {3000000, B3000000}, {3500000, B3500000}, {4000000, B4000000}};

struct Port {
  std::string name;  ///< Empty: a free place below one that is open.
  FileDescriptor device;
  termios earlier_settings{};

  void close() {
    if (!device) return;
    tcsetattr(device.get(), TCSANOW, &earlier_settings);
    ioctl(device.get(), TIOCNXCL);
    device.close();
  }
};

sys_mutex_t g_mutex;
std::vector<Port> g_ports;

Port* listed_port(int place) {
  return valid_index(place, g_ports.size()) && !g_ports[place].name.empty() ? &g_ports[place] : nullptr;
}

std::vector<std::string> device_names() {
  std::vector<std::string> all;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(platform::resolve_path("/dev"), error), end; !error && entry != end;
       entry.increment(error)) {
    all.push_back(entry->path().filename());
  }
  std::ranges::sort(all);
  std::vector<std::string> names;
  for (const char* family : kFamilies) {
    std::ranges::copy_if(all, std::back_inserter(names), [&](const auto& name) { return name.starts_with(family); });
  }
  return names;
}

termios line_settings(termios settings, const SerialFormat& format) {
  cfmakeraw(&settings);
  settings.c_iflag &= ~(IXOFF | IXANY);
  settings.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  settings.c_cflag |= CLOCAL | CREAD;
  settings.c_cflag |= format.data_bits == 5 ? CS5 : format.data_bits == 6 ? CS6 : format.data_bits == 7 ? CS7 : CS8;
  if (format.parity != 'N') settings.c_cflag |= format.parity == 'E' ? PARENB : PARENB | PARODD;
  if (format.stop_bits != 1) settings.c_cflag |= CSTOPB;
  const auto* rate = std::ranges::find(kRates, format.baud, &std::pair<int, speed_t>::first);
  cfsetspeed(&settings, rate != std::end(kRates) ? rate->second : B9600);
  return settings;
}

}  // namespace

int comEnumerate() {
  const std::vector<std::string> names = device_names();
  const std::lock_guard lock(g_mutex);
  for (Port& port : g_ports) {
    if (!port.device) port.name.clear();
  }
  for (const std::string& name : names) {
    if (std::ranges::find(g_ports, name, &Port::name) != g_ports.end()) continue;
    if (const auto free = std::ranges::find(g_ports, "", &Port::name); free != g_ports.end()) {
      free->name = name;
    } else if (g_ports.size() < kMaxPorts) {
      g_ports.push_back({.name = name});
    }
  }
  while (!g_ports.empty() && g_ports.back().name.empty()) g_ports.pop_back();
  return static_cast<int>(g_ports.size());
}

int comGetNoPorts() {
  const std::lock_guard lock(g_mutex);
  return static_cast<int>(g_ports.size());
}

std::optional<int> comFindPort(std::string_view name) {
  const std::lock_guard lock(g_mutex);
  const auto found = std::ranges::find(g_ports, name, &Port::name);
  if (name.empty() || found == g_ports.end()) return std::nullopt;
  return static_cast<int>(found - g_ports.begin());
}

bool comOpen(int place, const SerialFormat& format) {
  const std::lock_guard lock(g_mutex);
  Port* port = listed_port(place);
  if (!port) return false;
  port->close();

  const std::string path = platform::resolve_path("/dev/" + port->name);
  FileDescriptor device(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!device || tcgetattr(device.get(), &port->earlier_settings) != 0) return false;
  const termios settings = line_settings(port->earlier_settings, format);
  if (tcsetattr(device.get(), TCSANOW, &settings) != 0 || ioctl(device.get(), TIOCEXCL) != 0) return false;
  port->device = std::move(device);
  return true;
}

void comClose(int place) {
  const std::lock_guard lock(g_mutex);
  if (Port* port = listed_port(place)) port->close();
}

void comTerminate() {
  const std::lock_guard lock(g_mutex);
  for (Port& port : g_ports) port.close();
  g_ports.clear();
}

std::size_t comWrite(int place, std::span<const std::byte> data) {
  const std::lock_guard lock(g_mutex);
  const Port* port = listed_port(place);
  return port ? std::max<ssize_t>(write(port->device.get(), data.data(), data.size()), 0) : 0;
}

std::size_t comRead(int place, std::span<std::byte> buffer) {
  const std::lock_guard lock(g_mutex);
  const Port* port = listed_port(place);
  return port ? std::max<ssize_t>(read(port->device.get(), buffer.data(), buffer.size()), 0) : 0;
}

}  // namespace tesmar
