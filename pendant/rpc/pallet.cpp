#include "pendant/rpc/pallet.h"

#include <algorithm>
#include <tuple>

namespace {

/// How many entries of a block a count names.
std::size_t block_count(std::int64_t count) { return static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, 8)); }

/// The part of a record that travels; the padding of the caller's record stays.
void copy_stack(const rpc_Stack& from, rpc_Stack& to) {
  to.preP = from.preP;
  to.objP = from.objP;
  to.levP = from.levP;
  to.useAssist = from.useAssist;
}

void copy_point(const rpc_PalletP& from, rpc_PalletP& to) {
  std::copy(&from.X, &from.BASEJ3 + 1, &to.X);
  to.CONFIG = from.CONFIG;
}

template <class T>
void copy_entries(const rpc_pallet_block<T>& from, rpc_pallet_block<T>& to, std::int64_t count) {
  std::copy_n(from.begin(), block_count(count), to.begin());
}

std::array<double, 3> reversed(const std::array<double, 3>& values) { return {values[2], values[1], values[0]}; }

rpc_pallet_volume wire_volume(const std::array<double, 3>& size) { return {size[2], size[1], size[0]}; }

/// The head's four pose groups, in the order that they travel.
template <class Head>
auto pose_groups(Head& head) {
  return std::array{std::tie(head.referenceP, head.referenceJ, head.referenceEXT, head.referenceBASE),
                    std::tie(head.transitP, head.transitJ, head.transitEXT, head.transitBASE),
                    std::tie(head.preP, head.preJ, head.preEXT, head.preBASE),
                    std::tie(head.leaveP, head.leaveJ, head.leaveEXT, head.leaveBASE)};
}

template <class Body>
auto wire_groups(Body& body) {
  return std::array{&body.reference, &body.transit, &body.pre, &body.leave};
}

}  // namespace

RpcResult rpc_pallet_get_cfg_head(Client* client, int pallet, rpc_PalletPara& head) {
  rpc_pallet_head_reply reply;
  if (!rpc_call(client, kRpcPalletGetCfgHead, {pallet}, reply)) return {};
  const rpc_pallet_head_body& body = reply.body;
  head.memo = reply.memo;
  head.palletType = reply.palletType;
  head.tool = reply.tool;
  head.user = reply.user;
  head.layerNum = reply.layerNum;
  head.styleNum = reply.styleNum;
  head.plate = reversed({body.plate.lenght, body.plate.width, body.plate.height});
  head.object = reversed({body.object.lenght, body.object.width, body.object.height});
  copy_entries(body.layerStyle, head.layerStyle, reply.layerNum);
  copy_entries(body.layerHeight, head.layerHeight, reply.layerNum);
  copy_entries(body.transitHeight, head.transitHeight, reply.layerNum);
  const auto groups = wire_groups(body);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    auto [point, joints, external, base] = pose_groups(head)[i];
    point = groups[i]->P;
    joints = groups[i]->J;
    external = groups[i]->EXT;
    base = groups[i]->BASE;
  }
  head.layerStyleType = body.layerStyleType;
  head.layerHeightType = body.layerHeightType;
  head.layerTransitType = body.layerTransitType;
  head.layerBoolTransitHigher = body.layerBoolTransitHigher;
  head.referenceCONFIG = reply.configs.referenceCONFIG;
  head.transitCONFIG = reply.configs.transitCONFIG;
  head.preCONFIG = reply.configs.preCONFIG;
  head.leaveCONFIG = reply.configs.leaveCONFIG;
  head.dismantlingSequence = reply.dismantlingSequence;
  return rpc_result_of(reply.result);
}

RpcResult rpc_pallet_set_cfg_head(Client* client, int pallet, const rpc_PalletPara& head) {
  rpc_pallet_head_request request{
      .memo = head.memo,
      .pallet = pallet,
      .palletType = head.palletType,
      .tool = head.tool,
      .user = head.user,
      .layerNum = head.layerNum,
      .styleNum = head.styleNum,
      .configs = {head.referenceCONFIG, head.transitCONFIG, head.preCONFIG, head.leaveCONFIG},
      .dismantlingSequence = head.dismantlingSequence};
  rpc_pallet_head_body& body = request.body;
  body.layerStyle = head.layerStyle;
  body.plate = wire_volume(head.plate);
  body.object = wire_volume(head.object);
  body.layerHeight = head.layerHeight;
  const auto groups = wire_groups(body);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const auto [point, joints, external, base] = pose_groups(head)[i];
    *groups[i] = {point, joints, external, base};
  }
  body.layerStyleType = head.layerStyleType;
  body.layerHeightType = head.layerHeightType;
  body.layerTransitType = head.layerTransitType;
  body.layerBoolTransitHigher = head.layerBoolTransitHigher;
  body.transitHeight = head.transitHeight;
  return rpc_verdict(client, kRpcPalletSetCfgHead, request);
}

RpcResult rpc_pallet_get_conf_layer_info(Client* client, int pallet, int first, int& count,
                                         rpc_pallet_block<std::int32_t>& styles, rpc_pallet_block<double>& heights,
                                         rpc_pallet_block<double>& transits) {
  rpc_pallet_layers_reply reply;
  if (!rpc_call(client, kRpcPalletGetConfLayerInfo, {pallet, first}, reply)) return {};
  count = reply.count;
  copy_entries(reply.layers.styles, styles, reply.count);
  copy_entries(reply.layers.heights, heights, reply.count);
  copy_entries(reply.layers.transits, transits, reply.count);
  return rpc_result_of(reply.result);
}

RpcResult rpc_pallet_set_conf_layer_info(Client* client, int pallet, int first, int count,
                                         const rpc_pallet_block<std::int32_t>& styles,
                                         const rpc_pallet_block<double>& heights,
                                         const rpc_pallet_block<double>& transits) {
  const std::size_t sent = block_count(count);
  rpc_pallet_layers_request request{.pallet = pallet, .first = first, .count = static_cast<std::int32_t>(sent)};
  std::copy_n(styles.begin(), sent, request.layers.styles.begin());
  std::copy_n(heights.begin(), sent, request.layers.heights.begin());
  std::copy_n(transits.begin(), sent, request.layers.transits.begin());
  return rpc_verdict(client, kRpcPalletSetConfLayerInfo, request);
}

RpcResult rpc_pallet_get_conf_style(Client* client, int pallet, int style, rpc_Style& out) {
  rpc_pallet_stacks_reply reply;
  if (!rpc_call(client, kRpcPalletGetConfStyle, {pallet, style}, reply)) return {};
  out.styleType = kCustomStyle;
  out.objNum = reply.count;
  for (std::size_t k = 0; k < block_count(reply.count); ++k) copy_stack(reply.stacks[k], out.paras[k]);
  out.col = out.row = 0;
  out.colSpacing = out.rowSpacing = 0;
  copy_stack({}, out.firstStack);
  return rpc_result_of(reply.result);
}

RpcResult rpc_pallet_set_conf_style(Client* client, int pallet, int style, const rpc_Style& in) {
  rpc_pallet_stacks_request request{.pallet = pallet, .style = style, .first = in.objNum};
  std::copy_n(in.paras.begin(), block_count(in.objNum), request.stacks.begin());
  return rpc_verdict(client, kRpcPalletSetConfStyle, request);
}

RpcResult rpc_pallet_get_conf_col_row_style(Client* client, int pallet, int style, rpc_Style& out) {
  rpc_checked_after<rpc_pallet_col_row> reply;
  if (!rpc_call(client, kRpcPalletGetConfColRowStyle, {pallet, style}, reply)) return {};
  const rpc_pallet_col_row& grid = reply.value;
  out.styleType = kColRowStyle;
  out.objNum = grid.col * grid.row;
  out.col = grid.col;
  out.row = grid.row;
  out.colSpacing = grid.colSpacing;
  out.rowSpacing = grid.rowSpacing;
  copy_stack(grid.firstStack, out.firstStack);
  return rpc_result_of(reply.result);
}

RpcResult rpc_pallet_set_conf_col_row_style(Client* client, int pallet, int style, const rpc_Style& in) {
  return rpc_verdict(client, kRpcPalletSetConfColRowStyle,
                     {pallet, style, {in.col, in.row, in.colSpacing, in.rowSpacing, in.firstStack}});
}

RpcResult rpc_pallet_get_conf_style_type(Client* client, int pallet, int first, int& count,
                                         rpc_pallet_block<std::int32_t>& types) {
  rpc_pallet_types_reply reply;
  if (!rpc_call(client, kRpcPalletGetConfStyleType, {pallet, first}, reply)) return {};
  count = reply.count;
  copy_entries(reply.types, types, reply.count);
  return rpc_result_of(reply.result);
}

RpcResult rpc_pallet_get_conf_stack(Client* client, int pallet, int style, int first, int& count,
                                    rpc_pallet_block<rpc_Stack>& stacks) {
  rpc_pallet_stacks_reply reply;
  if (!rpc_call(client, kRpcPalletGetConfStack, {pallet, style, first}, reply)) return {};
  count = reply.count;
  for (std::size_t k = 0; k < block_count(reply.count); ++k) copy_stack(reply.stacks[k], stacks[k]);
  return rpc_result_of(reply.result);
}

RpcResult rpc_pallet_set_conf_stack(Client* client, int pallet, int style, int first, int count,
                                    const rpc_pallet_block<rpc_Stack>& stacks) {
  const std::size_t sent = block_count(count);
  rpc_pallet_stacks_request request{
      .pallet = pallet, .style = style, .first = first, .count = static_cast<std::int32_t>(sent)};
  std::copy_n(stacks.begin(), sent, request.stacks.begin());
  return rpc_verdict(client, kRpcPalletSetConfStack, request);
}

RpcResult rpc_pallet_get_info(Client* client, int pallet, std::array<std::int32_t, 3>& info) {
  rpc_checked_after<rpc_pallet_info> reply;
  if (!rpc_call(client, kRpcPalletGetInfo, {pallet}, reply)) return {};
  info = {reply.value.index, reply.value.layer, reply.value.position};
  return rpc_result_of(reply.result);
}

RpcResult rpc_pallet_set_info(Client* client, int pallet, int index) {
  return rpc_verdict(client, kRpcPalletSetInfo, {pallet, index});
}

RpcResult rpc_pallet_set_info_by_layer(Client* client, int pallet, int layer, int position) {
  return rpc_verdict(client, kRpcPalletSetInfoByLayer, {pallet, layer, position});
}

RpcResult rpc_pallet_reset_info(Client* client, int pallet) {
  return rpc_verdict(client, kRpcPalletResetInfo, {pallet});
}

RpcResult rpc_pallet_save_conf(Client* client, int pallet) { return rpc_verdict(client, kRpcPalletSaveConf, {pallet}); }

RpcResult rpc_pallet_save_info(Client* client, int pallet) { return rpc_verdict(client, kRpcPalletSaveInfo, {pallet}); }

RpcResult rpc_pallet_get_conf_p4_style(Client* client, int pallet, int style, rpc_Style& out) {
  rpc_checked_after<rpc_pallet_p4> reply;
  if (!rpc_call(client, kRpcPalletGetConfP4Style, {pallet, style}, reply)) return {};
  const rpc_pallet_p4& grid = reply.value;
  out.styleType = kFourPointStyle;
  out.objNum = grid.col * grid.row;
  out.col = grid.col;
  out.row = grid.row;
  copy_stack({.preP = grid.preP, .levP = grid.levP, .useAssist = grid.useAssist}, out.firstStack);
  for (std::size_t i = 0; i < grid.point4.size(); ++i) copy_point(grid.point4[i], out.point4[i]);
  return rpc_result_of(reply.result);
}

RpcResult rpc_pallet_set_conf_p4_style(Client* client, int pallet, int style, const rpc_Style& in) {
  const rpc_Stack& first = in.firstStack;
  return rpc_verdict(client, kRpcPalletSetConfP4Style,
                     {pallet,
                      style,
                      {.col = in.col,
                       .row = in.row,
                       .preP = first.preP,
                       .levP = first.levP,
                       .useAssist = first.useAssist,
                       .point4 = in.point4}});
}

RpcResult rpc_pallet_cal_angle(Client* client, const std::array<double, 3>& a, const std::array<double, 3>& b,
                               double& angle) {
  return rpc_verdict(client, kRpcPalletCalAngle, {a, b}, angle);
}

RpcResult rpc_pallet_cal_pose(Client* client, const std::array<double, 3>& a, std::array<double, 3>& out, double t) {
  return rpc_verdict(client, kRpcPalletCalPose, {a, t}, out);
}

RpcResult rpc_pallet_get_points(Client* client, int pallet, int index, int& tool, int& user, rpc_PalletP& transit,
                                rpc_PalletP& approach, rpc_PalletP& put, rpc_PalletP& leave) {
  rpc_checked_after<rpc_pallet_points> reply;
  if (!rpc_call(client, kRpcPalletGetPoints, {pallet, index}, reply)) return {};
  tool = reply.value.tool;
  user = reply.value.user;
  const std::array<rpc_PalletP*, 4> points{&transit, &approach, &put, &leave};
  for (std::size_t i = 0; i < points.size(); ++i) copy_point(reply.value.points[i], *points[i]);
  return rpc_result_of(reply.result);
}
