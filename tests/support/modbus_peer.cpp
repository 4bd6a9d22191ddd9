#include "tests/support/modbus_peer.h"

#include <modbus.h>
#include <netinet/in.h>
#include <poll.h>

#include <stdexcept>

#include "tests/support/peer_thread.h"

namespace tesmar::test {

ModbusPeer::ModbusPeer(int port, int registers)
    : context_(modbus_new_tcp("127.0.0.1", port)), listener_(modbus_tcp_listen(context_, 1)), registers_(registers) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  if (getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::runtime_error("the Modbus peer cannot listen");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread(&ModbusPeer::accept_clients, this);
}

ModbusPeer::ModbusPeer(const PseudoTerminal& line, int slave, int registers)
    : context_(modbus_new_rtu("unopened", 19200, 'N', 8, 1)), registers_(registers) {
  modbus_set_slave(context_, slave);
  thread_ = std::thread([this, fd = line.fd()] {
    while (!ending_) serve(fd);
  });
}

ModbusPeer::~ModbusPeer() {
  ending_ = true;
  thread_.join();
  modbus_free(context_);
}

std::uint16_t ModbusPeer::get(int address) const {
  const std::lock_guard lock(mutex_);
  return registers_.at(address);
}

void ModbusPeer::set(int address, std::uint16_t value) {
  const std::lock_guard lock(mutex_);
  registers_.at(address) = value;
}

void ModbusPeer::accept_clients() {
  while (wait_readable(listener_.get(), ending_)) {
    const FileDescriptor client(accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
    serve(client.get());
  }
}

void ModbusPeer::serve(int fd) {
  modbus_set_socket(context_, fd);
  while (wait_readable(fd, ending_)) {
    std::uint8_t request[MODBUS_MAX_ADU_LENGTH];
    const int length = modbus_receive(context_, request);
    if (length < 0) return;
    if (length == 0) continue;  // For another slave.
    ++requests_;
    while (held_ && !ending_) poll(nullptr, 0, kLookPeriodMs);

    const std::lock_guard lock(mutex_);
    modbus_mapping_t mapping{.nb_registers = static_cast<int>(registers_.size()), .tab_registers = registers_.data()};
    modbus_reply(context_, request, length, &mapping);
  }
}

}  // namespace tesmar::test
