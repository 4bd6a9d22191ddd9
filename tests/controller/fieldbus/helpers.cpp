#include "tests/controller/fieldbus/helpers.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include "controller/core/registers.h"

namespace tesmar::test {
namespace {

sockaddr_in endpoint(const char* address, int port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr(address)}};
}

}  // namespace

int reg(int number) { return sys_reg_lock().registers.at(number); }

float real(int first) { return std::bit_cast<float>(reg(first) | reg(first + 1) << 16); }

void set_reals(int first, std::initializer_list<float> values) {
  std::memcpy(&sys_reg_lock().registers.at(first), values.begin(), values.size() * sizeof(float));
}

void command(SimCell& cell, int number, int value) {
  sys_reg_lock().registers.at(number) = value;
  cell.run_for(0.1);
}

void configure(SimCell& cell, const std::function<void(register_cfg_t&)>& change) {
  register_cfg_t cfg = register_task_get_cfg();
  change(cfg);
  register_task_set_cfg(cfg);
  cell.run_for(0.05);
}

Bytes hex(std::string_view text) {
  std::string digits(text);
  std::erase(digits, ' ');
  Bytes bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2) bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
  return bytes;
}

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Peer::Peer(SimCell& cell, int port, Kind kind, const char* own_address, int own_port)
    : cell_(cell), socket_(socket(AF_INET, kind == Kind::Tcp ? SOCK_STREAM : SOCK_DGRAM, 0)) {
  const sockaddr_in own = endpoint(own_address, own_port), server = endpoint("127.0.0.1", port);
  const int on = 1;
  setsockopt(socket_.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  connected_ = bind(socket_.get(), reinterpret_cast<const sockaddr*>(&own), sizeof own) == 0 &&
               connect(socket_.get(), reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0;
  cell_.run_for(0.02);
}

void Peer::send(const Bytes& bytes) { ::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT); }

void Peer::finish() { shutdown(socket_.get(), SHUT_WR); }

Bytes Peer::receive() {
  Bytes bytes(2048);
  ssize_t size = 0;
  await([&] { return (size = recv(socket_.get(), bytes.data(), bytes.size(), MSG_DONTWAIT)) >= 0 || errno != EAGAIN; });
  bytes.resize(std::max<ssize_t>(size, 0));
  return bytes;
}

Bytes Peer::ask(const Bytes& request) {
  send(request);
  return receive();
}

bool Peer::drain() {
  for (char bytes[2048];;) {
    const ssize_t size = recv(socket_.get(), bytes, sizeof bytes, MSG_DONTWAIT);
    if (size <= 0) return size == 0 || errno != EAGAIN;
  }
}

bool Peer::gets_dropped() {
  return await([this] { return drain(); });
}

/// Eight simulated seconds: less than the idle time-out of Modbus, which would pass for any other reason to drop.
bool Peer::await(const std::function<bool()>& condition) {
  for (int pass = 0; pass < 800; ++pass) {
    cell_.run_for(0.01);
    pollfd input{socket_.get(), POLLIN, 0};
    poll(&input, 1, 2);
    if (condition()) return true;
  }
  return false;
}

}  // namespace tesmar::test
