/// Script-engine family: program files, their lines and their memos. Lines count from 0.
#pragma once

#include "rpc/script_variables.h"
#include "rpc/system.h"

using rpc_se_name = rpc_text<40>;
using rpc_se_prog_ins = rpc_text<256>;

// Files

struct rpc_se_file_list {
  std::array<rpc_se_name, 100> names{};
  std::int32_t count{};
  rpc_unused<4> reserved{};
};
static_assert(sizeof(rpc_se_file_list) == 4008);

struct rpc_se_two_names {
  rpc_se_name name{}, new_name{};
};

struct rpc_se_template_request {
  rpc_se_name name{};
  std::int32_t number{};
};

struct rpc_se_memo_request {
  rpc_se_name name{};
  rpc_memo memo{};
};

struct rpc_se_file_times {
  rpc_sys_date_time created{}, modified{};
};

inline constexpr RpcFunction<rpc_se_name, rpc_result> kRpcSeLoadFile{3003}, kRpcSeSaveFile{3005}, kRpcSeFileNew{3010},
    kRpcSeFileDel{3012}, kRpcSeFileClearIns{3019};
inline constexpr RpcFunction<rpc_none, rpc_result> kRpcSeLoadAllFile{3004}, kRpcSeFileDelAll{3081};
inline constexpr RpcFunction<rpc_word, rpc_result> kRpcSeSaveAllFile{3006};
inline constexpr RpcFunction<rpc_none, rpc_word> kRpcSeFileGetNum{3007};
inline constexpr RpcFunction<rpc_none, rpc_se_file_list> kRpcSeFileGetFileList{3008};
inline constexpr RpcFunction<rpc_se_two_names, rpc_result> kRpcSeFileRename{3009}, kRpcSeFileCopy{3011};
inline constexpr RpcFunction<rpc_se_name, rpc_checked_after<rpc_memo>> kRpcSeFileGetMemo{3020};
inline constexpr RpcFunction<rpc_se_memo_request, rpc_result> kRpcSeFileSetMemo{3021};
inline constexpr RpcFunction<rpc_se_name, rpc_checked_after<rpc_se_file_times>> kRpcSeFileGetTime{3022};
inline constexpr RpcFunction<rpc_se_template_request, rpc_result> kRpcSeFileNewFromTemplate{3083};

// Lines, and the initial values of local points

/// Addresses one line or local point of a program.
struct rpc_se_entry {
  rpc_se_name name{};
  std::int32_t index{};
  rpc_unused<4> reserved{};
};

template <class T>
struct rpc_se_entry_write {
  rpc_se_entry entry{};
  T value{};
};
static_assert(sizeof(rpc_se_entry_write<rpc_se_prog_ins>) == 304 && sizeof(rpc_se_entry_write<rpc_se_point>) == 184);

struct rpc_se_lines_request {
  rpc_se_name name{};
  rpc_se_block_request block{};
};

using rpc_se_line_block = std::array<rpc_se_prog_ins, 100>;

inline constexpr RpcFunction<rpc_se_name, rpc_word> kRpcSeFileGetInsNum{3013};
inline constexpr RpcFunction<rpc_se_entry, rpc_checked_after<rpc_se_prog_ins>> kRpcSeFileGetIns{3014};
inline constexpr RpcFunction<rpc_se_lines_request, rpc_checked_after<rpc_se_line_block>> kRpcSeFileGetMultiIns{3015};
inline constexpr RpcFunction<rpc_se_entry_write<rpc_se_prog_ins>, rpc_result> kRpcSeFileModifyIns{3016},
    kRpcSeFileInsertIns{3017};
inline constexpr RpcFunction<rpc_se_entry, rpc_result> kRpcSeFileDelIns{3018};
inline constexpr RpcFunction<rpc_se_entry, rpc_checked<rpc_se_point>> kRpcSeFileGetLpInitValue{3065};
inline constexpr RpcFunction<rpc_se_entry_write<rpc_se_point>, rpc_result> kRpcSeFileSetLpInitValue{3066};

// Memos of local variables

struct rpc_se_local_memos_request {
  rpc_unused<8> reserved{};
  rpc_se_name name{};
};

struct rpc_se_local_memo_request {
  rpc_unused<4> reserved{};
  std::int32_t index{};
  rpc_se_name name{};
  rpc_memo memo{};
};
static_assert(sizeof(rpc_se_local_memo_request) == 96);

using rpc_se_local_memos = rpc_se_locals<rpc_memo>;
using rpc_se_point_memos = std::array<rpc_memo, kRpcPoints>;

inline constexpr RpcFunction<rpc_se_local_memos_request, rpc_se_local_memos> kRpcSeMemoLbGetAll{3100},
    kRpcSeMemoLiGetAll{3101}, kRpcSeMemoLdGetAll{3102}, kRpcSeMemoLsGetAll{3104};
inline constexpr RpcFunction<rpc_se_local_memos_request, rpc_se_point_memos> kRpcSeMemoLpGetAll{3103};
inline constexpr RpcFunction<rpc_se_local_memo_request, rpc_result> kRpcSeMemoLbSet{3105}, kRpcSeMemoLiSet{3106},
    kRpcSeMemoLdSet{3107}, kRpcSeMemoLpSet{3108}, kRpcSeMemoLsSet{3109};
