#include "tests/support/pendant_cell/remote_keyboard.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <array>
#include <stdexcept>

#include "tests/support/controller_process.h"

namespace {

constexpr std::size_t kVersionBytes = 12;  ///< "RFB 003.008\n"
constexpr std::uint8_t kNoPassword = 1;
constexpr std::size_t kServerInitBytes = 24;  ///< Size, pixel format and the length of the name that follows.
constexpr std::uint8_t kKeyEvent = 4;

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | std::uint8_t(bytes[at + i]);
  return value;
}

}  // namespace

RemoteKeyboard::RemoteKeyboard(std::uint16_t port) {
  const bool connected = tesmar::test::eventually([&] {
    socket_ = tesmar::FileDescriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    return ::connect(socket_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  });
  if (!connected) throw std::runtime_error("Nothing listens for a viewer on port " + std::to_string(port));
  const timeval limit{.tv_sec = 30, .tv_usec = 0};
  ::setsockopt(socket_.get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);

  // The viewer speaks the version that the server offers.
  const std::string version = receive(kVersionBytes);
  if (!version.starts_with("RFB 003.")) throw std::runtime_error("No remote framebuffer server: " + version);
  ::send(socket_.get(), version.data(), version.size(), MSG_NOSIGNAL);
  const int minor = std::stoi(version.substr(8, 3));
  if (minor >= 7) {
    const std::string offered = receive(std::uint8_t(receive(1)[0]));
    if (offered.find(char(kNoPassword)) == std::string::npos) throw std::runtime_error("The server wants a password");
    ::send(socket_.get(), &kNoPassword, 1, MSG_NOSIGNAL);
    if (minor >= 8 && bigEndian(receive(4), 0) != 0) throw std::runtime_error("The server refused the viewer");
  } else if (bigEndian(receive(4), 0) != kNoPassword) {
    throw std::runtime_error("The server wants a password");
  }
  const std::uint8_t shared = 1;
  ::send(socket_.get(), &shared, 1, MSG_NOSIGNAL);
  const std::string init = receive(kServerInitBytes);
  receive(bigEndian(init, kServerInitBytes - 4));
}

void RemoteKeyboard::send(char key, bool down) {
  // A printable character is its own key symbol.
  const auto symbol = std::uint32_t(std::uint8_t(key));
  const std::array<std::uint8_t, 8> event{kKeyEvent,
                                          std::uint8_t(down),
                                          0,
                                          0,
                                          std::uint8_t(symbol >> 24),
                                          std::uint8_t(symbol >> 16),
                                          std::uint8_t(symbol >> 8),
                                          std::uint8_t(symbol)};
  if (::send(socket_.get(), event.data(), event.size(), MSG_NOSIGNAL) != ssize_t(event.size())) {
    throw std::runtime_error("The viewer's connection is lost");
  }
}

std::string RemoteKeyboard::receive(std::size_t bytes) {
  std::string received(bytes, '\0');
  for (std::size_t done = 0; done < bytes;) {
    const ssize_t got = ::recv(socket_.get(), received.data() + done, bytes - done, 0);
    if (got <= 0) throw std::runtime_error("The remote framebuffer server said too little");
    done += std::size_t(got);
  }
  return received;
}
