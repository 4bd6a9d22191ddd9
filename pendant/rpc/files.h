/// Calls that move and maintain the controller's files. "Download" is to the controller and "upload" is from it.
/// A name of more than 79 bytes is refused. See call.h for what the calls return.
#pragma once

#include <vector>

#include "pendant/rpc/call.h"
#include "rpc/files.h"

/// Writes a whole file, which appears under its name only when it is complete. True when every chunk was accepted.
bool rpc_sys_download_file(Client* client, rpc_sys_folder_enum folder, std::string_view name, std::string_view data);

/// Reads a whole file of at most `maxSize` bytes. A missing file reads as empty. After a failure `data` holds what had
/// arrived.
bool rpc_sys_upload_file(Client* client, rpc_sys_folder_enum folder, std::string_view name, std::size_t maxSize,
                         std::string& data);

/// Reads one chunk from `offset` into `destination`. `copied` is at most `kRpcFileChunk`, and less at the end of the
/// file.
bool rpc_sys_upload_file_data(Client* client, rpc_sys_folder_enum folder, std::string_view name, std::uint32_t offset,
                              std::span<char> destination, std::size_t& copied);

bool rpc_sys_remove_file(Client* client, rpc_sys_folder_enum folder, std::string_view name);
/// The size of a missing file is 0.
bool rpc_sys_get_file_size(Client* client, rpc_sys_folder_enum folder, std::string_view name, std::uint32_t& size);
/// Writes `name`.lzo beside the file.
RpcResult rpc_sys_compress_file(Client* client, rpc_sys_folder_enum folder, std::string_view name);

/// At most 200 names, in no particular order. `path` is relative to `rpc_sys_folder_enum::Cell`.
bool rpc_sys_get_file_list(Client* client, rpc_sys_folder_enum folder, std::vector<std::string>& names);
bool rpc_sys_get_folder_list(Client* client, std::string_view path, std::vector<std::string>& names);

// The safety copy of config, prog and plc that the controller keeps for itself, and the emptying of these folders.
inline bool rpc_sys_backup_all_files(Client* client) { return rpc_call(client, kRpcSysBackupAllFiles); }
inline bool rpc_sys_restore_all_files(Client* client) { return rpc_call(client, kRpcSysRestoreAllFiles); }
inline bool rpc_sys_clear_config_folder(Client* client) { return rpc_call(client, kRpcSysClearConfigFolder); }
inline bool rpc_sys_clear_prog_folder(Client* client) { return rpc_call(client, kRpcSysClearProgFolder); }
inline bool rpc_sys_clear_plc_folder(Client* client) { return rpc_call(client, kRpcSysClearPlcFolder); }
