/// How a remote function is declared, and the small records that every family uses.
///
/// A function is declared once, with its id and the types of its request and its reply. The controller's `RegFunc` and
/// the pendant's `rpc_call` both take that declaration, so neither side can use a wrong record.
///
/// A record spells out all its padding (the build checks this with -Wpadded). It therefore has the same bytes on amd64,
/// i386 and ARM, and none of them is ever left uninitialised.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

/// An empty payload.
struct rpc_none {};

/// Bytes that a record takes on the wire.
template <class Record>
inline constexpr std::size_t rpc_size = std::is_empty_v<Record> ? 0 : sizeof(Record);

template <class RequestRecord, class ReplyRecord>
struct RpcFunction {
  static_assert(std::is_trivially_copyable_v<RequestRecord> && std::is_trivially_copyable_v<ReplyRecord>);
  using Request = RequestRecord;
  using Reply = ReplyRecord;

  std::int32_t id;
  /// The shortest payloads that the receiver accepts. Where one is less than its record, the fields beyond it are
  /// optional: they count as 0 unless the whole record arrives.
  std::uint32_t min_request = rpc_size<Request>;
  std::uint32_t min_reply = rpc_size<Reply>;
};

template <class Record>
std::span<const std::byte> rpc_bytes(const Record& record) {
  return {reinterpret_cast<const std::byte*>(&record), rpc_size<Record>};
}

template <class Record>
std::span<std::byte> rpc_writable_bytes(Record& record) {
  return {reinterpret_cast<std::byte*>(&record), rpc_size<Record>};
}

/// Fills `record` from a payload of at least `minimum` bytes and returns the tail: what follows the record.
std::span<const std::byte> rpc_unpack(std::span<const std::byte> payload, std::size_t minimum,
                                      std::span<std::byte> record);

/// A UTF-8 text in a field of N bytes. A received text may fill its field and lack the NUL, so read it with `view()`.
template <std::size_t N>
struct rpc_text {
  static constexpr std::size_t kMaxLength = N - 1;

  std::array<char, N> bytes{};

  constexpr rpc_text() = default;

  /// Cuts a longer text after the last whole character that fits into `max_length` (at most N) bytes.
  constexpr rpc_text(std::string_view text, std::size_t max_length = kMaxLength) {
    std::size_t length = std::min({text.size(), max_length, N});
    while (length > 0 && length < text.size() && (text[length] & 0xC0) == 0x80) --length;
    std::copy_n(text.begin(), length, bytes.begin());
  }

  /// For fields that are stored whole: the text may take the place of the NUL.
  static constexpr rpc_text whole(std::string_view text) { return {text, N}; }

  constexpr std::string_view view() const { return {bytes.begin(), std::find(bytes.begin(), bytes.end(), '\0')}; }

  constexpr bool operator==(const rpc_text& other) const { return view() == other.view(); }
};

/// The comment of a program, a variable or a signal.
using rpc_memo = rpc_text<48>;

/// N bytes that have to travel but mean nothing. Sent as zeros.
template <std::size_t N>
using rpc_unused = std::array<std::uint8_t, N>;

/// A lone 32-bit value: an index, a count or a mode.
template <class T = std::int32_t>
struct rpc_padded {
  T value{};
  rpc_unused<4> reserved{};
};
using rpc_word = rpc_padded<>;

/// The controller's verdict, 1 for done and 0 for refused unless the function says otherwise.
using rpc_result = std::int64_t;

/// A verdict and the data that it vouches for.
template <class T>
struct rpc_checked {
  rpc_result result{};
  T value{};
};

/// The same, with the verdict behind the data.
template <class T>
struct rpc_checked_after {
  T value{};
  rpc_result result{};
};

/// Writes entry `index` (0-based) of a table.
template <class T>
struct rpc_indexed {
  std::int32_t index{};
  rpc_unused<4> reserved{};
  T value{};
};

struct rpc_indexed_int {
  std::int32_t index{};
  std::int32_t value{};
};

struct rpc_indexed_byte {
  std::int32_t index{};
  std::uint8_t value{};
  rpc_unused<3> reserved{};
};
