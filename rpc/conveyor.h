/// The conveyor-tracking family (ids 8000 to 8009). Conveyors count from 0. Metres, radians, seconds and pulses.
#pragma once

#include "rpc/function.h"
#include "rpc/motion_records.h"

inline constexpr std::size_t kRpcConveyors = 4;
inline constexpr std::size_t kRpcConveyorTargets = 64;

/// One conveyor. The fields bear the names of their keys in cnvtrack.yml.
struct rpc_cnvtrack_cfg {
  std::int32_t cnv_disable_log{};    ///< Not 0: targets that run past the end are not counted.
  std::int32_t cnv_is_virtual{};     ///< 1: no encoder; the count advances by `cnv_vir_pulse_per_second`.
  std::int32_t cnv_is_backward{};    ///< 1: the count falls as the belt advances.
  std::int32_t cnv_encoder_index{};  ///< 1 to 8.
  std::int32_t cnv_vir_pulse_per_second{};
  rpc_unused<4> reserved{};
  double cnv_len_per_pulse{};
  double cnv_track_start_pos{}, cnv_track_end_pos{};  ///< The window in which a target can be taken.
  double cnv_time_offset{};                           ///< A new target is advanced by this much travel time.
  std::int32_t is_active{};
  std::int32_t user_id{};            ///< The USER frame, from 1, along whose x axis the belt runs.
  std::int32_t trigger_di{};         ///< From 1, or 0: its rising edge makes targets.
  std::int32_t trigger_target_do{};  ///< From 1, or 0: echoes an accepted edge.
  std::int32_t object_num{};         ///< Targets for each edge.
  std::int32_t calib_tool_id{};      ///< Only stored, for the pendant's calibrations.
  double object_length{};            ///< The least distance between targets; 0 for any.
  /// The camera's frame in the world, after the belt has carried it on by `vision_offset_pulse`.
  double vision_x{}, vision_y{}, vision_z{}, vision_rx{}, vision_ry{}, vision_rz{};
  std::int64_t vision_offset_pulse{};
};
static_assert(sizeof(rpc_cnvtrack_cfg) == 144 && offsetof(rpc_cnvtrack_cfg, is_active) == 56 &&
              offsetof(rpc_cnvtrack_cfg, object_length) == 80);

struct rpc_cnvtrack_info {
  std::int32_t active{};
  std::int32_t found{};   ///< Targets offered to the list.
  std::int32_t missed{};  ///< Of those, the ones that found it full.
  std::int32_t in_list{};
  std::int32_t missed_end{};  ///< Targets that ran past the end of the window.
  std::int32_t tracking{};    ///< The robot has taken a target of this conveyor; else the next three are 0.
  std::int32_t sync_move{};
  std::int32_t compensating{};
  double track_pos{};
  std::int64_t encoder{};
  double speed{};
  std::int32_t overlapped{};  ///< Edges and targets that came within `object_length` of another.
  float max_comp_error{};
};
static_assert(sizeof(rpc_cnvtrack_info) == 64 && offsetof(rpc_cnvtrack_info, overlapped) == 56);

/// The target that the robot has taken.
struct rpc_cnvtrack_sydata {
  std::int32_t tag{};
  rpc_unused<4> reserved{};
  rpc_mot_frame frame{};
  std::array<double, 3> extra{};
};
static_assert(sizeof(rpc_cnvtrack_sydata) == 80);

struct rpc_cnvtrack_target {
  std::int32_t conveyor{};
  std::int32_t tag{};
  std::int64_t latch{};    ///< The encoder count at the exposure.
  rpc_mot_frame user{};    ///< The conveyor's frame.
  rpc_mot_frame target{};  ///< In the camera's frame.
  double speed{};
};
static_assert(sizeof(rpc_cnvtrack_target) == 120);

struct rpc_cnvtrack_queue {
  std::int32_t count{};
  rpc_unused<4> reserved{};
  std::array<double, kRpcConveyorTargets> positions{};  ///< The one furthest along first.
};
static_assert(sizeof(rpc_cnvtrack_queue) == 520);

struct rpc_cnvtrack_reading {
  std::int64_t count{};
  double speed{};
};

inline constexpr RpcFunction<rpc_word, rpc_cnvtrack_cfg> kRpcCnvTrackGetCfg{8000};
inline constexpr RpcFunction<rpc_indexed<rpc_cnvtrack_cfg>, rpc_result> kRpcCnvTrackSetCfg{8001};
inline constexpr RpcFunction<rpc_word, rpc_result> kRpcCnvTrackReset{8002}, kRpcCnvTrackEnd{8005};
inline constexpr RpcFunction<rpc_word, rpc_cnvtrack_info> kRpcCnvTrackGetInfo{8003};
/// 1 started, 0 no target yet, -1 already tracking, -2 no such conveyor, -3 under external guidance.
inline constexpr RpcFunction<rpc_word, rpc_word> kRpcCnvTrackStart{8004};
inline constexpr RpcFunction<rpc_word, rpc_cnvtrack_sydata> kRpcCnvTrackGetSyData{8006};
inline constexpr RpcFunction<rpc_cnvtrack_target, rpc_result> kRpcCnvTrackAddVisTarget{8007};
inline constexpr RpcFunction<rpc_word, rpc_cnvtrack_queue> kRpcCnvTrackGetQueue{8008};
/// Reads the conveyor `index`, then switches on the user output `value`, which counts from 0.
inline constexpr RpcFunction<rpc_indexed_int, rpc_cnvtrack_reading> kRpcCnvTrackHandleIo{8009};
