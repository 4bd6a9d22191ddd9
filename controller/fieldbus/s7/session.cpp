#include "controller/fieldbus/s7/session.h"

#include <algorithm>
#include <utility>

#include "controller/fieldbus/s7/data_block.h"

namespace tesmar::s7 {
namespace {

// The transport layer, ISO 8073 class 0.

constexpr std::uint8_t kFrameVersion = 3;

enum class Unit : std::uint8_t { ConnectRequest = 0xE0, ConnectConfirm = 0xD0, Data = 0xF0 };
constexpr std::uint8_t kLastFragment = 0x80;
constexpr std::size_t kDataHeaderSize = 3;
constexpr std::uint16_t kOwnReference = 1;

/// The size of a unit is negotiated as a power of two.
constexpr std::uint8_t kUnitSizeParameter = 0xC0;
constexpr std::uint8_t kSmallestUnitPower = 7;
constexpr std::uint8_t kLargestUnitPower = 10;

Bytes make_frame(const BigEndianWriter& unit_header, ByteView payload = {}) {
  BigEndianWriter frame;
  frame.u8(kFrameVersion).u8(0).u16(kFrameHeaderSize + 1 + unit_header.size() + payload.size());
  return frame.u8(unit_header.size()).append(unit_header.bytes()).append(payload).bytes();
}

// The S7 layer.

constexpr std::uint8_t kProtocolId = 0x32;
constexpr std::size_t kLargestMessage = 960;
constexpr std::size_t kReplyHeaderSize = 12;

enum class MessageType : std::uint8_t { Job = 1, Acknowledge = 2, AcknowledgeWithData = 3 };
enum class Function : std::uint8_t { Read = 0x04, Write = 0x05, SetUp = 0xF0 };
enum class MessageError : std::uint16_t { None = 0, NotImplemented = 0x8104, TooLarge = 0x8500 };
enum class ItemResult : std::uint8_t { OutOfRange = 0x05, UnknownType = 0x06, WrongSize = 0x07, Success = 0xFF };
enum class DataType : std::uint8_t { None = 0, Bit = 3, Bytes = 4, Integers = 5, Reals = 7, Octets = 9 };

/// How an item begins that names a variable by area and address.
constexpr std::uint32_t kAnyPointer = 0x12'0A'10;
constexpr std::size_t kItemHeaderSize = 4;

struct Reply {
  BigEndianWriter parameters{};
  BigEndianWriter data{};
  MessageError error = MessageError::None;
};

Bytes encode(const Reply& reply, std::uint16_t reference) {
  BigEndianWriter message;
  message.u8(kProtocolId);
  message.u8(reply.error == MessageError::None ? MessageType::AcknowledgeWithData : MessageType::Acknowledge);
  message.u16(0).u16(reference).u16(reply.parameters.size()).u16(reply.data.size()).u16(reply.error);
  return message.append(reply.parameters.bytes()).append(reply.data.bytes()).bytes();
}

DataType data_type(WordLength length) {
  using enum WordLength;
  switch (length) {
    case Bit: return DataType::Bit;
    case Int:
    case DoubleInt: return DataType::Integers;
    case Real: return DataType::Reals;
    case Char:
    case Counter:
    case Timer: return DataType::Octets;
    default: return DataType::Bytes;
  }
}

/// The length in front of an item's data counts bits for these types, and bytes for the others.
std::size_t length_units_per_byte(DataType type) {
  return type == DataType::Bytes || type == DataType::Integers ? 8 : 1;
}

std::optional<std::vector<Variable>> parse_variables(BigEndianReader& parameters) {
  std::vector<Variable> variables(parameters.u8());
  for (Variable& variable : variables) {
    if (parameters.u24() != kAnyPointer) return std::nullopt;
    variable.length = WordLength{parameters.u8()};
    variable.amount = parameters.u16();
    variable.block = parameters.u16();
    variable.area = parameters.u8();
    const std::uint32_t address = parameters.u24();
    const bool counts_bits = variable.length > WordLength::Bit && variable.length <= WordLength::Real;
    variable.start = counts_bits ? address / 8 : address;
  }
  if (!parameters.finished() || variables.empty()) return std::nullopt;
  return variables;
}

Reply read_variables(std::span<const Variable> variables, std::size_t largest_message) {
  Reply reply;
  reply.parameters.u8(Function::Read).u8(variables.size());
  for (const Variable& variable : variables) {
    if (reply.data.size() % 2 != 0) reply.data.u8(0);
    const std::size_t size_so_far = kReplyHeaderSize + reply.parameters.size() + reply.data.size();
    if (size_so_far + kItemHeaderSize + variable.size() > largest_message) return {.error = MessageError::TooLarge};

    Bytes value(variable.size());
    const bool known = DataSizeByte(variable.length) != 0;
    if (known && read_variable(variable, value)) {
      const DataType type = data_type(variable.length);
      reply.data.u8(ItemResult::Success).u8(type).u16(value.size() * length_units_per_byte(type)).append(value);
    } else {
      reply.data.u8(known ? ItemResult::OutOfRange : ItemResult::UnknownType).u8(DataType::None).u16(0);
    }
  }
  return reply;
}

ItemResult write_item(const Variable& variable, ByteView value) {
  if (DataSizeByte(variable.length) == 0) return ItemResult::UnknownType;
  if (value.size() != variable.size()) return ItemResult::WrongSize;
  return write_variable(variable, value) ? ItemResult::Success : ItemResult::OutOfRange;
}

/// Writes nothing unless the data of every item is there.
std::optional<Reply> write_variables(std::span<const Variable> variables, BigEndianReader data) {
  std::vector<ByteView> values;
  while (values.size() < variables.size()) {
    if (!values.empty()) data.skip(values.back().size() % 2);
    data.skip(1);
    const std::size_t units_per_byte = length_units_per_byte(DataType{data.u8()});
    values.push_back(data.take((data.u16() + units_per_byte - 1) / units_per_byte));
  }
  if (!data.ok()) return std::nullopt;

  Reply reply;
  reply.parameters.u8(Function::Write).u8(variables.size());
  for (std::size_t i = 0; i < variables.size(); ++i) reply.data.u8(write_item(variables[i], values[i]));
  return reply;
}

/// Agrees to the client's numbers of parallel jobs, since they are answered in turn anyway.
std::optional<Reply> set_up(BigEndianReader parameters, std::size_t& largest_message) {
  parameters.skip(1);
  const ByteView parallel_jobs = parameters.take(4);
  largest_message = std::min<std::size_t>(largest_message, parameters.u16());
  if (!parameters.finished()) return std::nullopt;
  Reply reply;
  reply.parameters.u8(Function::SetUp).u8(0).append(parallel_jobs).u16(largest_message);
  return reply;
}

std::optional<Reply> run_job(BigEndianReader parameters, BigEndianReader data, std::size_t& largest_message) {
  const Function function{parameters.u8()};
  if (function == Function::SetUp) return set_up(parameters, largest_message);
  if (function != Function::Read && function != Function::Write) return Reply{.error = MessageError::NotImplemented};
  const std::optional<std::vector<Variable>> variables = parse_variables(parameters);
  if (!variables) return std::nullopt;
  return function == Function::Read ? read_variables(*variables, largest_message) : write_variables(*variables, data);
}

}  // namespace

std::optional<std::size_t> frame_size(ByteView header) {
  BigEndianReader fields(header);
  const bool known = fields.u8() == kFrameVersion;
  fields.skip(1);
  const std::size_t size = fields.u16();
  const bool possible = size >= kFrameHeaderSize && size <= kFrameHeaderSize + (1U << kLargestUnitPower);
  return known && possible ? std::optional(size) : std::nullopt;
}

std::optional<Bytes> Session::answer(ByteView frame) {
  BigEndianReader unit(frame.subspan(kFrameHeaderSize));
  BigEndianReader header(unit.take(unit.u8()));
  const Unit kind{header.u8()};
  if (!connected_) return kind == Unit::ConnectRequest ? accept_connection(header) : std::nullopt;

  const bool last = (header.u8() & kLastFragment) != 0;
  if (kind != Unit::Data || !header.finished() || fragments_.size() + unit.rest().size() > kLargestMessage) {
    return std::nullopt;
  }
  fragments_.insert(fragments_.end(), unit.rest().begin(), unit.rest().end());
  if (!last) return Bytes{};

  const std::optional<Bytes> reply = answer_message(std::exchange(fragments_, {}));
  if (!reply) return std::nullopt;
  return make_frame(BigEndianWriter().u8(Unit::Data).u8(kLastFragment), *reply);
}

/// Rack and slot are in the parameters, which go back as they came: the server answers to any.
std::optional<Bytes> Session::accept_connection(BigEndianReader request) {
  request.skip(2);
  BigEndianWriter confirm;
  confirm.u8(Unit::ConnectConfirm).u16(request.u16()).u16(kOwnReference).u8(0);
  request.skip(1);

  std::uint8_t unit_power = kLargestUnitPower;
  while (!request.rest().empty()) {
    const std::uint8_t code = request.u8();
    ByteView value = request.take(request.u8());
    if (code == kUnitSizeParameter && value.size() == 1) {
      unit_power = std::clamp(value[0], kSmallestUnitPower, kLargestUnitPower);
      value = {&unit_power, 1};
    }
    confirm.u8(code).u8(value.size()).append(value);
  }
  if (!request.ok()) return std::nullopt;
  connected_ = true;
  largest_message_ = std::min<std::size_t>(kLargestMessage, (1U << unit_power) - kDataHeaderSize);
  return make_frame(confirm);
}

std::optional<Bytes> Session::answer_message(ByteView message) {
  BigEndianReader fields(message);
  const bool is_s7 = fields.u8() == kProtocolId;
  const MessageType type{fields.u8()};
  fields.skip(2);
  const std::uint16_t reference = fields.u16();
  const std::size_t parameter_size = fields.u16();
  const std::size_t data_size = fields.u16();
  const BigEndianReader parameters(fields.take(parameter_size));
  const BigEndianReader data(fields.take(data_size));
  if (!is_s7 || !fields.finished()) return std::nullopt;

  const std::optional<Reply> reply = type == MessageType::Job ? run_job(parameters, data, largest_message_)
                                                              : Reply{.error = MessageError::NotImplemented};
  return reply ? std::optional(encode(*reply, reference)) : std::nullopt;
}

}  // namespace tesmar::s7
