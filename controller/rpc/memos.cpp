// The application family: memos of global variables, signals and interference zones.
#include "rpc/memos.h"

#include "controller/core/memos.h"
#include "controller/rpc/families.h"

namespace tesmar {
namespace {

template <class Table>
Table read_table(MemoTable table, std::size_t first = 0) {
  const std::vector<Memo> memos = Arc_MemoGet(table);
  Table reply;
  for (std::size_t i = 0; i < reply.size() && first + i < memos.size(); ++i) reply[i].bytes = memos[first + i];
  return reply;
}

/// Clients up to version 1.4 have no room for 1000 numeric variables' memos, and get only the first bytes.
void shorten_for_old_client(MemoTable table, RpcExchange& exchange) {
  constexpr std::size_t kOldReplySize = 4;
  const rpc_version version = exchange.client_version();
  const bool numeric = table == MemoTable::GB || table == MemoTable::GI || table == MemoTable::GD;
  if (numeric && version.major <= 1 && version.minor <= 4) exchange.shorten(kOldReplySize);
}

template <std::size_t Entries>
auto reader(const RpcMemoTable<Entries>&, MemoTable table) {
  return [table](const rpc_unused<1>&, RpcExchange& exchange) {
    shorten_for_old_client(table, exchange);
    return read_table<std::array<rpc_memo, Entries>>(table);
  };
}

template <std::size_t Half>
auto reader(const RpcMemoTable<Half, rpc_word>&, MemoTable table) {
  return [table](const rpc_word& half) { return read_table<std::array<rpc_memo, Half>>(table, half.value ? Half : 0); };
}

void serve_table(rpc_sock_server& server, const auto& functions, MemoTable table) {
  server.RegFunc(functions.get, reader(functions, table));
  server.RegFunc(functions.set, [table](const rpc_indexed<rpc_memo>& memo) {
    return Arc_MemoSet(table, memo.index, memo.value.view());
  });
}

}  // namespace

void rpc_app_memos_setup(rpc_sock_server& server) {
  serve_table(server, kRpcMemoGb, MemoTable::GB);
  serve_table(server, kRpcMemoGi, MemoTable::GI);
  serve_table(server, kRpcMemoGd, MemoTable::GD);
  serve_table(server, kRpcMemoGp, MemoTable::GP);
  serve_table(server, kRpcMemoGs, MemoTable::GS);
  serve_table(server, kRpcMemoGtool, MemoTable::GTool);
  serve_table(server, kRpcMemoGuser, MemoTable::GUser);
  serve_table(server, kRpcMemoGload, MemoTable::GLoad);
  serve_table(server, kRpcMemoGclock, MemoTable::GClock);
  serve_table(server, kRpcMemoDi, MemoTable::DI);
  serve_table(server, kRpcMemoDo, MemoTable::DO);
  serve_table(server, kRpcMemoAi, MemoTable::AI);
  serve_table(server, kRpcMemoAo, MemoTable::AO);
  serve_table(server, kRpcMemoEncoder, MemoTable::Encoder);
  serve_table(server, kRpcMemoInterference, MemoTable::Interference);
}

}  // namespace tesmar
