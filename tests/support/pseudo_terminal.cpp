#include "tests/support/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>

#include <cstdlib>
#include <filesystem>

namespace tesmar::test {

PseudoTerminal::PseudoTerminal(const TempCell& cell, std::string_view name)
    : master_(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {
  if (!master_ || grantpt(fd()) != 0 || unlockpt(fd()) != 0) throw std::runtime_error("no pseudo-terminal");
  const std::string device = ptsname(fd());
  slave_ = FileDescriptor(open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
  termios settings{};
  tcgetattr(slave_.get(), &settings);
  cfmakeraw(&settings);
  tcsetattr(slave_.get(), TCSANOW, &settings);

  const std::filesystem::path folder = cell.path("root/dev");
  std::filesystem::create_directories(folder);
  std::filesystem::remove(folder / name);
  std::filesystem::create_symlink(device, folder / name);
}

void PseudoTerminal::write(std::string_view bytes) const {
  if (::write(fd(), bytes.data(), bytes.size()) != std::ssize(bytes)) throw std::runtime_error("the line is full");
}

std::string PseudoTerminal::read(int timeout_ms) const {
  pollfd probe{.fd = fd(), .events = POLLIN};
  poll(&probe, 1, timeout_ms);
  char bytes[4096];
  const ssize_t count = ::read(fd(), bytes, sizeof bytes);
  return {bytes, count > 0 ? static_cast<std::size_t>(count) : 0};
}

}  // namespace tesmar::test
