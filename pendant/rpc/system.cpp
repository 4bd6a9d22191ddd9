#include "pendant/rpc/system.h"

#include <cstring>

namespace {

template <class Function>
bool getNamedText(Client* client, const Function& function, const rpc_sys_name& name, std::string& value) {
  typename Function::Reply text;
  const bool exchanged = rpc_call(client, function, name, text);
  value = text.view();
  return exchanged;
}

}  // namespace

bool rpc_sys_system_call(Client* client, std::string_view command, int& status) {
  if (command.size() > rpc_sys_command::kMaxLength) return false;
  const RpcResult result = rpc_verdict(client, kRpcSysSystemCall, command);
  status = static_cast<int>(result.value);
  return result.exchanged;
}

bool rpc_sys_get_log(Client* client, std::uint32_t& number, std::optional<rpc_sys_log_info>& record) {
  rpc_sys_log_reply reply;
  std::string tail;
  if (!rpc_call(client, kRpcSysGetLog, {number}, reply, {.reply = &tail})) return false;
  if (reply.found == 0) {
    record.reset();
    return true;
  }
  if (tail.size() < sizeof(rpc_sys_log_info)) return false;
  std::memcpy(&record.emplace(), tail.data(), sizeof(rpc_sys_log_info));
  number = reply.number;
  return true;
}

bool rpc_sys_get_string(Client* client, rpc_param_category_enum category, std::string_view key, std::string& value) {
  return getNamedText(client, kRpcSysGetString, {category, key}, value);
}

bool rpc_sys_get_text(Client* client, rpc_param_category_enum category, std::string_view key, std::string& value) {
  return getNamedText(client, kRpcSysGetText, {category, key}, value);
}
