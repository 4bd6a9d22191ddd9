/// What a handler of a remote function may look like, and the one place that connects handlers with payload bytes.
///
/// A handler takes nothing, the request, or the request and the `RpcExchange`. It returns
///
/// - the reply, or what converts to it, such as a `bool` for a result word;
/// - a `std::optional` of that, where nothing means the error response;
/// - `void` or an `RpcStatus`, where the reply has no content.
///
/// It never sees a request that is too short, and whatever it leaves out of its reply is sent as zeros.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "rpc/frame.h"
#include "rpc/function.h"

namespace tesmar {

/// Success, or the error response.
struct RpcStatus {
  bool ok = false;
};

/// One request and its response, for the few handlers that need more than the two records.
class RpcExchange {
 public:
  /// The request must have at least `min_request` bytes.
  RpcExchange(const Rpc_Buffer& request, Rpc_Buffer& response, std::size_t min_request, std::size_t reply_size,
              std::uint64_t client = 0)
      : request_(request), response_(response), min_request_(min_request), reply_size_(reply_size), client_(client) {
    std::fill_n(response_.area.begin(), reply_size_, std::byte{});
  }

  rpc_version client_version() const { return request_.header.version; }
  /// The connection that asks, one number for each that the process accepts: what a client sends over it in several
  /// requests belongs together.
  std::uint64_t client() const { return client_; }

  /// What the request carries behind its record.
  std::string_view tail() const { return {reinterpret_cast<const char*>(tail_.data()), tail_.size()}; }

  /// Adds data behind the reply's record, as far as a frame has room.
  void append(std::span<const std::byte> data) {
    data = data.first(std::min(data.size(), response_.area.size() - reply_size_));
    std::ranges::copy(data, response_.area.begin() + reply_size_);
    reply_size_ += data.size();
  }
  void append(std::string_view data) { append(std::as_bytes(std::span(data))); }

  /// Sends only the first `size` bytes of the reply.
  void shorten(std::size_t size) { reply_size_ = std::min(reply_size_, size); }
  std::size_t reply_size() const { return reply_size_; }

  /// False for the error response.
  template <class Function, class Handler>
  bool run(const Handler& handler) {
    typename Function::Request request{};
    tail_ = rpc_unpack(request_.payload(), min_request_, rpc_writable_bytes(request));
    if constexpr (std::is_void_v<decltype(invoke(handler, request))>) {
      invoke(handler, request);
      return true;
    } else {
      return answer<typename Function::Reply>(invoke(handler, request));
    }
  }

 private:
  template <class Handler, class Request>
  auto invoke(const Handler& handler, const Request& request) {
    if constexpr (std::is_invocable_v<Handler, Request>) {
      return handler(request);
    } else if constexpr (std::is_invocable_v<Handler, Request, RpcExchange&>) {
      return handler(request, *this);
    } else {
      return handler();
    }
  }

  template <class Reply>
  bool answer(const std::type_identity_t<Reply>& reply) {
    std::ranges::copy(rpc_bytes(reply), response_.area.begin());
    return true;
  }

  template <class Reply, class Value>
  bool answer(const std::optional<Value>& reply) {
    return reply && answer<Reply>(*reply);
  }

  template <class Reply>
  bool answer(RpcStatus status) {
    return status.ok;
  }

  const Rpc_Buffer& request_;
  Rpc_Buffer& response_;
  std::size_t min_request_;
  std::size_t reply_size_;
  std::uint64_t client_;
  std::span<const std::byte> tail_;
};

/// The reply for a value that a module may refuse.
template <class T>
rpc_checked<T> checked(const std::optional<T>& value) {
  return {value.has_value(), value.value_or(T{})};
}

}  // namespace tesmar
