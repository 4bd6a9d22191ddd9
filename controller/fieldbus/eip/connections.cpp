#include "controller/fieldbus/eip/connections.h"

namespace tesmar::eip {
namespace {

constexpr std::size_t kMaxConnections = 8;

/// Data is produced in the passes of the fieldbus thread, so intervals are rounded up to these.
constexpr std::uint64_t kPassUs = 10'000;
/// What a scanner has for its first packet, at least.
constexpr std::uint64_t kFirstPacketUs = 10'000'000;
constexpr std::uint8_t kLargestTimeoutPower = 7;

constexpr std::size_t kSequenceCountSize = 2;
constexpr std::size_t kRunIdleHeaderSize = 4;
constexpr std::uint8_t kCyclicClass1 = 0x01;
constexpr std::uint8_t kServerBit = 0x80;

/// The extended status of a connection failure.
enum class Refusal : std::uint16_t {
  Duplicate = 0x0100,
  Transport = 0x0103,
  Owned = 0x0106,
  NotFound = 0x0107,
  Interval = 0x0111,
  TooMany = 0x0113,
  Product = 0x0114,
  DeviceType = 0x0115,
  Revision = 0x0116,
  NobodyToListenTo = 0x0119,
  ConsumedType = 0x0123,
  ProducedType = 0x0124,
  ConfigSize = 0x0126,
  ConsumedSize = 0x0127,
  ProducedSize = 0x0128,
  ConfigPath = 0x0129,
  ConsumedPath = 0x012A,
  ProducedPath = 0x012B,
  Segment = 0x0315,
};

/// One way of a connection, as the scanner asks for it.
struct Direction {
  std::uint32_t interval_us = 0;
  std::uint16_t parameters = 0;

  std::size_t size() const { return parameters & 0x01FF; }
  bool is_point_to_point() const { return (parameters & 0x6000) == 0x4000; }
};

struct OpenRequest {
  std::uint32_t produced_id = 0;
  Connections::Triad triad;
  std::uint8_t timeout_power = 0;  ///< The time-out is 4 x 2^power intervals.
  Direction consumed, produced;
  std::uint8_t transport = 0;
  std::optional<Path> path;

  /// The path ends with the assembly that the adapter consumes and the one that it produces.
  std::uint32_t consumed_assembly() const { return path->instances.end()[-2]; }
};

Connections::Triad read_triad(Reader& fields) { return {fields.u16(), fields.u16(), fields.u32()}; }

Writer& write_triad(Writer& writer, const Connections::Triad& triad) {
  return writer.u16(triad.serial).u16(triad.vendor).u32(triad.scanner_serial);
}

/// The answer to a close, and to whatever is refused.
Reply triad_reply(const Connections::Triad& triad, std::optional<Refusal> refusal = std::nullopt) {
  Writer data;
  Reply reply{.data = write_triad(data, triad).u16(0).bytes()};
  if (refusal) {
    reply.status = Status::ConnectionFailure;
    reply.extended_status = static_cast<std::uint16_t>(*refusal);
  }
  return reply;
}

std::optional<OpenRequest> parse_open_request(ByteView bytes) {
  Reader fields(bytes);
  OpenRequest request;
  fields.skip(2 + 4);  // The request's own time-out, and an identifier that is ours to choose.
  request.produced_id = fields.u32();
  request.triad = read_triad(fields);
  request.timeout_power = fields.u8();
  fields.skip(3);
  request.consumed = {fields.u32(), fields.u16()};
  request.produced = {fields.u32(), fields.u16()};
  request.transport = fields.u8();
  request.path = parse_path(fields.take(2U * fields.u8()));
  return fields.ok() ? std::optional(request) : std::nullopt;
}

std::optional<Refusal> check_key(const ElectronicKey& key) {
  const auto differs = [](int wanted, int own) { return wanted != 0 && wanted != own; };
  if (differs(key.vendor, identity::kVendor) || differs(key.product_code, identity::kProductCode))
    return Refusal::Product;
  if (differs(key.device_type, identity::kDeviceType)) return Refusal::DeviceType;
  const bool wrong_minor = key.accepts_compatible ? key.minor_revision > identity::kMinorRevision
                                                  : differs(key.minor_revision, identity::kMinorRevision);
  if (differs(key.major_revision, identity::kMajorRevision) || wrong_minor) return Refusal::Revision;
  return std::nullopt;
}

std::optional<Refusal> check_path(const std::optional<Path>& path) {
  if (!path || path->class_id != ClassId::Assembly) return Refusal::Segment;
  const std::vector<std::uint32_t>& instances = path->instances;
  if (instances.size() != 2 && instances.size() != 3) return Refusal::Segment;
  if (instances.size() == 3 && instances.front() != kConfigAssembly) return Refusal::ConfigPath;
  const std::uint32_t consumed = instances.end()[-2];
  if (consumed != kOutputAssembly && consumed != kInputOnlyHeartbeat && consumed != kListenOnlyHeartbeat) {
    return Refusal::ConsumedPath;
  }
  if (instances.back() != kInputAssembly) return Refusal::ProducedPath;
  if (!path->data.empty() && path->data.size() != kAssemblySize) return Refusal::ConfigSize;
  return check_key(path->key);
}

/// Scanners differ in how much of the headers they send with a heartbeat.
bool has_consumed_size(const OpenRequest& request) {
  constexpr std::size_t kHeaders = kSequenceCountSize + kRunIdleHeaderSize;
  const std::size_t size = request.consumed.size();
  if (request.consumed_assembly() == kOutputAssembly) return size == kHeaders + kAssemblySize;
  return size == 0 || size == kSequenceCountSize || size == kHeaders;
}

/// What is wrong with a request whatever else is open.
std::optional<Refusal> check_request(const OpenRequest& request) {
  if ((request.transport & ~kServerBit) != kCyclicClass1) return Refusal::Transport;
  if (const std::optional<Refusal> refusal = check_path(request.path)) return refusal;
  if (!request.consumed.is_point_to_point()) return Refusal::ConsumedType;
  if (!request.produced.is_point_to_point()) return Refusal::ProducedType;
  if (!has_consumed_size(request)) return Refusal::ConsumedSize;
  if (request.produced.size() != kSequenceCountSize + kAssemblySize) return Refusal::ProducedSize;
  if (request.consumed.interval_us == 0 || request.produced.interval_us == 0 ||
      request.timeout_power > kLargestTimeoutPower) {
    return Refusal::Interval;
  }
  return std::nullopt;
}

std::uint64_t in_whole_passes(std::uint64_t interval_us) {
  return std::min((interval_us + kPassUs - 1) / kPassUs, UINT32_MAX / kPassUs) * kPassUs;
}

}  // namespace

Reply Connections::forward_open(ByteView bytes, Endpoint scanner, std::uint64_t now_us) {
  const std::optional<OpenRequest> request = parse_open_request(bytes);
  if (!request) return {Status::NotEnoughData};
  const Triad& triad = request->triad;
  if (const std::optional<Refusal> refusal = check_request(*request)) return triad_reply(triad, refusal);
  const std::uint32_t assembly = request->consumed_assembly();
  if (std::ranges::count(open_, triad, &Connection::triad) > 0) return triad_reply(triad, Refusal::Duplicate);
  if (assembly == kOutputAssembly && has_owner()) return triad_reply(triad, Refusal::Owned);
  if (assembly == kListenOnlyHeartbeat && !has_producer()) return triad_reply(triad, Refusal::NobodyToListenTo);
  if (open_.size() == kMaxConnections) return triad_reply(triad, Refusal::TooMany);

  if (!request->path->data.empty()) assemblies_.receive(kConfigAssembly, request->path->data);
  const std::uint64_t consumed_interval_us = in_whole_passes(request->consumed.interval_us);
  const std::uint64_t timeout_us = consumed_interval_us * (4U << request->timeout_power);
  open_.push_back({.triad = triad,
                   .scanner = scanner,
                   .consumed_assembly = assembly,
                   .consumed_size = request->consumed.size(),
                   .consumed_id = next_id_++,
                   .produced_id = request->produced_id,
                   .interval_us = in_whole_passes(request->produced.interval_us),
                   .timeout_us = timeout_us,
                   .due_us = now_us,
                   .deadline_us = now_us + std::max(timeout_us, kFirstPacketUs)});

  const Connection& opened = open_.back();
  Writer data;
  write_triad(data.u32(opened.consumed_id).u32(opened.produced_id), triad);
  return {.data = data.u32(consumed_interval_us).u32(opened.interval_us).u16(0).bytes()};
}

Reply Connections::forward_close(ByteView request, Ipv4Address scanner) {
  Reader fields(request);
  fields.skip(2);
  const Triad triad = read_triad(fields);
  if (!fields.ok()) return {Status::NotEnoughData};
  const auto connection = std::ranges::find(open_, triad, &Connection::triad);
  if (connection == open_.end()) return triad_reply(triad, Refusal::NotFound);
  if (connection->scanner.address != scanner) return {Status::PrivilegeViolation};
  open_.erase(connection);
  close_orphaned_listeners();
  return triad_reply(triad);
}

void Connections::consume(const Datagram& datagram, std::uint64_t now_us) {
  const std::vector<Item> items = parse_items(datagram.bytes);
  if (items.size() != 2 || items[0].type != ItemType::SequencedAddress || items[1].type != ItemType::ConnectedData)
    return;
  Reader address(items[0].data);
  const auto connection = std::ranges::find(open_, address.u32(), &Connection::consumed_id);
  const std::uint32_t sequence = address.u32();
  const ByteView data = items[1].data;
  if (!address.finished() || connection == open_.end() || connection->scanner.address != datagram.peer.address ||
      data.size() != connection->consumed_size) {
    return;
  }
  if (connection->consumed_sequence && static_cast<std::int32_t>(sequence - *connection->consumed_sequence) <= 0)
    return;

  connection->consumed_sequence = sequence;
  connection->deadline_us = now_us + connection->timeout_us;
  if (connection->consumed_assembly == kOutputAssembly) assemblies_.receive(kOutputAssembly, data.last(kAssemblySize));
}

std::vector<Datagram> Connections::produce(std::uint64_t now_us) {
  std::erase_if(open_, [&](const Connection& connection) { return now_us > connection.deadline_us; });
  close_orphaned_listeners();

  std::vector<Datagram> due;
  for (Connection& connection : open_) {
    if (now_us < connection.due_us) continue;
    connection.due_us = std::max(connection.due_us + connection.interval_us, now_us);
    const std::uint32_t sequence = ++connection.produced_sequence;
    Writer address, data;
    address.u32(connection.produced_id).u32(sequence);
    data.u16(sequence).append(assemblies_.data(kInputAssembly));
    due.push_back({connection.scanner, encode_items({{ItemType::SequencedAddress, address.bytes()},
                                                     {ItemType::ConnectedData, data.bytes()}})});
  }
  return due;
}

bool Connections::has_owner() const {
  return std::ranges::count(open_, kOutputAssembly, &Connection::consumed_assembly) > 0;
}

bool Connections::has_producer() const {
  return std::ranges::count(open_, kListenOnlyHeartbeat, &Connection::consumed_assembly) < std::ssize(open_);
}

void Connections::close_orphaned_listeners() {
  if (!has_producer()) close_all();
}

}  // namespace tesmar::eip
