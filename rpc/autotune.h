/// Auto-tuning, part of the application family.
#pragma once

#include "rpc/function.h"

inline constexpr std::size_t kRpcTunedJoints = 6;

/// The speeds at which friction is measured, in per cent of a joint's top speed.
inline constexpr std::array kRpcTunedSpeeds{1, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

template <class T>
using rpc_autotune_joints = std::array<T, kRpcTunedJoints>;

/// The contents of autotune.yml. Metres and radians.
struct rpc_autotune_cfg {
  std::int32_t warm_up_time{};  ///< Seconds, up to 3600.
  rpc_unused<4> reserved{};
  rpc_autotune_joints<double> home{};
  rpc_autotune_joints<double> max{}, min{};  ///< How far each joint may go while the others are at home.
};
static_assert(sizeof(rpc_autotune_cfg) == 152);

enum class rpc_autotune_phase_enum : std::int32_t {
  Idle = 0,
  GoHome = 1,
  TestRun = 2,
  WarmUp = 3,
  Friction = 4,
  Inertia = 5,
  Save = 6,
  Stop = 7,
};

/// A test run that ends well leaves `None`.
enum class rpc_autotune_outcome_enum : std::int32_t { Failed = -1, None = 0, Finished = 1 };

/// Progress and results. A ratio is 0 where the motor's own value is not known.
struct rpc_autotune_probe {
  rpc_autotune_phase_enum phase{};
  rpc_autotune_outcome_enum outcome{};
  std::int64_t warm_up_done{}, warm_up_total{};                                ///< Seconds.
  rpc_autotune_joints<std::array<double, kRpcTunedSpeeds.size()>> friction{};  ///< Over the rated torque.
  rpc_autotune_joints<double> inertia{};                                       ///< Over the rotor inertia.
};
static_assert(sizeof(rpc_autotune_probe) == 648);

inline constexpr RpcFunction<rpc_unused<8>, rpc_result> kRpcAutotuneTestRun{4000}, kRpcAutotuneRun{4001};
inline constexpr RpcFunction<rpc_unused<8>, rpc_autotune_probe> kRpcAutotuneGetProbe{4002};
inline constexpr RpcFunction<rpc_unused<8>, rpc_none> kRpcAutotuneStop{4003};
inline constexpr RpcFunction<rpc_unused<8>, rpc_autotune_cfg> kRpcAutotuneGetCfg{.id = 4041, .min_request = 0};
/// The index is not read.
inline constexpr RpcFunction<rpc_indexed<rpc_autotune_cfg>, rpc_result> kRpcAutotuneSetCfg{4042};
