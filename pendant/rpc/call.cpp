#include "pendant/rpc/call.h"

#include "pendant/rpc/client.h"

bool rpc_exchange(Client* client, std::int32_t functionId, std::span<const std::byte> request,
                  std::span<std::byte> reply, std::size_t minReply, RpcTails tails) {
  const RpcLock lock;
  if (client == nullptr || !client->Request(functionId, request, std::as_bytes(std::span(tails.request)))) return false;
  if (client->response().size() < minReply) return false;
  const std::span<const std::byte> tail = rpc_unpack(client->response(), minReply, reply);
  if (tails.reply != nullptr) tails.reply->assign(reinterpret_cast<const char*>(tail.data()), tail.size());
  return true;
}
