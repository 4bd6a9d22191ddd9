/// The connection manager: cyclic point-to-point connections of transport class 1. Packets and times in, packets out;
/// it knows no socket and no clock.
///
/// Every connection gets the input assembly. The assembly that it sends to decides its kind: the one exclusive owner
/// writes the outputs, input-only connections send heartbeats, and listen-only ones last only while another is open.
#pragma once

#include "controller/fieldbus/eip/assemblies.h"
#include "controller/fieldbus/eip/cip.h"

namespace tesmar::eip {

class Connections {
 public:
  /// The identifiers that the adapter hands out count up from `first_id`.
  Connections(Assemblies& assemblies, std::uint32_t first_id) : assemblies_(assemblies), next_id_(first_id) {}

  /// `scanner` is where the produced data is to go.
  Reply forward_open(ByteView request, Endpoint scanner, std::uint64_t now_us);
  Reply forward_close(ByteView request, Ipv4Address scanner);
  void close_all() { open_.clear(); }

  /// Ignores what belongs to no connection of that sender, has the wrong size or has been overtaken.
  void consume(const Datagram& datagram, std::uint64_t now_us);
  /// Closes the connections whose scanners have fallen silent, and answers the packets that are due.
  std::vector<Datagram> produce(std::uint64_t now_us);

  std::size_t count() const { return open_.size(); }
  bool has_owner() const;

  /// What a scanner knows its connection by.
  struct Triad {
    std::uint16_t serial = 0, vendor = 0;
    std::uint32_t scanner_serial = 0;

    bool operator==(const Triad&) const = default;
  };

 private:
  struct Connection {
    Triad triad;
    Endpoint scanner;
    std::uint32_t consumed_assembly;
    std::size_t consumed_size;
    std::uint32_t consumed_id, produced_id;
    std::uint64_t interval_us, timeout_us;
    std::uint64_t due_us, deadline_us;
    std::uint32_t produced_sequence = 0;
    std::optional<std::uint32_t> consumed_sequence{};
  };

  bool has_producer() const;
  void close_orphaned_listeners();

  Assemblies& assemblies_;
  std::uint32_t next_id_;
  std::vector<Connection> open_;
};

}  // namespace tesmar::eip
