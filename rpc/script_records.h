/// The values of programs, as they travel and as the interpreter keeps them. Millimetres and degrees.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct rpc_se_point {
  std::array<double, 6> robot_values{};  ///< X, Y, Z, RX, RY, RZ, or J1 to J6 of a joint point.
  std::array<double, 6> ext_axes{};
  std::array<double, 3> base_axes{};
  std::int32_t tool_index{}, user_index{};
  std::int32_t is_joint{};
  std::int32_t config{};  ///< The robot's configuration.
};
static_assert(sizeof(rpc_se_point) == 136 && offsetof(rpc_se_point, tool_index) == 120);

struct rpc_se_pose {
  double x{}, y{}, z{}, rx{}, ry{}, rz{};
};

struct rpc_se_tool {
  rpc_se_pose pose{};
  std::int32_t stationary{};  ///< 1: the tool stands still and the robot carries the work.
  std::int32_t reserved{};
};

struct rpc_se_user {
  rpc_se_pose pose{};
  /// 0 ground, 1 robot, 101 to 106 an external axis, 112, 134 or 156 a pair of them.
  std::int32_t mounting{};
  std::int32_t reserved{};
};

struct rpc_se_load {
  double mass{};
  double x{}, y{}, z{};        ///< Centre of mass.
  double ixx{}, iyy{}, izz{};  ///< kg mm^2.
};
static_assert(sizeof(rpc_se_tool) == 56 && sizeof(rpc_se_user) == 56 && sizeof(rpc_se_load) == 56);
