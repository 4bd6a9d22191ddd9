#include "controller/fieldbus/eip/udp_socket.h"

#include <netinet/in.h>
#include <sys/socket.h>

namespace tesmar::eip {
namespace {

constexpr std::size_t kLargestDatagram = 128;

sockaddr_in to_socket_address(Endpoint endpoint) {
  return {
      .sin_family = AF_INET, .sin_port = htons(endpoint.port), .sin_addr = std::bit_cast<in_addr>(endpoint.address)};
}

sockaddr* generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

}  // namespace

bool UdpSocket::bind(Endpoint local) {
  if (fd_) return true;
  FileDescriptor fd(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  sockaddr_in address = to_socket_address(local);
  if (!fd || ::bind(fd.get(), generic(address), sizeof address) != 0) return false;
  fd_ = std::move(fd);
  return true;
}

std::optional<Datagram> UdpSocket::receive() {
  std::array<std::uint8_t, kLargestDatagram> buffer;
  sockaddr_in peer{};
  socklen_t peer_size = sizeof peer;
  const ssize_t size = recvfrom(fd_.get(), buffer.data(), buffer.size(), MSG_TRUNC, generic(peer), &peer_size);
  if (size < 0) return std::nullopt;
  return Datagram{{std::bit_cast<Ipv4Address>(peer.sin_addr), ntohs(peer.sin_port)},
                  Bytes(buffer.begin(), buffer.begin() + (size <= std::ssize(buffer) ? size : 0))};
}

void UdpSocket::send(const Datagram& datagram) {
  sockaddr_in peer = to_socket_address(datagram.peer);
  sendto(fd_.get(), datagram.bytes.data(), datagram.bytes.size(), 0, generic(peer), sizeof peer);
}

}  // namespace tesmar::eip
