/// Calls of the palletising family. Pallets count from 0 to 63, styles by their place in the pallet's list; lists go in
/// blocks of at most 8 entries from a first one. Lengths are millimetres, angles degrees. See call.h for what the calls
/// return: the verdict is 0 for a pallet, style or entry that the controller does not have, and for a style of
/// another kind than the call is for.
///
/// A pallet is loaded with the head, the layer blocks, the style kinds and then each style by its kind (the stacks of a
/// custom style beyond the first 8 with `rpc_pallet_get_conf_stack`). It is stored in the same order; storing the head
/// empties every style, so the styles come after it. The controller writes pallet.yml only on `rpc_pallet_save_conf`.
#pragma once

#include "pendant/rpc/call.h"
#include "rpc/pallet.h"

/// The head of a pallet: all of it but its styles, and the first 8 entries of its layer lists.
struct rpc_PalletPara {
  std::int32_t palletType = 0;
  rpc_text<256> memo{};
  std::int32_t tool = 0, user = 0;
  std::array<double, 3> plate{}, object{};  ///< Height, width, lenght.
  std::int32_t layerNum = 0;
  rpc_pallet_block<double> layerHeight{};
  std::array<double, 6> referenceP{}, referenceJ{}, referenceEXT{};
  std::array<double, 3> referenceBASE{};
  std::array<double, 6> transitP{}, transitJ{}, transitEXT{};
  std::array<double, 3> transitBASE{};
  std::array<double, 6> preP{}, preJ{}, preEXT{};
  std::array<double, 3> preBASE{};
  std::array<double, 6> leaveP{}, leaveJ{}, leaveEXT{};
  std::array<double, 3> leaveBASE{};
  std::int32_t styleNum = 0;
  rpc_pallet_block<std::int32_t> layerStyle{};
  std::int32_t layerStyleType = 0, layerHeightType = 0, layerTransitType = 0, layerBoolTransitHigher = 0;
  rpc_pallet_block<double> transitHeight{};
  std::int32_t referenceCONFIG = 0, transitCONFIG = 0, preCONFIG = 0, leaveCONFIG = 0;
  std::int32_t dismantlingSequence = 0;
};

/// A layer pattern: 0 custom (`paras`, the first 8 stacks), 1 column/row, 2 four-point.
struct rpc_Style {
  std::int32_t styleType = 0, objNum = 0;
  rpc_pallet_block<rpc_Stack> paras{};
  std::int32_t col = 0, row = 0;
  double colSpacing = 0, rowSpacing = 0;
  rpc_Stack firstStack{};
  std::array<rpc_PalletP, 4> point4{};
};

/// Of the three lists only the entries below `layerNum` (and 8) are filled; the rest stay as they were.
RpcResult rpc_pallet_get_cfg_head(Client* client, int pallet, rpc_PalletPara& head);
/// Replaces the head; the layer lists get `layerNum` entries and the styles become `styleNum` empty custom ones.
RpcResult rpc_pallet_set_cfg_head(Client* client, int pallet, const rpc_PalletPara& head);
/// `count` is how many layer heights there are from `first` on, which may be more than the 8 delivered.
RpcResult rpc_pallet_get_conf_layer_info(Client* client, int pallet, int first, int& count,
                                         rpc_pallet_block<std::int32_t>& styles, rpc_pallet_block<double>& heights,
                                         rpc_pallet_block<double>& transits);
/// Over the entries that the controller's lists already have; at most 8.
RpcResult rpc_pallet_set_conf_layer_info(Client* client, int pallet, int first, int count,
                                         const rpc_pallet_block<std::int32_t>& styles,
                                         const rpc_pallet_block<double>& heights,
                                         const rpc_pallet_block<double>& transits);
/// Of a custom style. The grid fields become 0; `point4` stays.
RpcResult rpc_pallet_get_conf_style(Client* client, int pallet, int style, rpc_Style& out);
/// Makes the style custom with `objNum` stacks (at most 999): the first 8 from `paras`, the others zero.
RpcResult rpc_pallet_set_conf_style(Client* client, int pallet, int style, const rpc_Style& in);
RpcResult rpc_pallet_get_conf_col_row_style(Client* client, int pallet, int style, rpc_Style& out);
RpcResult rpc_pallet_set_conf_col_row_style(Client* client, int pallet, int style, const rpc_Style& in);
RpcResult rpc_pallet_get_conf_style_type(Client* client, int pallet, int first, int& count,
                                         rpc_pallet_block<std::int32_t>& types);
RpcResult rpc_pallet_get_conf_stack(Client* client, int pallet, int style, int first, int& count,
                                    rpc_pallet_block<rpc_Stack>& stacks);
/// Over the stacks that the style already has; at most 8.
RpcResult rpc_pallet_set_conf_stack(Client* client, int pallet, int style, int first, int count,
                                    const rpc_pallet_block<rpc_Stack>& stacks);
/// The current index, its layer and its place in the layer, from 0.
RpcResult rpc_pallet_get_info(Client* client, int pallet, std::array<std::int32_t, 3>& info);
RpcResult rpc_pallet_set_info(Client* client, int pallet, int index);
RpcResult rpc_pallet_set_info_by_layer(Client* client, int pallet, int layer, int position);
RpcResult rpc_pallet_reset_info(Client* client, int pallet);
/// Writes pallet.yml with all 64 pallets; `pallet` is not used.
RpcResult rpc_pallet_save_conf(Client* client, int pallet);
RpcResult rpc_pallet_save_info(Client* client, int pallet);
/// Of a four-point style. `firstStack.objP` becomes 0; the spacings and `paras` stay.
RpcResult rpc_pallet_get_conf_p4_style(Client* client, int pallet, int style, rpc_Style& out);
RpcResult rpc_pallet_set_conf_p4_style(Client* client, int pallet, int style, const rpc_Style& in);
/// The angle from orientation `a` to `b` (roll, pitch, yaw), negative about -Z.
RpcResult rpc_pallet_cal_angle(Client* client, const std::array<double, 3>& a, const std::array<double, 3>& b,
                               double& angle);
/// Orientation `a` turned by `t` about its own Z.
RpcResult rpc_pallet_cal_pose(Client* client, const std::array<double, 3>& a, std::array<double, 3>& out, double t);
/// The transit, approach, put and leave points of an index, as the controller computes them for a program.
RpcResult rpc_pallet_get_points(Client* client, int pallet, int index, int& tool, int& user, rpc_PalletP& transit,
                                rpc_PalletP& approach, rpc_PalletP& put, rpc_PalletP& leave);
