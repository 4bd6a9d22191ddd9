/// Calls that read and write the variables of programs: global ones (g) and the local ones of the current call frame
/// (l). Indexes count from 0. See call.h for what the calls return.
#pragma once

#include "pendant/rpc/call.h"
#include "rpc/script_variables.h"

// Whole tables

inline bool rpc_se_data_get_all_gb(Client* client, rpc_se_globals<std::uint8_t>& values) {
  return rpc_call(client, kRpcSeDataGetAllGb, {}, values);
}
inline bool rpc_se_data_get_all_gi(Client* client, rpc_se_globals<std::int32_t>& values) {
  return rpc_call(client, kRpcSeDataGetAllGi, {}, values);
}
inline bool rpc_se_data_get_all_gd(Client* client, rpc_se_globals<double>& values) {
  return rpc_call(client, kRpcSeDataGetAllGd, {}, values);
}
inline RpcResult rpc_se_data_get_all_lb(Client* client, rpc_se_locals<std::uint8_t>& values) {
  return rpc_verdict(client, kRpcSeDataGetAllLb, {}, values);
}
inline RpcResult rpc_se_data_get_all_li(Client* client, rpc_se_locals<std::int32_t>& values) {
  return rpc_verdict(client, kRpcSeDataGetAllLi, {}, values);
}
inline RpcResult rpc_se_data_get_all_ld(Client* client, rpc_se_locals<double>& values) {
  return rpc_verdict(client, kRpcSeDataGetAllLd, {}, values);
}
inline bool rpc_se_data_get_all_clock(Client* client, rpc_se_clocks& seconds) {
  return rpc_call(client, kRpcSeDataGetAllClock, {}, seconds);
}
inline bool rpc_se_data_get_all_gp_tu(Client* client, rpc_se_point_summary& summary) {
  return rpc_call(client, kRpcSeDataGetAllGpTu, {}, summary);
}
inline bool rpc_se_data_get_all_lp_tu(Client* client, rpc_se_point_summary& summary) {
  return rpc_call(client, kRpcSeDataGetAllLpTu, {}, summary);
}
inline RpcResult rpc_se_data_reset_global_vars(Client* client) {
  return rpc_verdict(client, kRpcSeDataResetGlobalVars);
}

// Blocks: `count` entries from `first` arrive in the first places of the block.

using RpcStringBlock = std::array<std::string, kRpcStringBlock>;

inline RpcResult rpc_se_data_get_multi_gb(Client* client, int first, int count, rpc_se_block<std::uint8_t>& values) {
  return rpc_verdict(client, kRpcSeDataGetMultiGb, {first, count}, values);
}
inline RpcResult rpc_se_data_get_multi_lb(Client* client, int first, int count, rpc_se_block<std::uint8_t>& values) {
  return rpc_verdict(client, kRpcSeDataGetMultiLb, {first, count}, values);
}
inline RpcResult rpc_se_data_get_multi_gi(Client* client, int first, int count, rpc_se_block<std::int32_t>& values) {
  return rpc_verdict(client, kRpcSeDataGetMultiGi, {first, count}, values);
}
inline RpcResult rpc_se_data_get_multi_li(Client* client, int first, int count, rpc_se_block<std::int32_t>& values) {
  return rpc_verdict(client, kRpcSeDataGetMultiLi, {first, count}, values);
}
inline RpcResult rpc_se_data_get_multi_gd(Client* client, int first, int count, rpc_se_block<double>& values) {
  return rpc_verdict(client, kRpcSeDataGetMultiGd, {first, count}, values);
}
inline RpcResult rpc_se_data_get_multi_ld(Client* client, int first, int count, rpc_se_block<double>& values) {
  return rpc_verdict(client, kRpcSeDataGetMultiLd, {first, count}, values);
}
inline RpcResult rpc_se_data_get_multi_gp(Client* client, int first, int count, rpc_se_point_block& points) {
  return rpc_verdict(client, kRpcSeDataGetMultiGp, {first, count}, points);
}
inline RpcResult rpc_se_data_get_multi_lp(Client* client, int first, int count, rpc_se_point_block& points) {
  return rpc_verdict(client, kRpcSeDataGetMultiLp, {first, count}, points);
}
RpcResult rpc_se_data_get_multi_gs(Client* client, int first, int count, RpcStringBlock& texts);
RpcResult rpc_se_data_get_multi_ls(Client* client, int first, int count, RpcStringBlock& texts);

// Single entries

inline RpcResult rpc_se_data_set_gb(Client* client, int index, bool value) {
  return rpc_verdict(client, kRpcSeDataSetGb, {index, value});
}
inline RpcResult rpc_se_data_set_lb(Client* client, int index, bool value) {
  return rpc_verdict(client, kRpcSeDataSetLb, {index, value});
}
inline RpcResult rpc_se_data_set_gi(Client* client, int index, int value) {
  return rpc_verdict(client, kRpcSeDataSetGi, {index, value});
}
inline RpcResult rpc_se_data_set_li(Client* client, int index, int value) {
  return rpc_verdict(client, kRpcSeDataSetLi, {index, value});
}
inline RpcResult rpc_se_data_set_gd(Client* client, int index, double value) {
  return rpc_verdict(client, kRpcSeDataSetGd, {.index = index, .value = value});
}
inline RpcResult rpc_se_data_set_ld(Client* client, int index, double value) {
  return rpc_verdict(client, kRpcSeDataSetLd, {.index = index, .value = value});
}
inline RpcResult rpc_se_data_set_clock(Client* client, int index, double value) {
  return rpc_verdict(client, kRpcSeDataSetClock, {.index = index, .value = value});
}
inline RpcResult rpc_se_data_get_gp(Client* client, int index, rpc_se_point& point) {
  return rpc_verdict(client, kRpcSeDataGetGp, {index}, point);
}
inline RpcResult rpc_se_data_get_lp(Client* client, int index, rpc_se_point& point) {
  return rpc_verdict(client, kRpcSeDataGetLp, {index}, point);
}
inline RpcResult rpc_se_data_set_gp(Client* client, int index, const rpc_se_point& point) {
  return rpc_verdict(client, kRpcSeDataSetGp, {.index = index, .value = point});
}
inline RpcResult rpc_se_data_set_lp(Client* client, int index, const rpc_se_point& point) {
  return rpc_verdict(client, kRpcSeDataSetLp, {.index = index, .value = point});
}
bool rpc_se_data_get_gs(Client* client, int index, std::string& text);
bool rpc_se_data_get_ls(Client* client, int index, std::string& text);
/// A text of more than 1023 bytes is refused.
RpcResult rpc_se_data_set_gs(Client* client, int index, std::string_view text);
RpcResult rpc_se_data_set_ls(Client* client, int index, std::string_view text);

// Tools, user frames and loads

bool rpc_se_data_get_all_gtool(Client* client, rpc_se_frames<rpc_se_tool>& tools);
bool rpc_se_data_get_all_guser(Client* client, rpc_se_frames<rpc_se_user>& users);
inline bool rpc_se_data_get_all_gload(Client* client, rpc_se_frames<rpc_se_load>& loads) {
  return rpc_call(client, kRpcSeDataGetAllGload, {}, loads);
}
inline RpcResult rpc_se_data_get_gtool(Client* client, int index, rpc_se_tool& tool) {
  return rpc_verdict(client, kRpcSeDataGetGtool, {index}, tool);
}
inline RpcResult rpc_se_data_get_guser(Client* client, int index, rpc_se_user& user) {
  return rpc_verdict(client, kRpcSeDataGetGuser, {index}, user);
}
inline RpcResult rpc_se_data_get_gload(Client* client, int index, rpc_se_load& load) {
  return rpc_verdict(client, kRpcSeDataGetGload, {index}, load);
}
inline RpcResult rpc_se_data_set_gtool(Client* client, int index, const rpc_se_tool& tool) {
  return rpc_verdict(client, kRpcSeDataSetGtool, {.index = index, .value = tool});
}
inline RpcResult rpc_se_data_set_guser(Client* client, int index, const rpc_se_user& user) {
  return rpc_verdict(client, kRpcSeDataSetGuser, {.index = index, .value = user});
}
inline RpcResult rpc_se_data_set_gload(Client* client, int index, const rpc_se_load& load) {
  return rpc_verdict(client, kRpcSeDataSetGload, {.index = index, .value = load});
}
inline bool rpc_se_data_get_active_tool(Client* client, int& index) {
  return rpc_fetch(client, kRpcSeDataGetActiveTool, {}, index);
}
inline bool rpc_se_data_get_active_user(Client* client, int& index) {
  return rpc_fetch(client, kRpcSeDataGetActiveUser, {}, index);
}
inline bool rpc_se_data_get_active_load(Client* client, int& index) {
  return rpc_fetch(client, kRpcSeDataGetActiveLoad, {}, index);
}
inline RpcResult rpc_se_data_set_active_tool(Client* client, int index) {
  return rpc_verdict(client, kRpcSeDataSetActiveTool, {index});
}
inline RpcResult rpc_se_data_set_active_user(Client* client, int index) {
  return rpc_verdict(client, kRpcSeDataSetActiveUser, {index});
}
inline RpcResult rpc_se_data_set_active_load(Client* client, int index) {
  return rpc_verdict(client, kRpcSeDataSetActiveLoad, {index});
}
inline RpcResult rpc_se_data_reset_robot_vars(Client* client) { return rpc_verdict(client, kRpcSeDataResetRobotVars); }

/// Takes a tool and a user frame out of `target`. Metres and radians; the all-zero frame changes nothing.
inline bool rpc_se_get_target_without_offset(Client* client, rpc_mot_frame& result, const rpc_mot_frame& target,
                                             const rpc_mot_frame& tool = {}, const rpc_mot_frame& user = {}) {
  return rpc_call(client, kRpcSeGetTargetWithoutOffset, {.target = target, .tool = tool, .user = user}, result);
}
