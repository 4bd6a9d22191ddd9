/// The adapter as explicit messages see it: the Identity and Assembly objects and the connection manager. Requests in,
/// replies out; it knows no socket and no clock.
#pragma once

#include "controller/fieldbus/eip/connections.h"

namespace tesmar::eip {

class Device {
 public:
  explicit Device(std::uint32_t first_connection_id) : connections_(assemblies_, first_connection_id) {}
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  /// `scanner` is where the data of a connection would go.
  Bytes answer(ByteView request, Endpoint scanner, std::uint64_t now_us);

  /// Vendor, device type, product code, revision, status, serial number and name.
  Bytes identity() const;

  Connections& connections() { return connections_; }

 private:
  struct Request;

  Reply route(const Request& request, Endpoint scanner, std::uint64_t now_us);
  Reply serve_identity(const Request& request);
  Reply serve_assembly(const Request& request);
  std::vector<Bytes> identity_attributes() const;

  Assemblies assemblies_;
  Connections connections_;
};

}  // namespace tesmar::eip
