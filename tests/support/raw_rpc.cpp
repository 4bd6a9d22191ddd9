#include "tests/support/raw_rpc.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <ostream>

namespace tesmar::test {
namespace {

constexpr std::size_t kHeaderSize = 16;

std::uint32_t checksum(std::string_view bytes) {
  std::uint32_t sum = 0;
  for (const unsigned char byte : bytes) {
    std::uint32_t entry = byte;
    for (int bit = 0; bit < 8; ++bit) entry = entry & 1 ? (entry >> 1) ^ 0xEDB88320 : entry >> 1;
    sum += entry;
  }
  return sum;
}

FileDescriptor connect_to(std::uint16_t port) {
  FileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) socket.close();
  return socket;
}

}  // namespace

void PrintTo(const Payload& payload, std::ostream* out) {
  *out << payload.size() << " bytes";
  for (std::size_t i = 0; i < payload.size(); ++i) {
    if (const int byte = payload.get<std::uint8_t>(i)) *out << " @" << i << '=' << byte;
  }
}

std::string RawFrame::bytes() const {
  Payload frame(kHeaderSize + payload.size());
  frame.put<std::uint32_t>(0, frame.size()).put(8, id).put(12, status).text(kHeaderSize, payload.bytes);
  return frame.put(4, checksum(frame.bytes)).bytes;
}

RawConnection::RawConnection(std::uint16_t port) : RawConnection(connect_to(port)) {}

RawConnection::RawConnection(FileDescriptor socket) : socket_(std::move(socket)) {
  const int on = 1;
  const timeval limit{.tv_sec = 120};
  setsockopt(socket_.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
    setsockopt(socket_.get(), SOL_SOCKET, option, &limit, sizeof limit);
}

// A socket with a time limit is never resumed after a signal handler, whatever its flags: a fuzzer's watchdog alarm
// would otherwise end a wait midway, as if the peer had closed. Both waits go on with what is left.

bool RawConnection::send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes.remove_prefix(count);
  }
  return true;
}

bool RawConnection::has_input() const {
  pollfd probe{.fd = socket_.get(), .events = POLLIN};
  return poll(&probe, 1, 0) > 0;
}

bool RawConnection::read(char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t count = recv(socket_.get(), data, size, MSG_WAITALL);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && errno == EAGAIN) throw std::runtime_error("the peer is silent");
    if (count <= 0) return false;
    data += count;
    size -= count;
  }
  return true;
}

std::optional<RawFrame> RawConnection::receive() {
  Payload header(kHeaderSize);
  if (!read(header.bytes.data(), kHeaderSize)) return std::nullopt;
  RawFrame frame{header.i32(8), Payload(header.i32(0) - kHeaderSize), header.get<std::uint32_t>(12)};
  if (!read(frame.payload.bytes.data(), frame.payload.size())) return std::nullopt;
  if (!frame.bytes().starts_with(header.bytes)) throw std::runtime_error("wrong checksum");
  return frame;
}

std::optional<Payload> RawConnection::ask(std::int32_t id, const Payload& payload) {
  const auto response = send(RawFrame{id, payload}.bytes()) ? receive() : std::nullopt;
  if (!response || response->id != id) throw std::runtime_error("no response to function " + std::to_string(id));
  if (response->status == RawFrame::kSuccess) return response->payload;
  if (response->status == RawFrame::kError && response->payload.size() == 0) return std::nullopt;
  throw std::runtime_error("malformed response to function " + std::to_string(id));
}

Payload RawConnection::call(std::int32_t id, const Payload& payload) {
  auto reply = ask(id, payload);
  if (!reply) throw std::runtime_error("error response to function " + std::to_string(id));
  return *reply;
}

}  // namespace tesmar::test
