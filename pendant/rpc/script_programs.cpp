#include "pendant/rpc/script_programs.h"

#include <algorithm>

bool rpc_se_file_get_file_list(Client* client, std::vector<std::string>& names) {
  rpc_se_file_list list;
  if (!rpc_call(client, kRpcSeFileGetFileList, {}, list)) return false;
  names.resize(std::clamp<int>(list.count, 0, list.names.size()));
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = list.names[i].view();
  return true;
}
