// The one way in which a table of the model is changed.
#pragma once

#include <span>
#include <string_view>

#include "pendant/model/types.h"
#include "pendant/rpc/call.h"

/// Sends entry `n` with `send(rpc, n, value)` and stores it in `cache` once the controller has agreed. An index outside
/// the table is refused without a call.
template <typename Table, typename Value, typename Send>
bool writeThrough(Client* rpc, Send send, Table& cache, int n, const Value& value) {
  if (!hasIndex(cache, n) || !send(rpc, n, value)) return false;
  cache[n] = value;
  return true;
}

/// `writeThrough` for a memo: `send(rpc, n, std::string_view)`.
template <typename Send>
bool writeMemo(Client* rpc, Send send, std::span<rpc_memo> cache, int n, const QString& text) {
  const auto sendText = [&send](Client* client, int index, const rpc_memo& memo) {
    return send(client, index, memo.view());
  };
  return writeThrough(rpc, sendText, cache, n, toField<rpc_memo>(text));
}
