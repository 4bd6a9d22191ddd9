/// Application family (ids 4000 to 4058): the memos of global variables, signals and interference zones.
#pragma once

#include "rpc/function.h"

/// One memo table: it is read whole and written one entry at a time.
template <std::size_t Entries, class GetRequest = rpc_unused<1>>
struct RpcMemoTable {
  using Table = std::array<rpc_memo, Entries>;

  RpcFunction<GetRequest, Table> get;
  RpcFunction<rpc_indexed<rpc_memo>, rpc_result> set;
};

inline constexpr RpcMemoTable<1000> kRpcMemoGb{{4054}, {4055}};
inline constexpr RpcMemoTable<1000> kRpcMemoGi{{4010}, {4011}};
inline constexpr RpcMemoTable<1000> kRpcMemoGd{{4012}, {4013}};
/// The 1000 points are read in halves: 0 asks for the first, anything else for the second.
inline constexpr RpcMemoTable<500, rpc_word> kRpcMemoGp{{4014}, {4015}};
inline constexpr RpcMemoTable<128> kRpcMemoGs{{4016}, {4017}};
inline constexpr RpcMemoTable<64> kRpcMemoGtool{{4018}, {4019}};
inline constexpr RpcMemoTable<64> kRpcMemoGuser{{4020}, {4021}};
inline constexpr RpcMemoTable<64> kRpcMemoGload{{4022}, {4023}};
inline constexpr RpcMemoTable<64> kRpcMemoGclock{{4043}, {4044}};
inline constexpr RpcMemoTable<256> kRpcMemoDi{{4024}, {4025}};
inline constexpr RpcMemoTable<256> kRpcMemoDo{{4026}, {4027}};
inline constexpr RpcMemoTable<64> kRpcMemoAi{{4028}, {4029}};
inline constexpr RpcMemoTable<64> kRpcMemoAo{{4030}, {4031}};
inline constexpr RpcMemoTable<8> kRpcMemoEncoder{{4037}, {4038}};
inline constexpr RpcMemoTable<31> kRpcMemoInterference{{4035}, {4036}};

using rpc_main_memo_gb = decltype(kRpcMemoGb)::Table;
using rpc_main_memo_gi = decltype(kRpcMemoGi)::Table;
using rpc_main_memo_gd = decltype(kRpcMemoGd)::Table;
using rpc_main_memo_gp_half = decltype(kRpcMemoGp)::Table;
using rpc_main_memo_gs = decltype(kRpcMemoGs)::Table;
using rpc_main_memo_gtool = decltype(kRpcMemoGtool)::Table;
using rpc_main_memo_guser = decltype(kRpcMemoGuser)::Table;
using rpc_main_memo_gload = decltype(kRpcMemoGload)::Table;
using rpc_main_memo_gclock = decltype(kRpcMemoGclock)::Table;
using rpc_main_memo_di = decltype(kRpcMemoDi)::Table;
using rpc_main_memo_do = decltype(kRpcMemoDo)::Table;
using rpc_main_memo_ai = decltype(kRpcMemoAi)::Table;
using rpc_main_memo_ao = decltype(kRpcMemoAo)::Table;
using rpc_main_memo_encoder = decltype(kRpcMemoEncoder)::Table;
using rpc_main_memo_interference = decltype(kRpcMemoInterference)::Table;
