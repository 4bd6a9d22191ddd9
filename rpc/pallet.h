/// The palletising family (ids 7000 to 7021). Pallets are addressed from 0 to 63, styles by their position in the
/// pallet's list, list entries by a first entry and at most 8 of them. Lengths are millimetres, angles degrees.
#pragma once

#include "rpc/function.h"

inline constexpr std::size_t kRpcPallets = 64;
/// Entries of a list that one call carries.
inline constexpr std::size_t kRpcPalletBlock = 8;

/// The kinds of layer pattern.
enum PalletStyleType : std::int32_t { kCustomStyle = 0, kColRowStyle = 1, kFourPointStyle = 2 };

/// An offset; `RZ` is a turn about Z.
struct rpc_StackP {
  double X{}, Y{}, Z{}, RZ{};

  bool operator==(const rpc_StackP&) const = default;
};
static_assert(sizeof(rpc_StackP) == 32);

/// The place of one object: `objP` from the pallet's reference point, the approach and leave offsets from `objP`.
struct rpc_Stack {
  rpc_StackP preP{}, objP{}, levP{};
  std::int32_t useAssist{};  ///< 1: the pallet's own approach and leave points stand in for the offsets.
  rpc_unused<4> reserved{};

  bool operator==(const rpc_Stack& other) const {
    return preP == other.preP && objP == other.objP && levP == other.levP && useAssist == other.useAssist;
  }
};
static_assert(sizeof(rpc_Stack) == 104 && offsetof(rpc_Stack, useAssist) == 96);

/// A taught point with its axes.
struct rpc_PalletP {
  double X{}, Y{}, Z{}, RX{}, RY{}, RZ{};
  double EXTJ1{}, EXTJ2{}, EXTJ3{}, EXTJ4{}, EXTJ5{}, EXTJ6{};
  double BASEJ1{}, BASEJ2{}, BASEJ3{};
  std::int32_t CONFIG{};
  rpc_unused<4> reserved{};

  bool operator==(const rpc_PalletP& other) const {
    return std::equal(&X, &BASEJ3 + 1, &other.X) && CONFIG == other.CONFIG;
  }
};
static_assert(sizeof(rpc_PalletP) == 128 && offsetof(rpc_PalletP, CONFIG) == 120);

/// A computed robot target.
struct rpc_PalletPoint {
  std::int32_t tool{}, user{};
  double X{}, Y{}, Z{}, RX{}, RY{}, RZ{};
  double EXTJ1{}, EXTJ2{}, EXTJ3{}, EXTJ4{}, EXTJ5{}, EXTJ6{};
  double BASEJ1{}, BASEJ2{}, BASEJ3{};
  std::int32_t CONFIG{};
  rpc_unused<4> reserved{};
};
static_assert(sizeof(rpc_PalletPoint) == 136 && offsetof(rpc_PalletPoint, CONFIG) == 128);

/// The target as it travels: a taught point.
inline rpc_PalletP rpc_pallet_point_wire(const rpc_PalletPoint& point) {
  rpc_PalletP wire;
  std::copy(&point.X, &point.BASEJ3 + 1, &wire.X);
  wire.CONFIG = point.CONFIG;
  return wire;
}

/// A pose as the head carries it: X, Y, Z, RX, RY, RZ, the robot's joints, the external and the base axes.
struct rpc_pallet_pose_group {
  std::array<double, 6> P{}, J{}, EXT{};
  std::array<double, 3> BASE{};
};
static_assert(sizeof(rpc_pallet_pose_group) == 168);

template <class T>
using rpc_pallet_block = std::array<T, kRpcPalletBlock>;

/// Sizes as they travel: `lenght` first.
struct rpc_pallet_volume {
  double lenght{}, width{}, height{};
};

/// The part of the head that both directions carry at the same place (from offset 280 to 1176).
struct rpc_pallet_head_body {
  rpc_pallet_block<std::int32_t> layerStyle{};
  rpc_pallet_volume plate{}, object{};
  rpc_pallet_block<double> layerHeight{};
  rpc_pallet_pose_group reference{}, transit{}, pre{}, leave{};
  std::int32_t layerStyleType{}, layerHeightType{}, layerTransitType{}, layerBoolTransitHigher{};
  rpc_pallet_block<double> transitHeight{};
};
static_assert(sizeof(rpc_pallet_head_body) == 896);

struct rpc_pallet_configs {
  std::int32_t referenceCONFIG{}, transitCONFIG{}, preCONFIG{}, leaveCONFIG{};
};

/// The answer of id 7000.
struct rpc_pallet_head_reply {
  rpc_text<256> memo{};
  std::int32_t palletType{}, tool{}, user{}, layerNum{}, styleNum{};
  rpc_unused<4> reserved{};
  rpc_pallet_head_body body{};
  rpc_result result{};
  rpc_pallet_configs configs{};
  std::int32_t dismantlingSequence{};
  rpc_unused<4> reserved2{};
};
static_assert(sizeof(rpc_pallet_head_reply) == 1208 && offsetof(rpc_pallet_head_reply, body) == 280 &&
              offsetof(rpc_pallet_head_reply, result) == 1176 && offsetof(rpc_pallet_head_reply, configs) == 1184);

/// The request of id 7001.
struct rpc_pallet_head_request {
  rpc_text<256> memo{};
  std::int32_t pallet{}, palletType{}, tool{}, user{}, layerNum{}, styleNum{};
  rpc_pallet_head_body body{};
  rpc_pallet_configs configs{};
  std::int32_t dismantlingSequence{};
  rpc_unused<4> reserved{};
};
static_assert(sizeof(rpc_pallet_head_request) == 1200 && offsetof(rpc_pallet_head_request, configs) == 1176);

struct rpc_pallet_ref {
  std::int32_t pallet{}, entry{};  ///< A style, a first entry or an index, as the function says.
};

struct rpc_pallet_entry_ref {
  std::int32_t pallet{}, style{}, first{};
  rpc_unused<4> reserved{};
};

/// Layer style positions, layer heights and transit heights of up to 8 layers.
struct rpc_pallet_layers {
  rpc_pallet_block<std::int32_t> styles{};
  rpc_pallet_block<double> heights{}, transits{};
};

struct rpc_pallet_layers_reply {
  std::int32_t count{};
  rpc_unused<4> reserved{};
  rpc_pallet_layers layers{};
  rpc_result result{};
};
static_assert(sizeof(rpc_pallet_layers_reply) == 176);

struct rpc_pallet_layers_request {
  std::int32_t pallet{}, first{}, count{};
  rpc_unused<4> reserved{};
  rpc_pallet_layers layers{};
};
static_assert(sizeof(rpc_pallet_layers_request) == 176);

/// The objects of a custom style, or a block of any style's stacks.
struct rpc_pallet_stacks_reply {
  std::int32_t count{};
  rpc_unused<4> reserved{};
  rpc_pallet_block<rpc_Stack> stacks{};
  rpc_result result{};
};
static_assert(sizeof(rpc_pallet_stacks_reply) == 848);

/// Of id 7005 `first` is the style's object count, of id 7010 the first stack.
struct rpc_pallet_stacks_request {
  std::int32_t pallet{}, style{}, first{}, count{};
  rpc_pallet_block<rpc_Stack> stacks{};
};
static_assert(sizeof(rpc_pallet_stacks_request) == 848);

struct rpc_pallet_col_row {
  std::int32_t col{}, row{};
  double colSpacing{}, rowSpacing{};
  rpc_Stack firstStack{};
};
static_assert(sizeof(rpc_pallet_col_row) == 128);

/// A four-point grid carries no `objP` and no spacings.
struct rpc_pallet_p4 {
  std::int32_t col{}, row{};
  rpc_StackP preP{}, levP{};
  std::int32_t useAssist{};
  rpc_unused<4> reserved{};
  std::array<rpc_PalletP, 4> point4{};
};
static_assert(sizeof(rpc_pallet_p4) == 592);

template <class Record>
struct rpc_pallet_style_request {
  std::int32_t pallet{}, style{};
  Record record{};
};

struct rpc_pallet_types_reply {
  std::int32_t count{};
  rpc_unused<4> reserved{};
  rpc_pallet_block<std::int32_t> types{};
  rpc_result result{};
};
static_assert(sizeof(rpc_pallet_types_reply) == 48);

/// The current index, its layer and its position in the layer, from 0.
struct rpc_pallet_info {
  std::int32_t index{}, layer{}, position{};
  rpc_unused<4> reserved{};
};

struct rpc_pallet_layer_position {
  std::int32_t pallet{}, layer{}, position{};
  rpc_unused<4> reserved{};
};

struct rpc_pallet_angle_request {
  std::array<double, 3> a{}, b{};
};

struct rpc_pallet_pose_request {
  std::array<double, 3> a{};
  double angle{};
};

/// The transit, approach, put and leave points of one index.
struct rpc_pallet_points {
  std::int32_t tool{}, user{};
  std::array<rpc_PalletP, 4> points{};
};
static_assert(sizeof(rpc_pallet_points) == 520);

inline constexpr RpcFunction<rpc_pallet_ref, rpc_pallet_head_reply> kRpcPalletGetCfgHead{7000};
inline constexpr RpcFunction<rpc_pallet_head_request, rpc_result> kRpcPalletSetCfgHead{7001};
inline constexpr RpcFunction<rpc_pallet_ref, rpc_pallet_layers_reply> kRpcPalletGetConfLayerInfo{7002};
inline constexpr RpcFunction<rpc_pallet_layers_request, rpc_result> kRpcPalletSetConfLayerInfo{7003};
inline constexpr RpcFunction<rpc_pallet_ref, rpc_pallet_stacks_reply> kRpcPalletGetConfStyle{7004};
inline constexpr RpcFunction<rpc_pallet_stacks_request, rpc_result> kRpcPalletSetConfStyle{7005};
inline constexpr RpcFunction<rpc_pallet_ref, rpc_checked_after<rpc_pallet_col_row>> kRpcPalletGetConfColRowStyle{7006};
inline constexpr RpcFunction<rpc_pallet_style_request<rpc_pallet_col_row>, rpc_result> kRpcPalletSetConfColRowStyle{
    7007};
inline constexpr RpcFunction<rpc_pallet_ref, rpc_pallet_types_reply> kRpcPalletGetConfStyleType{7008};
inline constexpr RpcFunction<rpc_pallet_entry_ref, rpc_pallet_stacks_reply> kRpcPalletGetConfStack{7009};
inline constexpr RpcFunction<rpc_pallet_stacks_request, rpc_result> kRpcPalletSetConfStack{7010};
inline constexpr RpcFunction<rpc_pallet_ref, rpc_checked_after<rpc_pallet_info>> kRpcPalletGetInfo{7011};
inline constexpr RpcFunction<rpc_pallet_ref, rpc_result> kRpcPalletSetInfo{7012};
inline constexpr RpcFunction<rpc_pallet_layer_position, rpc_result> kRpcPalletSetInfoByLayer{7013};
inline constexpr RpcFunction<rpc_pallet_ref, rpc_result> kRpcPalletResetInfo{7014}, kRpcPalletSaveConf{7015},
    kRpcPalletSaveInfo{7016};
inline constexpr RpcFunction<rpc_pallet_ref, rpc_checked_after<rpc_pallet_p4>> kRpcPalletGetConfP4Style{7017};
inline constexpr RpcFunction<rpc_pallet_style_request<rpc_pallet_p4>, rpc_result> kRpcPalletSetConfP4Style{7018};
inline constexpr RpcFunction<rpc_pallet_angle_request, rpc_checked_after<double>> kRpcPalletCalAngle{7019};
inline constexpr RpcFunction<rpc_pallet_pose_request, rpc_checked_after<std::array<double, 3>>> kRpcPalletCalPose{7020};
inline constexpr RpcFunction<rpc_pallet_ref, rpc_checked_after<rpc_pallet_points>> kRpcPalletGetPoints{7021};
