/// Script-engine family (ids 3000 to 3109): global variables, and the local ones of the current call frame.
/// Indexes count from 0.
#pragma once

#include "rpc/motion_records.h"
#include "rpc/script_records.h"

inline constexpr std::size_t kRpcGlobalNumbers = 1000;  ///< Each of GB, GI and GD.
inline constexpr std::size_t kRpcLocalNumbers = 128;    ///< Each of LB, LI and LD.
inline constexpr std::size_t kRpcPoints = 1000;         ///< Each of GP and LP.
inline constexpr std::size_t kRpcStrings = 128;         ///< Each of GS and LS.
inline constexpr std::size_t kRpcRobotFrames = 64;      ///< Each of TOOL, USER and LOAD.
inline constexpr std::size_t kRpcClocks = 64;

using rpc_se_string = rpc_text<1024>;

// Whole tables

template <class T>
using rpc_se_globals = std::array<T, kRpcGlobalNumbers>;
template <class T>
using rpc_se_locals = std::array<T, kRpcLocalNumbers>;
template <class T>
using rpc_se_frames = std::array<T, kRpcRobotFrames>;
using rpc_se_clocks = std::array<double, kRpcClocks>;

/// All tools or all user frames, field by field.
struct rpc_se_frame_table {
  rpc_se_frames<rpc_se_pose> poses{};
  rpc_se_frames<std::int32_t> first_words{}, second_words{};
};
static_assert(sizeof(rpc_se_frame_table) == 3584);

/// The low bytes of three fields of every point.
struct rpc_se_point_summary {
  std::array<std::uint8_t, kRpcPoints> is_joint{}, tool_index{}, user_index{};
};

inline constexpr RpcFunction<rpc_unused<1>, rpc_se_globals<std::uint8_t>> kRpcSeDataGetAllGb{3086};
inline constexpr RpcFunction<rpc_unused<1>, rpc_se_globals<std::int32_t>> kRpcSeDataGetAllGi{3031};
inline constexpr RpcFunction<rpc_unused<1>, rpc_se_globals<double>> kRpcSeDataGetAllGd{3033};
inline constexpr RpcFunction<rpc_unused<1>, rpc_checked<rpc_se_locals<std::uint8_t>>> kRpcSeDataGetAllLb{3088};
inline constexpr RpcFunction<rpc_unused<1>, rpc_checked<rpc_se_locals<std::int32_t>>> kRpcSeDataGetAllLi{3050};
inline constexpr RpcFunction<rpc_unused<1>, rpc_checked<rpc_se_locals<double>>> kRpcSeDataGetAllLd{3052};
inline constexpr RpcFunction<rpc_unused<1>, rpc_se_clocks> kRpcSeDataGetAllClock{3077};
inline constexpr RpcFunction<rpc_none, rpc_se_point_summary> kRpcSeDataGetAllGpTu{3084}, kRpcSeDataGetAllLpTu{3085};
inline constexpr RpcFunction<rpc_unused<1>, rpc_se_frame_table> kRpcSeDataGetAllGtool{.id = 3041, .min_reply = 3072},
    kRpcSeDataGetAllGuser{.id = 3044, .min_reply = 3072};
inline constexpr RpcFunction<rpc_unused<1>, rpc_se_frames<rpc_se_load>> kRpcSeDataGetAllGload{3047};
inline constexpr RpcFunction<rpc_none, rpc_result> kRpcSeDataResetGlobalVars{3079}, kRpcSeDataResetRobotVars{3080};

// Blocks. The reply has room for the largest block; entries beyond `count` are 0.

struct rpc_se_block_request {
  std::int32_t first{}, count{};
};

template <class T>
using rpc_se_block = std::array<T, 64>;
using rpc_se_point_block = std::array<rpc_se_point, 16>;
inline constexpr std::size_t kRpcStringBlock = 5;

/// The texts follow as the tail, without NULs. Offsets count from its start.
struct rpc_se_string_block {
  rpc_result result{};
  std::array<std::int32_t, kRpcStringBlock> offsets{}, lengths{};
};
static_assert(sizeof(rpc_se_string_block) == 48);

inline constexpr RpcFunction<rpc_se_block_request, rpc_checked<rpc_se_block<std::uint8_t>>> kRpcSeDataGetMultiGb{3091},
    kRpcSeDataGetMultiLb{3094};
inline constexpr RpcFunction<rpc_se_block_request, rpc_checked<rpc_se_block<std::int32_t>>> kRpcSeDataGetMultiGi{3092},
    kRpcSeDataGetMultiLi{3095};
inline constexpr RpcFunction<rpc_se_block_request, rpc_checked<rpc_se_block<double>>> kRpcSeDataGetMultiGd{3093},
    kRpcSeDataGetMultiLd{3096};
inline constexpr RpcFunction<rpc_se_block_request, rpc_checked<rpc_se_point_block>> kRpcSeDataGetMultiGp{3063},
    kRpcSeDataGetMultiLp{3064};
inline constexpr RpcFunction<rpc_se_block_request, rpc_se_string_block> kRpcSeDataGetMultiGs{3069},
    kRpcSeDataGetMultiLs{3070};

// Single entries

inline constexpr RpcFunction<rpc_indexed_byte, rpc_result> kRpcSeDataSetGb{3087}, kRpcSeDataSetLb{3089};
inline constexpr RpcFunction<rpc_indexed_int, rpc_result> kRpcSeDataSetGi{3032}, kRpcSeDataSetLi{3051};
inline constexpr RpcFunction<rpc_indexed<double>, rpc_result> kRpcSeDataSetGd{3034}, kRpcSeDataSetLd{3053},
    kRpcSeDataSetClock{3078};
inline constexpr RpcFunction<rpc_word, rpc_checked<rpc_se_point>> kRpcSeDataGetGp{3035}, kRpcSeDataGetLp{3054};
inline constexpr RpcFunction<rpc_indexed<rpc_se_point>, rpc_result> kRpcSeDataSetGp{3036}, kRpcSeDataSetLp{3055};

// A single string travels as the tail, without its NUL.
inline constexpr RpcFunction<std::int32_t, rpc_none> kRpcSeDataGetGs{3067}, kRpcSeDataGetLs{3068};
inline constexpr RpcFunction<rpc_word, rpc_result> kRpcSeDataSetGs{3038}, kRpcSeDataSetLs{3040};

// The two words behind the pose of a tool or a user frame are optional.
inline constexpr RpcFunction<rpc_word, rpc_checked<rpc_se_tool>> kRpcSeDataGetGtool{.id = 3042, .min_reply = 56};
inline constexpr RpcFunction<rpc_indexed<rpc_se_tool>, rpc_result> kRpcSeDataSetGtool{.id = 3043, .min_request = 56};
inline constexpr RpcFunction<rpc_word, rpc_checked<rpc_se_user>> kRpcSeDataGetGuser{.id = 3045, .min_reply = 56};
inline constexpr RpcFunction<rpc_indexed<rpc_se_user>, rpc_result> kRpcSeDataSetGuser{.id = 3046, .min_request = 56};
inline constexpr RpcFunction<rpc_word, rpc_checked<rpc_se_load>> kRpcSeDataGetGload{3048};
inline constexpr RpcFunction<rpc_indexed<rpc_se_load>, rpc_result> kRpcSeDataSetGload{3049};

inline constexpr RpcFunction<rpc_word, rpc_result> kRpcSeDataSetActiveTool{3056}, kRpcSeDataSetActiveUser{3058},
    kRpcSeDataSetActiveLoad{3060};
inline constexpr RpcFunction<rpc_unused<1>, rpc_word> kRpcSeDataGetActiveTool{3057}, kRpcSeDataGetActiveUser{3059},
    kRpcSeDataGetActiveLoad{3061};

/// Asks for inverse(user) x target x inverse(tool). Metres and radians.
struct rpc_se_offset_request {
  rpc_unused<8> reserved{};
  rpc_mot_frame target{}, tool{}, user{};
};
static_assert(sizeof(rpc_se_offset_request) == 152);

inline constexpr RpcFunction<rpc_se_offset_request, rpc_mot_frame> kRpcSeGetTargetWithoutOffset{3097};
