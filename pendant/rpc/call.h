/// What the stubs of all families are made of. A stub returns one of two things:
///
/// - `bool`: whether the exchange succeeded. It fails for a null or dead client, the controller's error response and a
///   response that is too short.
/// - `RpcResult`, where the controller also gives a verdict that the pendant reads.
///
/// Out-parameters stay as they were when the exchange fails. Texts that are too long are cut unless the stub says
/// otherwise. Any thread may call; the RPC mutex is taken here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "rpc/function.h"

class Client;

struct RpcResult {
  bool exchanged = false;
  std::int64_t value = 0;  ///< The controller's result word or move id; 0 without an exchange.

  /// The controller answered and did what was asked.
  explicit operator bool() const { return value > 0; }
};

/// The data of varying length that a few functions carry behind their records.
struct RpcTails {
  std::string_view request{};
  std::string* reply = nullptr;
};

/// The untyped exchange behind `rpc_call`.
bool rpc_exchange(Client* client, std::int32_t functionId, std::span<const std::byte> request,
                  std::span<std::byte> reply, std::size_t minReply, RpcTails tails);

template <class Function>
bool rpc_call(Client* client, const Function& function, const typename Function::Request& request,
              typename Function::Reply& reply, RpcTails tails = {}) {
  return rpc_exchange(client, function.id, rpc_bytes(request), rpc_writable_bytes(reply), function.min_reply, tails);
}

/// A call whose reply is of no interest.
template <class Function>
bool rpc_call(Client* client, const Function& function, const typename Function::Request& request = {}) {
  typename Function::Reply reply{};
  return rpc_call(client, function, request, reply);
}

/// A call whose reply wraps one `value`.
template <class Function, class Value>
bool rpc_fetch(Client* client, const Function& function, const typename Function::Request& request, Value& value) {
  typename Function::Reply reply;
  if (!rpc_call(client, function, request, reply)) return false;
  value = static_cast<Value>(reply.value);
  return true;
}

/// Only the lower half of a result word counts.
inline RpcResult rpc_result_of(rpc_result word) { return {true, static_cast<std::int32_t>(word)}; }

/// A call whose reply is a verdict.
template <class Function>
RpcResult rpc_verdict(Client* client, const Function& function, const typename Function::Request& request = {}) {
  rpc_result result = 0;
  return rpc_call(client, function, request, result) ? rpc_result_of(result) : RpcResult{};
}

/// A call whose reply is a verdict and a `value`, which is handed out whatever the verdict.
template <class Function, class Value>
RpcResult rpc_verdict(Client* client, const Function& function, const typename Function::Request& request,
                      Value& value) {
  typename Function::Reply reply;
  if (!rpc_call(client, function, request, reply)) return {};
  value = reply.value;
  return rpc_result_of(reply.result);
}

/// The same for a `value` that is handed out only when the verdict is 1. Any other verdict reads as 0.
template <class Function, class Value>
RpcResult rpc_solve(Client* client, const Function& function, const typename Function::Request& request, Value& value) {
  typename Function::Reply reply;
  if (!rpc_call(client, function, request, reply)) return {};
  if (reply.result == 1) value = reply.value;
  return {true, reply.result == 1};
}

/// A call that starts a motion. The result is the whole 64-bit move id.
template <class Function>
RpcResult rpc_move(Client* client, const Function& function, const typename Function::Request& request) {
  RpcResult result;
  result.exchanged = rpc_call(client, function, request, result.value);
  return result;
}
