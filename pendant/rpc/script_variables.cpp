#include "pendant/rpc/script_variables.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxText = rpc_se_string::kMaxLength;

bool getString(Client* client, decltype(kRpcSeDataGetGs)& function, int index, std::string& text) {
  rpc_none reply;
  std::string received;
  if (!rpc_call(client, function, index, reply, {.reply = &received}) || received.size() > kMaxText) return false;
  text = std::move(received);
  return true;
}

RpcResult setString(Client* client, decltype(kRpcSeDataSetGs)& function, int index, std::string_view text) {
  rpc_result result = 0;
  if (text.size() > kMaxText || !rpc_call(client, function, {index}, result, {.request = text})) return {};
  return rpc_result_of(result);
}

/// Empty when the text would not lie within `texts`.
std::string_view textAt(std::string_view texts, std::uint32_t offset, std::uint32_t length) {
  if (length > kMaxText || offset > texts.size() || length > texts.size() - offset) return {};
  return texts.substr(offset, length);
}

RpcResult getStrings(Client* client, decltype(kRpcSeDataGetMultiGs)& function, int first, int count,
                     RpcStringBlock& texts) {
  rpc_se_string_block block;
  std::string received;
  if (!rpc_call(client, function, {first, count}, block, {.reply = &received})) return {};
  if (block.result != 1) return rpc_result_of(0);
  for (int i = 0; i < std::min<int>(count, texts.size()); ++i) {
    texts[i] = textAt(received, block.offsets[i], block.lengths[i]);
  }
  return rpc_result_of(1);
}

template <class Frame>
bool getFrames(Client* client, decltype(kRpcSeDataGetAllGtool)& function, rpc_se_frames<Frame>& frames) {
  rpc_se_frame_table table;
  if (!rpc_call(client, function, {}, table)) return false;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    frames[i] = {table.poses[i], table.first_words[i], table.second_words[i]};
  }
  return true;
}

}  // namespace

RpcResult rpc_se_data_get_multi_gs(Client* client, int first, int count, RpcStringBlock& texts) {
  return getStrings(client, kRpcSeDataGetMultiGs, first, count, texts);
}

RpcResult rpc_se_data_get_multi_ls(Client* client, int first, int count, RpcStringBlock& texts) {
  return getStrings(client, kRpcSeDataGetMultiLs, first, count, texts);
}

bool rpc_se_data_get_gs(Client* client, int index, std::string& text) {
  return getString(client, kRpcSeDataGetGs, index, text);
}

bool rpc_se_data_get_ls(Client* client, int index, std::string& text) {
  return getString(client, kRpcSeDataGetLs, index, text);
}

RpcResult rpc_se_data_set_gs(Client* client, int index, std::string_view text) {
  return setString(client, kRpcSeDataSetGs, index, text);
}

RpcResult rpc_se_data_set_ls(Client* client, int index, std::string_view text) {
  return setString(client, kRpcSeDataSetLs, index, text);
}

bool rpc_se_data_get_all_gtool(Client* client, rpc_se_frames<rpc_se_tool>& tools) {
  return getFrames(client, kRpcSeDataGetAllGtool, tools);
}

bool rpc_se_data_get_all_guser(Client* client, rpc_se_frames<rpc_se_user>& users) {
  return getFrames(client, kRpcSeDataGetAllGuser, users);
}
