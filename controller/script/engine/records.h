// Points, frames and loads as programs keep them (millimetres and degrees): their fields by number,
// and their meaning for the motion core (metres and radians). Plain functions, for any thread.
#pragma once

#include <array>
#include <cstdint>

#include "controller/motion/mot_common.h"
#include "rpc/script_records.h"

namespace tesmar {

/// The elements of a point are its 15 coordinates (robot, external axes, base axes), then its four integers.
inline constexpr int PointCoordinates = 15;
inline constexpr int kPointElements = 19;
inline constexpr int kFrameElements = 6;

/// Counted from 0.
double& point_coordinate(rpc_se_point& point, int index);

inline std::array<std::int32_t*, kPointElements - PointCoordinates> point_integers(rpc_se_point& point) {
  return {&point.tool_index, &point.user_index, &point.is_joint, &point.config};
}

inline std::array<double*, kFrameElements> fields_of(rpc_se_pose& pose) {
  return {&pose.x, &pose.y, &pose.z, &pose.rx, &pose.ry, &pose.rz};
}

inline std::array<double*, 7> fields_of(rpc_se_load& load) {
  return {&load.mass, &load.x, &load.y, &load.z, &load.ixx, &load.iyy, &load.izz};
}

/// The robot values of a Cartesian point, and back into them.
rpc_se_pose pose_of(const rpc_se_point& point);
void set_pose(rpc_se_point& point, const rpc_se_pose& pose);

/// A pose in metres and radians, and as a frame.
mot_pose to_mot_pose(const rpc_se_pose& pose);
MATH64_Frame3 to_frame(const rpc_se_pose& pose);
rpc_se_pose to_se_pose(const MATH64_Frame3& frame);

/// The axis values of a point, with the counts of the configured axes. The robot values are taken
/// for joint values whatever the kind of the point.
mot_joints to_joints(const rpc_se_point& point, const mot_common& common);
/// A joint point with these axis values.
rpc_se_point to_joint_point(const mot_joints& joints, const mot_common& common);

rob_load_data to_load_data(const rpc_se_load& load);

}  // namespace tesmar
