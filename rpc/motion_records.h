/// The records that the functions of the motion family (ids 2000 to 2089) share. Metres, radians, seconds, kilograms.
#pragma once

#include "rpc/function.h"

/// A pose, with the rotation Rz(rz) Ry(ry) Rx(rx).
struct rpc_mot_frame {
  double x{}, y{}, z{}, rx{}, ry{}, rz{};
};

struct rpc_mot_vector {
  double x{}, y{}, z{};
};

using rpc_mot_rob_joint = std::array<double, 6>;
using rpc_mot_ext_joint = std::array<double, 6>;
using rpc_mot_base_joint = std::array<double, 3>;

// Where all axes stand in one table: six robot joints, six external axes, the base axes X, Y and Z.
inline constexpr std::size_t kRpcFirstExtAxis = 6;
inline constexpr std::size_t kRpcFirstBaseAxis = 12;
inline constexpr std::size_t kRpcAxes = 15;

/// Joint or motor values of all axes.
struct rpc_mot_joint {
  rpc_mot_rob_joint rob{};
  rpc_mot_ext_joint ext{};
  rpc_mot_base_joint base{};

  /// Axis 0 to 14.
  double& operator[](std::size_t axis) {
    if (axis < kRpcFirstExtAxis) return rob[axis];
    return axis < kRpcFirstBaseAxis ? ext[axis - kRpcFirstExtAxis] : base[axis - kRpcFirstBaseAxis];
  }
  double operator[](std::size_t axis) const { return const_cast<rpc_mot_joint&>(*this)[axis]; }
};
static_assert(sizeof(rpc_mot_joint) == 120);

using rpc_mot_joint_target = rpc_mot_joint;
using rpc_mot_motor_zero = rpc_mot_joint;

struct rpc_mot_frame_target {
  rpc_mot_frame frame{};  ///< The tool centre point in the user frame.
  rpc_mot_ext_joint ext{};
  rpc_mot_base_joint base{};
};
static_assert(sizeof(rpc_mot_frame_target) == 120);

/// A tool given by value, relative to the flange.
struct rpc_mot_tool {
  rpc_mot_frame frame{};
  std::int32_t stationary{};  ///< Non-zero: the tool stands still and the robot carries the work.
  std::int32_t reserved{};
};

/// A user frame given by value, relative to the world.
struct rpc_mot_user {
  rpc_mot_frame frame{};
  std::int32_t mounting{};  ///< As in `rpc_se_user`. Not read by this family.
  std::int32_t reserved{};
};
static_assert(sizeof(rpc_mot_tool) == 56 && sizeof(rpc_mot_user) == 56);

struct rpc_mot_load {
  double mass{};
  double x{}, y{}, z{};  ///< Centre of mass.
  double ixx{}, iyy{}, izz{}, ixy{}, iyz{}, ixz{};
};
static_assert(sizeof(rpc_mot_load) == 80);

/// What carries the frame of a path.
enum class rpc_mot_path_type_enum : std::int32_t {
  Plain = 0,
  StationaryTool = 1,
  Ext1 = 101,
  Ext2 = 102,
  Ext3 = 103,
  Ext4 = 104,
  Ext5 = 105,
  Ext6 = 106,
  Ext12 = 112,
  Ext34 = 134,
  Ext56 = 156,
  Base = 200,
};

/// A positive id names the queued move. The rest are refusals.
using rpc_mot_move_id = std::int64_t;
inline constexpr rpc_mot_move_id kRpcMoveNotTaken = 0;  ///< Busy, or a program is running.
inline constexpr rpc_mot_move_id kRpcMoveWrongState = -1;
inline constexpr rpc_mot_move_id kRpcMoveInvalid = -2;
inline constexpr rpc_mot_move_id kRpcMoveGuided = -3;  ///< External guidance is active.

/// Opens most requests. The controller drives one robot and does not read it.
using rpc_mot_robot = std::int32_t;

// A command names its user frame, tool and load in one of three ways: by value (no suffix), by index (suffix 2), or by
// value with the integer words of the tool and user records behind the request (suffix 3).

struct rpc_mot_frames_by_value {
  rpc_mot_frame user{}, tool{};
  rpc_mot_load load{};
};

/// Indexes from 0 into the global USER, TOOL and LOAD data. -1 is the all-zero record.
struct rpc_mot_frames_by_index {
  std::int32_t user{}, tool{}, load{};
  rpc_unused<4> reserved{};
};

struct rpc_mot_frame_words {
  std::int32_t tool_stationary{}, tool_reserved{};
  std::int32_t user_mounting{}, user_reserved{};
};

template <class Request>
struct rpc_mot_with_words {
  Request plain{};
  rpc_mot_frame_words words{};
};
