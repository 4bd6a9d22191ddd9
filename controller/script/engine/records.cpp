#include "controller/script/engine/records.h"

#include "controller/core/units.h"

namespace tesmar {

// A point's coordinates are numbered like the motion core's axis slots.
static_assert(PointCoordinates == kMaxAxes);

double& point_coordinate(rpc_se_point& point, int index) {
  if (index < kFirstExtSlot) return point.robot_values[index];
  return index < kFirstBaseSlot ? point.ext_axes[index - kFirstExtSlot] : point.base_axes[index - kFirstBaseSlot];
}

rpc_se_pose pose_of(const rpc_se_point& point) {
  const auto [x, y, z, rx, ry, rz] = point.robot_values;
  return {x, y, z, rx, ry, rz};
}

void set_pose(rpc_se_point& point, const rpc_se_pose& pose) {
  point.robot_values = {pose.x, pose.y, pose.z, pose.rx, pose.ry, pose.rz};
}

mot_pose to_mot_pose(const rpc_se_pose& pose) {
  return {from_mm(pose.x),       from_mm(pose.y),       from_mm(pose.z),
          from_degrees(pose.rx), from_degrees(pose.ry), from_degrees(pose.rz)};
}

MATH64_Frame3 to_frame(const rpc_se_pose& pose) { return mot_pose_to_frame(to_mot_pose(pose)); }

rpc_se_pose to_se_pose(const MATH64_Frame3& frame) {
  const mot_pose pose = mot_frame_to_pose(frame);
  return {to_mm(pose.x), to_mm(pose.y), to_mm(pose.z), to_degrees(pose.rx), to_degrees(pose.ry), to_degrees(pose.rz)};
}

mot_joints to_joints(const rpc_se_point& point, const mot_common& common) {
  rpc_se_point shown = point;
  AxisValues by_slot{};
  for (int slot = 0; slot < kMaxAxes; ++slot) {
    by_slot[slot] = from_shown_axis_value(point_coordinate(shown, slot), common.joints[slot].is_linear());
  }
  return mot_from_slots(common, by_slot);
}

rpc_se_point to_joint_point(const mot_joints& joints, const mot_common& common) {
  rpc_se_point point{.is_joint = 1};
  const AxisValues by_slot = mot_to_slots(common, joints);
  for (int slot = 0; slot < kMaxAxes; ++slot) {
    point_coordinate(point, slot) = to_shown_axis_value(by_slot[slot], common.joints[slot].is_linear());
  }
  return point;
}

rob_load_data to_load_data(const rpc_se_load& load) {
  const auto from_kg_mm2 = [](double inertia) { return inertia / square(kMmPerMetre); };
  return {load.mass,
          {from_mm(load.x), from_mm(load.y), from_mm(load.z)},
          MATH64_InertiaInit(from_kg_mm2(load.ixx), from_kg_mm2(load.iyy), from_kg_mm2(load.izz), 0, 0, 0)};
}

}  // namespace tesmar
