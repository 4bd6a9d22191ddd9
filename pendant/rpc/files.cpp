#include "pendant/rpc/files.h"

#include <algorithm>

#include "pendant/rpc/client.h"

namespace {

bool fits(std::string_view name) { return name.size() <= rpc_sys_file_name::kMaxLength; }

struct Chunk {
  std::string data;
  bool last = false;
};

std::optional<Chunk> fetchChunk(Client* client, rpc_sys_folder_enum folder, std::string_view name, std::size_t offset) {
  const rpc_sys_file_head request{folder, static_cast<std::int32_t>(offset), name};
  rpc_sys_upload_chunk reply;
  Chunk chunk;
  if (!fits(name) || !rpc_call(client, kRpcSysUploadFile, request, reply, {.reply = &chunk.data})) return std::nullopt;
  if (reply.length > chunk.data.size()) return std::nullopt;
  chunk.data.resize(reply.length);
  chunk.last = reply.last == 1;
  return chunk;
}

template <class Function>
bool fetchNames(Client* client, const Function& function, const typename Function::Request& request,
                std::vector<std::string>& names) {
  constexpr std::size_t kSlot = sizeof(rpc_sys_file_name);
  rpc_word count;
  std::string slots;
  if (!rpc_call(client, function, request, count, {.reply = &slots})) return false;
  const std::size_t announced = std::max(count.value, 0);
  names.resize(std::min({announced, kRpcMaxListedNames, slots.size() / kSlot}));
  for (std::size_t i = 0; i < names.size(); ++i) {
    names[i] = rpc_sys_file_name(std::string_view(slots).substr(i * kSlot, kSlot)).view();
  }
  return true;
}

}  // namespace

bool rpc_sys_download_file(Client* client, rpc_sys_folder_enum folder, std::string_view name, std::string_view data) {
  if (!fits(name)) return false;
  const RpcLock lock;
  rpc_sys_download_chunk request{.folder = folder, .first = 1, .name = name};
  do {
    const std::string_view chunk = data.substr(0, kRpcFileChunk);
    data.remove_prefix(chunk.size());
    request.last = data.empty();
    request.length = static_cast<std::uint32_t>(chunk.size());
    rpc_result written = 0;
    if (!rpc_call(client, kRpcSysDownloadFile, request, written, {.request = chunk}) || written == 0) return false;
    request.first = 0;
  } while (!data.empty());
  return true;
}

bool rpc_sys_upload_file(Client* client, rpc_sys_folder_enum folder, std::string_view name, std::size_t maxSize,
                         std::string& data) {
  const RpcLock lock;
  data.clear();
  while (const auto chunk = fetchChunk(client, folder, name, data.size())) {
    if (chunk->data.size() > maxSize - data.size()) return false;
    data += chunk->data;
    if (chunk->last) return true;
    if (chunk->data.empty()) return false;  // Asking again would get the same answer for ever.
  }
  return false;
}

bool rpc_sys_upload_file_data(Client* client, rpc_sys_folder_enum folder, std::string_view name, std::uint32_t offset,
                              std::span<char> destination, std::size_t& copied) {
  const auto chunk = fetchChunk(client, folder, name, offset);
  if (chunk) copied = chunk->data.copy(destination.data(), destination.size());
  return chunk.has_value();
}

bool rpc_sys_remove_file(Client* client, rpc_sys_folder_enum folder, std::string_view name) {
  return fits(name) && rpc_call(client, kRpcSysRemoveFile, {.folder = folder, .name = name});
}

bool rpc_sys_get_file_size(Client* client, rpc_sys_folder_enum folder, std::string_view name, std::uint32_t& size) {
  return fits(name) && rpc_fetch(client, kRpcSysGetFileSize, {.folder = folder, .name = name}, size);
}

RpcResult rpc_sys_compress_file(Client* client, rpc_sys_folder_enum folder, std::string_view name) {
  return fits(name) ? rpc_verdict(client, kRpcSysCompressFile, {.folder = folder, .name = name}) : RpcResult{};
}

bool rpc_sys_get_file_list(Client* client, rpc_sys_folder_enum folder, std::vector<std::string>& names) {
  return fetchNames(client, kRpcSysGetFileList, {folder}, names);
}

bool rpc_sys_get_folder_list(Client* client, std::string_view path, std::vector<std::string>& names) {
  return fits(path) && fetchNames(client, kRpcSysGetFolderList, path, names);
}
