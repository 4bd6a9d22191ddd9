/// The file functions of the system family. "Download" is to the controller and "upload" is from it.
#pragma once

#include "rpc/function.h"

enum class rpc_sys_folder_enum : std::int32_t {
  Config = 0,
  Prog = 1,
  Temp = 2,
  Local = 3,
  Plc = 4,
  Cell = 5,  ///< The folder that holds the others.
  Bin = 255,
  Root = 14113,  ///< "/"
};

inline constexpr std::size_t kRpcFileChunk = 10240;
inline constexpr std::size_t kRpcMaxListedNames = 200;

using rpc_sys_file_name = rpc_text<80>;

struct rpc_sys_file_head {
  rpc_sys_folder_enum folder{};
  std::int32_t offset{};  ///< Uploads only.
  rpc_sys_file_name name{};
};
static_assert(sizeof(rpc_sys_file_head) == 88);

/// The `length` bytes of data follow as the tail.
struct rpc_sys_download_chunk {
  rpc_sys_folder_enum folder{};
  std::int32_t first{}, last{};  ///< 1 on the first and on the last chunk of a file.
  std::uint32_t length{};
  rpc_sys_file_name name{};
};
static_assert(sizeof(rpc_sys_download_chunk) == 96);

/// The `length` bytes of data follow as the tail.
struct rpc_sys_upload_chunk {
  std::int32_t last{};
  std::uint32_t length{};
};

inline constexpr RpcFunction<rpc_sys_download_chunk, rpc_result> kRpcSysDownloadFile{13};
inline constexpr RpcFunction<rpc_sys_file_head, rpc_sys_upload_chunk> kRpcSysUploadFile{14};
inline constexpr RpcFunction<rpc_sys_file_head, rpc_none> kRpcSysRemoveFile{15};
inline constexpr RpcFunction<rpc_sys_file_head, rpc_padded<std::uint32_t>> kRpcSysGetFileSize{25};
inline constexpr RpcFunction<rpc_sys_file_head, rpc_result> kRpcSysCompressFile{57};

// A listing is a count, and that many `rpc_sys_file_name` as the tail.
inline constexpr RpcFunction<rpc_padded<rpc_sys_folder_enum>, rpc_word> kRpcSysGetFileList{.id = 16, .min_reply = 4};
inline constexpr RpcFunction<rpc_sys_file_name, rpc_word> kRpcSysGetFolderList{.id = 26, .min_reply = 4};

inline constexpr RpcFunction<rpc_none, rpc_none> kRpcSysBackupAllFiles{43}, kRpcSysRestoreAllFiles{44},
    kRpcSysClearConfigFolder{45}, kRpcSysClearProgFolder{46}, kRpcSysClearPlcFolder{47};
