// The script-engine family: variables and frames. Global and local tables differ only in the interpreter's function,
// which is the template argument of each handler.
#include "rpc/script_variables.h"

#include "controller/core/numbers.h"
#include "controller/rpc/families.h"
#include "controller/rpc/motion_common.h"
#include "controller/script/engine/data.h"

namespace tesmar {
namespace {

template <auto get>
auto SEDataGet_Handler(const rpc_word& index) {
  return checked(get(index.value));
}

/// A change of a global table is answered as done only once its file holds it; local tables are never stored.
template <DataFile... files>
bool stored() {
  bool all = true;
  ((all &= se_data_save(files)), ...);
  return all;
}

template <auto set, DataFile... files>
constexpr auto SEDataSet_Handler =
    [](const auto& request) { return set(request.index, request.value) && stored<files...>(); };

template <auto get_all>
auto SEDataGetAllLocal_Handler() {
  return checked(get_all());
}

template <class T, bool (*get_multi)(std::span<T>, int)>
rpc_checked<rpc_se_block<T>> SEDataGetMulti_Handler(const rpc_se_block_request& block) {
  rpc_checked<rpc_se_block<T>> reply;
  if (!valid_range(0, block.count, std::ssize(reply.value))) return {};
  reply.result = get_multi(std::span(reply.value).first(block.count), block.first);
  return reply;
}

/// For points and strings, where a negative count asks for nothing.
bool block_fits(const rpc_se_block_request& block, int largest, int table_size) {
  return block.first >= 0 && block.count <= largest && std::int64_t{block.first} + block.count <= table_size;
}

template <auto get>
rpc_checked<rpc_se_point_block> SEDataGetMultiP_Handler(const rpc_se_block_request& block) {
  rpc_checked<rpc_se_point_block> reply{.result = true};
  if (!block_fits(block, std::ssize(reply.value), kPointCount)) return {};
  for (int i = 0; i < block.count; ++i) {
    const auto point = get(block.first + i);
    if (!point) return {};
    reply.value[i] = *point;
  }
  return reply;
}

template <auto get>
rpc_se_point_summary SEDataGetAllPTU_Handler() {
  rpc_se_point_summary summary;
  for (int i = 0; i < kPointCount; ++i) {
    const rpc_se_point point = get(i).value_or(rpc_se_point{});
    summary.is_joint[i] = static_cast<std::uint8_t>(point.is_joint);
    summary.tool_index[i] = static_cast<std::uint8_t>(point.tool_index);
    summary.user_index[i] = static_cast<std::uint8_t>(point.user_index);
  }
  return summary;
}

template <auto get>
void SEDataGetS_Handler(std::int32_t index, RpcExchange& exchange) {
  if (const auto text = get(index)) exchange.append(text->view());
}

/// A client may send the end of its field as well: NULs after the text. The interpreter refuses any other NUL, and a
/// text that is too long, as a text that would be cut.
template <auto set, DataFile... files>
bool SEDataSetS_Handler(const rpc_word& index, RpcExchange& exchange) {
  const std::string_view tail = exchange.tail();
  return set(index.value, tail.substr(0, tail.find_last_not_of('\0') + 1)) && stored<files...>();
}

template <auto get>
rpc_se_string_block SEDataGetMultiS_Handler(const rpc_se_block_request& block, RpcExchange& exchange) {
  if (!block_fits(block, kRpcStringBlock, kStringCount)) return {};
  rpc_se_string_block reply{.result = true};
  std::int32_t offset = 0;
  for (int i = 0; i < block.count; ++i) {
    const auto text = get(block.first + i);
    if (!text) return {};
    reply.offsets[i] = offset;
    reply.lengths[i] = static_cast<std::int32_t>(text->size());
    offset += reply.lengths[i];
    exchange.append(text->view());
  }
  return reply;
}

template <auto get_all>
rpc_se_frame_table SEDataGetAllFrames_Handler() {
  const auto frames = get_all();
  rpc_se_frame_table table;
  for (std::size_t i = 0; i < kRpcRobotFrames; ++i) {
    const auto& [pose, first_word, second_word] = frames[i];
    table.poses[i] = pose;
    table.first_words[i] = first_word;
    table.second_words[i] = second_word;
  }
  return table;
}

template <auto get>
rpc_word SEDataGetActive_Handler() {
  return {get()};
}

template <auto set>
bool SEDataSetActive_Handler(const rpc_word& index) {
  return set(index.value) && stored<DataFile::Frames>();
}

rpc_mot_frame SEGetTargetWithoutOffset_Handler(const rpc_se_offset_request& request) {
  return to_wire(MATH64_Frame3Inverse(from_wire(request.user)) * from_wire(request.target) *
                 MATH64_Frame3Inverse(from_wire(request.tool)));
}

void serve_globals(rpc_sock_server& server) {
  server.RegFunc(kRpcSeDataGetAllGb, se_data_get_all_B);
  server.RegFunc(kRpcSeDataGetAllGi, se_data_get_all_I);
  server.RegFunc(kRpcSeDataGetAllGd, se_data_get_all_D);
  server.RegFunc(kRpcSeDataGetAllGpTu, SEDataGetAllPTU_Handler<se_data_get_P>);
  server.RegFunc(kRpcSeDataGetAllClock, se_data_get_all_CLOCK);
  server.RegFunc(kRpcSeDataGetMultiGb, SEDataGetMulti_Handler<std::uint8_t, se_data_get_multi_B>);
  server.RegFunc(kRpcSeDataGetMultiGi, SEDataGetMulti_Handler<std::int32_t, se_data_get_multi_I>);
  server.RegFunc(kRpcSeDataGetMultiGd, SEDataGetMulti_Handler<double, se_data_get_multi_D>);
  server.RegFunc(kRpcSeDataGetMultiGp, SEDataGetMultiP_Handler<se_data_get_P>);
  server.RegFunc(kRpcSeDataGetMultiGs, SEDataGetMultiS_Handler<se_data_get_S>);
  server.RegFunc(kRpcSeDataGetGp, SEDataGet_Handler<se_data_get_P>);
  server.RegFunc(kRpcSeDataGetGs, SEDataGetS_Handler<se_data_get_S>);
  server.RegFunc(kRpcSeDataSetGb, SEDataSet_Handler<se_data_set_B, DataFile::B>);
  server.RegFunc(kRpcSeDataSetGi, SEDataSet_Handler<se_data_set_I, DataFile::I>);
  server.RegFunc(kRpcSeDataSetGd, SEDataSet_Handler<se_data_set_D, DataFile::D>);
  server.RegFunc(kRpcSeDataSetGp, SEDataSet_Handler<se_data_set_P, DataFile::P>);
  server.RegFunc(kRpcSeDataSetGs, SEDataSetS_Handler<se_data_set_S, DataFile::S>);
  server.RegFunc(kRpcSeDataSetClock, SEDataSet_Handler<se_data_set_CLOCK, DataFile::Clock>);
  server.RegFunc(kRpcSeDataResetGlobalVars, [] {
    using enum DataFile;
    return se_data_reset_global_vars() && stored<B, I, D, S, Clock, P>();
  });
}

void serve_locals(rpc_sock_server& server) {
  server.RegFunc(kRpcSeDataGetAllLb, SEDataGetAllLocal_Handler<se_data_get_all_LB>);
  server.RegFunc(kRpcSeDataGetAllLi, SEDataGetAllLocal_Handler<se_data_get_all_LI>);
  server.RegFunc(kRpcSeDataGetAllLd, SEDataGetAllLocal_Handler<se_data_get_all_LD>);
  server.RegFunc(kRpcSeDataGetAllLpTu, SEDataGetAllPTU_Handler<se_data_get_LP>);
  server.RegFunc(kRpcSeDataGetMultiLb, SEDataGetMulti_Handler<std::uint8_t, se_data_get_multi_LB>);
  server.RegFunc(kRpcSeDataGetMultiLi, SEDataGetMulti_Handler<std::int32_t, se_data_get_multi_LI>);
  server.RegFunc(kRpcSeDataGetMultiLd, SEDataGetMulti_Handler<double, se_data_get_multi_LD>);
  server.RegFunc(kRpcSeDataGetMultiLp, SEDataGetMultiP_Handler<se_data_get_LP>);
  server.RegFunc(kRpcSeDataGetMultiLs, SEDataGetMultiS_Handler<se_data_get_LS>);
  server.RegFunc(kRpcSeDataGetLp, SEDataGet_Handler<se_data_get_LP>);
  server.RegFunc(kRpcSeDataGetLs, SEDataGetS_Handler<se_data_get_LS>);
  server.RegFunc(kRpcSeDataSetLb, SEDataSet_Handler<se_data_set_LB>);
  server.RegFunc(kRpcSeDataSetLi, SEDataSet_Handler<se_data_set_LI>);
  server.RegFunc(kRpcSeDataSetLd, SEDataSet_Handler<se_data_set_LD>);
  server.RegFunc(kRpcSeDataSetLp, SEDataSet_Handler<se_data_set_LP>);
  server.RegFunc(kRpcSeDataSetLs, SEDataSetS_Handler<se_data_set_LS>);
}

void serve_robot_frames(rpc_sock_server& server) {
  server.RegFunc(kRpcSeDataGetAllGtool, SEDataGetAllFrames_Handler<se_data_get_all_TOOL>);
  server.RegFunc(kRpcSeDataGetAllGuser, SEDataGetAllFrames_Handler<se_data_get_all_USER>);
  server.RegFunc(kRpcSeDataGetAllGload, se_data_get_all_LOAD);
  server.RegFunc(kRpcSeDataGetGtool, SEDataGet_Handler<se_data_get_TOOL>);
  server.RegFunc(kRpcSeDataGetGuser, SEDataGet_Handler<se_data_get_USER>);
  server.RegFunc(kRpcSeDataGetGload, SEDataGet_Handler<se_data_get_LOAD>);
  server.RegFunc(kRpcSeDataSetGtool, SEDataSet_Handler<se_data_set_TOOL, DataFile::Frames>);
  server.RegFunc(kRpcSeDataSetGuser, SEDataSet_Handler<se_data_set_USER, DataFile::Frames>);
  server.RegFunc(kRpcSeDataSetGload, SEDataSet_Handler<se_data_set_LOAD, DataFile::Frames>);
  server.RegFunc(kRpcSeDataGetActiveTool, SEDataGetActive_Handler<se_data_get_active_TOOL>);
  server.RegFunc(kRpcSeDataGetActiveUser, SEDataGetActive_Handler<se_data_get_active_USER>);
  server.RegFunc(kRpcSeDataGetActiveLoad, SEDataGetActive_Handler<se_data_get_active_LOAD>);
  server.RegFunc(kRpcSeDataSetActiveTool, SEDataSetActive_Handler<se_data_set_active_TOOL>);
  server.RegFunc(kRpcSeDataSetActiveUser, SEDataSetActive_Handler<se_data_set_active_USER>);
  server.RegFunc(kRpcSeDataSetActiveLoad, SEDataSetActive_Handler<se_data_set_active_LOAD>);
  server.RegFunc(kRpcSeDataResetRobotVars, [] { return se_data_reset_robot_vars() && stored<DataFile::Frames>(); });
  server.RegFunc(kRpcSeGetTargetWithoutOffset, SEGetTargetWithoutOffset_Handler);
}

}  // namespace

void rpc_se_variables_setup(rpc_sock_server& server) {
  serve_globals(server);
  serve_locals(server);
  serve_robot_frames(server);
}

}  // namespace tesmar
