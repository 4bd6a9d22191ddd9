// The palletising family. A pallet travels in pieces: the head, the layer lists and the styles with their stacks, each
// list in blocks of at most 8 entries. What the package refuses travels in the result words, and a refused read
// leaves its record as zeros.
#include "controller/packages/pallet/pallet_func.h"
#include "controller/rpc/families.h"

namespace tesmar {
namespace {

constexpr std::size_t kBlock = kRpcPalletBlock;

using PoseMember = PalletPose PalletPara::*;
constexpr std::array<PoseMember, 4> kPoses = {&PalletPara::reference, &PalletPara::transit, &PalletPara::pre,
                                              &PalletPara::leave};
constexpr std::array<rpc_pallet_pose_group rpc_pallet_head_body::*, 4> kWirePoses = {
    &rpc_pallet_head_body::reference, &rpc_pallet_head_body::transit, &rpc_pallet_head_body::pre,
    &rpc_pallet_head_body::leave};
constexpr std::array<std::int32_t rpc_pallet_configs::*, 4> kConfigs = {
    &rpc_pallet_configs::referenceCONFIG, &rpc_pallet_configs::transitCONFIG, &rpc_pallet_configs::preCONFIG,
    &rpc_pallet_configs::leaveCONFIG};

rpc_pallet_volume wire_volume(const PalletVolume& volume) { return {volume.lenght, volume.width, volume.height}; }
PalletVolume volume_of(const rpc_pallet_volume& volume) { return {volume.height, volume.width, volume.lenght}; }

/// The first 8 entries of a list, zeros where it is shorter.
template <class T>
rpc_pallet_block<T> block_of(const std::vector<T>& list) {
  rpc_pallet_block<T> block{};
  std::copy_n(list.begin(), std::min(list.size(), block.size()), block.begin());
  return block;
}

/// `count` entries, the first 8 from the block and zeros after them.
template <class T>
std::vector<T> list_of(const rpc_pallet_block<T>& block, std::int32_t count) {
  std::vector<T> list(static_cast<std::size_t>(count));
  std::copy_n(block.begin(), std::min(list.size(), block.size()), list.begin());
  return list;
}

rpc_pallet_head_body wire_body(const PalletPara& pallet, rpc_pallet_configs& configs) {
  rpc_pallet_head_body body{.layerStyle = block_of(pallet.layerStyle),
                            .plate = wire_volume(pallet.plate),
                            .object = wire_volume(pallet.object),
                            .layerHeight = block_of(pallet.layerHeight),
                            .layerStyleType = pallet.layerStyleType,
                            .layerHeightType = pallet.layerHeightType,
                            .layerTransitType = pallet.layerTransitType,
                            .layerBoolTransitHigher = pallet.layerBoolTransitHigher,
                            .transitHeight = block_of(pallet.transitHeight)};
  for (std::size_t i = 0; i < kPoses.size(); ++i) {
    const PalletPose& pose = pallet.*kPoses[i];
    body.*kWirePoses[i] = {pose.P, pose.J, pose.EXT, pose.BASE};
    configs.*kConfigs[i] = pose.CONFIG;
  }
  return body;
}

rpc_pallet_head_reply PalletGetConfHead_Handler(const rpc_pallet_ref& request) {
  PalletPara pallet;
  rpc_pallet_head_reply reply;
  if (!PalletGetConfHead(request.pallet, pallet)) return reply;
  reply.memo = pallet.memo;
  reply.palletType = pallet.palletType;
  reply.tool = pallet.tool;
  reply.user = pallet.user;
  reply.layerNum = pallet.layerNum;
  reply.styleNum = pallet.styleNum;
  reply.body = wire_body(pallet, reply.configs);
  reply.dismantlingSequence = pallet.dismantlingSequence;
  reply.result = 1;
  return reply;
}

/// The head replaces the pallet's head and all its styles, which become `styleNum` empty custom ones.
bool PalletSetConfHead_Handler(const rpc_pallet_head_request& request) {
  const rpc_pallet_head_body& body = request.body;
  if (request.layerNum < 0 || request.layerNum > kPalletMaxLayers || request.styleNum < 0 ||
      request.styleNum > kPalletMaxStyles) {
    return false;
  }
  PalletPara pallet{.palletType = request.palletType,
                    .memo = request.memo,
                    .tool = request.tool,
                    .user = request.user,
                    .plate = volume_of(body.plate),
                    .object = volume_of(body.object),
                    .styleNum = request.styleNum,
                    .styles = std::vector<Style>(static_cast<std::size_t>(request.styleNum)),
                    .layerNum = request.layerNum,
                    .layerStyleType = body.layerStyleType,
                    .layerHeightType = body.layerHeightType,
                    .layerTransitType = body.layerTransitType,
                    .layerBoolTransitHigher = body.layerBoolTransitHigher,
                    .dismantlingSequence = request.dismantlingSequence,
                    .layerHeight = list_of(body.layerHeight, request.layerNum),
                    .transitHeight = list_of(body.transitHeight, request.layerNum),
                    .layerStyle = list_of(body.layerStyle, request.layerNum)};
  for (std::size_t i = 0; i < kPoses.size(); ++i) {
    const rpc_pallet_pose_group& group = body.*kWirePoses[i];
    pallet.*kPoses[i] = {group.P, group.J, group.EXT, group.BASE, request.configs.*kConfigs[i]};
  }
  return PalletSetConfHead(request.pallet, pallet);
}

rpc_pallet_layers_reply PalletGetConfLayerInfo_Handler(const rpc_pallet_ref& request) {
  rpc_pallet_layers_reply reply;
  rpc_pallet_layers& layers = reply.layers;
  reply.result = PalletGetConfLayerInfo(request.pallet, request.entry, reply.count, layers.styles, layers.heights,
                                        layers.transits);
  return reply;
}

/// At most the 8 entries that a block holds.
std::size_t block_count(std::int32_t count) { return std::clamp<std::int64_t>(count, 0, kBlock); }

bool PalletSetConfLayerInfo_Handler(const rpc_pallet_layers_request& request) {
  const std::size_t count = block_count(request.count);
  const rpc_pallet_layers& layers = request.layers;
  return count > 0 &&
         PalletSetConfLayerInfo(request.pallet, request.first, std::span(layers.styles).first(count),
                                std::span(layers.heights).first(count), std::span(layers.transits).first(count));
}

rpc_pallet_stacks_reply PalletGetConfStyle_Handler(const rpc_pallet_ref& request) {
  Style style;
  rpc_pallet_stacks_reply reply;
  if (!PalletGetConfStyle(request.pallet, request.entry, kBlock, style)) return reply;
  reply.count = style.objNum;
  std::ranges::copy(style.paras, reply.stacks.begin());
  reply.result = 1;
  return reply;
}

bool PalletSetConfStyle_Handler(const rpc_pallet_stacks_request& request) {
  const std::size_t given = block_count(request.first);
  Style style{.objNum = request.first, .paras = {request.stacks.begin(), request.stacks.begin() + given}};
  return PalletSetConfStyle(request.pallet, request.style, style);
}

rpc_checked_after<rpc_pallet_col_row> PalletGetConfColRowStyle_Handler(const rpc_pallet_ref& request) {
  Style style;
  if (!PalletGetConfColRowStyle(request.pallet, request.entry, style)) return {};
  return {{style.col, style.row, style.colSpacing, style.rowSpacing, style.firstStack}, 1};
}

/// A grid of `col` x `row` objects; false for a negative or an absurd size.
std::optional<Style> grid_of(PalletStyleType type, std::int32_t col, std::int32_t row) {
  const std::int64_t objects = std::int64_t{col} * row;
  if (col < 0 || row < 0 || objects > kPalletMaxObjects) return std::nullopt;
  return Style{.styleType = type, .objNum = static_cast<std::int32_t>(objects), .col = col, .row = row};
}

bool PalletSetConfColRowStyle_Handler(const rpc_pallet_style_request<rpc_pallet_col_row>& request) {
  const rpc_pallet_col_row& grid = request.record;
  std::optional<Style> style = grid_of(kColRowStyle, grid.col, grid.row);
  if (!style) return false;
  style->colSpacing = grid.colSpacing;
  style->rowSpacing = grid.rowSpacing;
  style->firstStack = grid.firstStack;
  return PalletSetConfColRowStyle(request.pallet, request.style, *style);
}

rpc_pallet_types_reply PalletGetConfStyleType_Handler(const rpc_pallet_ref& request) {
  rpc_pallet_types_reply reply;
  reply.result = PalletGetConfStyleType(request.pallet, request.entry, reply.count, reply.types);
  return reply;
}

rpc_pallet_stacks_reply PalletGetConfStack_Handler(const rpc_pallet_entry_ref& request) {
  rpc_pallet_stacks_reply reply;
  reply.result = PalletGetConfStack(request.pallet, request.style, request.first, reply.count, reply.stacks);
  return reply;
}

bool PalletSetConfStack_Handler(const rpc_pallet_stacks_request& request) {
  const std::size_t count = block_count(request.count);
  return PalletSetConfStack(request.pallet, request.style, request.first, std::span(request.stacks).first(count));
}

rpc_checked_after<rpc_pallet_info> PalletGetInfo_Handler(const rpc_pallet_ref& request) {
  rpc_pallet_info info;
  const bool valid =
      PalletGetIndex(request.pallet, info.index) && PalletGetLayerIndex(request.pallet, info.layer, info.position);
  return valid ? rpc_checked_after<rpc_pallet_info>{info, 1} : rpc_checked_after<rpc_pallet_info>{};
}

bool PalletSetInfo_Handler(const rpc_pallet_ref& request) { return PalletSetIndex(request.pallet, request.entry); }

bool PalletSetInfoByLayer_Handler(const rpc_pallet_layer_position& request) {
  return PalletSetLayerIndex(request.pallet, request.layer, request.position);
}

bool PalletResetInfo_Handler(const rpc_pallet_ref& request) { return PalletReset(request.pallet); }

/// Of all pallets: the pallet of the request is not looked at.
bool PalletSaveConf_Handler(const rpc_pallet_ref& request) { return PalletSaveConf(request.pallet); }
bool PalletSaveInfo_Handler(const rpc_pallet_ref& request) { return PalletSaveInfo(request.pallet); }

rpc_checked_after<rpc_pallet_p4> PalletGetConfP4Style_Handler(const rpc_pallet_ref& request) {
  Style style;
  if (!PalletGetConfP4Style(request.pallet, request.entry, style)) return {};
  const Stack& first = style.firstStack;
  return {{.col = style.col,
           .row = style.row,
           .preP = first.preP,
           .levP = first.levP,
           .useAssist = first.useAssist,
           .point4 = style.point4},
          1};
}

bool PalletSetConfP4Style_Handler(const rpc_pallet_style_request<rpc_pallet_p4>& request) {
  const rpc_pallet_p4& grid = request.record;
  std::optional<Style> style = grid_of(kFourPointStyle, grid.col, grid.row);
  if (!style) return false;
  style->firstStack = {.preP = grid.preP, .levP = grid.levP, .useAssist = grid.useAssist};
  style->point4 = grid.point4;
  return PalletSetConfP4Style(request.pallet, request.style, *style);
}

rpc_checked_after<double> PalletCalAngle_Handler(const rpc_pallet_angle_request& request) {
  return {PalletCalAngle(request.a, request.b), 1};
}

rpc_checked_after<std::array<double, 3>> PalletCalPose_Handler(const rpc_pallet_pose_request& request) {
  return {PalletCalPose(request.a, request.angle), 1};
}

rpc_checked_after<rpc_pallet_points> PalletGetPoints_Handler(const rpc_pallet_ref& request) {
  int tool = 0, user = 0;
  const std::optional<PalletPoints> points = PalletGetPoints(request.pallet, request.entry, tool, user);
  if (!points) return {};
  return {{tool,
           user,
           {rpc_pallet_point_wire(points->transit), rpc_pallet_point_wire(points->approach),
            rpc_pallet_point_wire(points->put), rpc_pallet_point_wire(points->leave)}},
          1};
}

}  // namespace

void rpc_pallet_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcPalletGetCfgHead, PalletGetConfHead_Handler);
  server.RegFunc(kRpcPalletSetCfgHead, PalletSetConfHead_Handler);
  server.RegFunc(kRpcPalletGetConfLayerInfo, PalletGetConfLayerInfo_Handler);
  server.RegFunc(kRpcPalletSetConfLayerInfo, PalletSetConfLayerInfo_Handler);
  server.RegFunc(kRpcPalletGetConfStyle, PalletGetConfStyle_Handler);
  server.RegFunc(kRpcPalletSetConfStyle, PalletSetConfStyle_Handler);
  server.RegFunc(kRpcPalletGetConfColRowStyle, PalletGetConfColRowStyle_Handler);
  server.RegFunc(kRpcPalletSetConfColRowStyle, PalletSetConfColRowStyle_Handler);
  server.RegFunc(kRpcPalletGetConfStyleType, PalletGetConfStyleType_Handler);
  server.RegFunc(kRpcPalletGetConfStack, PalletGetConfStack_Handler);
  server.RegFunc(kRpcPalletSetConfStack, PalletSetConfStack_Handler);
  server.RegFunc(kRpcPalletGetInfo, PalletGetInfo_Handler);
  server.RegFunc(kRpcPalletSetInfo, PalletSetInfo_Handler);
  server.RegFunc(kRpcPalletSetInfoByLayer, PalletSetInfoByLayer_Handler);
  server.RegFunc(kRpcPalletResetInfo, PalletResetInfo_Handler);
  server.RegFunc(kRpcPalletSaveConf, PalletSaveConf_Handler);
  server.RegFunc(kRpcPalletSaveInfo, PalletSaveInfo_Handler);
  server.RegFunc(kRpcPalletGetConfP4Style, PalletGetConfP4Style_Handler);
  server.RegFunc(kRpcPalletSetConfP4Style, PalletSetConfP4Style_Handler);
  server.RegFunc(kRpcPalletCalAngle, PalletCalAngle_Handler);
  server.RegFunc(kRpcPalletCalPose, PalletCalPose_Handler);
  server.RegFunc(kRpcPalletGetPoints, PalletGetPoints_Handler);
}

}  // namespace tesmar
