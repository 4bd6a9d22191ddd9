#include "controller/fieldbus/eip/device.h"

namespace tesmar::eip {
namespace {

enum class Service : std::uint8_t {
  GetAll = 0x01,
  Reset = 0x05,
  Get = 0x0E,
  Set = 0x10,
  ForwardClose = 0x4E,
  ForwardOpen = 0x54,
};
constexpr std::uint8_t kReplyBit = 0x80;

enum AssemblyAttribute : std::uint32_t { kData = 3, kSize = 4 };
enum IdentityStatus : std::uint16_t { kOwned = 0x0001, kNoConnection = 0x0030, kConnected = 0x0060 };

/// 0 is a power cycle and 1 a return to the factory settings.
constexpr std::uint8_t kLastResetType = 1;

}  // namespace

struct Device::Request {
  Service service;
  ClassId class_id;
  std::uint32_t instance, attribute;
  ByteView data;
};

Bytes Device::answer(ByteView request, Endpoint scanner, std::uint64_t now_us) {
  Reader fields(request);
  const std::uint8_t service = fields.u8();
  const std::optional<Path> path = parse_path(fields.take(2U * fields.u8()));
  Reply reply{Status::PathSegmentError};
  if (fields.ok() && path && path->instances.size() == 1) {
    reply =
        route({Service{service}, path->class_id, path->instances[0], path->attribute, fields.rest()}, scanner, now_us);
  }

  Writer bytes;
  bytes.u8(service | kReplyBit).u8(0).u8(reply.status).u8(reply.extended_status ? 1 : 0);
  if (reply.extended_status) bytes.u16(*reply.extended_status);
  return bytes.append(reply.data).bytes();
}

Reply Device::route(const Request& request, Endpoint scanner, std::uint64_t now_us) {
  if (request.class_id == ClassId::Assembly && assemblies_.exists(request.instance)) return serve_assembly(request);
  if (request.instance != 1) return {Status::PathUnknown};
  if (request.class_id == ClassId::Identity) return serve_identity(request);
  if (request.class_id != ClassId::ConnectionManager) return {Status::PathUnknown};
  switch (request.service) {
    case Service::ForwardOpen: return connections_.forward_open(request.data, scanner, now_us);
    case Service::ForwardClose: return connections_.forward_close(request.data, scanner.address);
    default: return {Status::ServiceNotSupported};
  }
}

Reply Device::serve_identity(const Request& request) {
  switch (request.service) {
    case Service::GetAll: return {.data = identity()};
    case Service::Get: {
      const std::vector<Bytes> attributes = identity_attributes();
      if (request.attribute < 1 || request.attribute > attributes.size()) return {Status::AttributeNotSupported};
      return {.data = attributes[request.attribute - 1]};
    }
    case Service::Reset:  // Of either type it only ends the connections: no scanner restarts the robot's controller.
      if (request.data.size() > 1) return {Status::TooMuchData};
      if (!request.data.empty() && request.data[0] > kLastResetType) return {Status::InvalidParameter};
      connections_.close_all();
      return {};
    default: return {Status::ServiceNotSupported};
  }
}

Reply Device::serve_assembly(const Request& request) {
  if (request.service != Service::Get && request.service != Service::Set) return {Status::ServiceNotSupported};
  if (request.attribute != kData && request.attribute != kSize) return {Status::AttributeNotSupported};
  const Bytes& data = assemblies_.data(request.instance);
  if (request.service == Service::Get)
    return {.data = request.attribute == kData ? data : Writer().u16(data.size()).bytes()};

  if (request.attribute != kData || request.instance == kInputAssembly) return {Status::NotSettable};
  if (request.instance == kOutputAssembly && connections_.has_owner()) return {Status::StateConflict};
  if (request.data.size() < data.size()) return {Status::NotEnoughData};
  if (request.data.size() > data.size()) return {Status::TooMuchData};
  assemblies_.receive(request.instance, request.data);
  return {};
}

std::vector<Bytes> Device::identity_attributes() const {
  using namespace identity;
  const int status = (connections_.count() > 0 ? kConnected : kNoConnection) | (connections_.has_owner() ? kOwned : 0);
  const Bytes name(kProductName.begin(), kProductName.end());
  return {Writer().u16(kVendor).bytes(),
          Writer().u16(kDeviceType).bytes(),
          Writer().u16(kProductCode).bytes(),
          Writer().u8(kMajorRevision).u8(kMinorRevision).bytes(),
          Writer().u16(status).bytes(),
          Writer().u32(kSerialNumber).bytes(),
          Writer().u8(name.size()).append(name).bytes()};
}

Bytes Device::identity() const {
  Writer all;
  for (const Bytes& attribute : identity_attributes()) all.append(attribute);
  return all.bytes();
}

}  // namespace tesmar::eip
