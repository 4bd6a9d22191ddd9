// The motion common block: the configuration in force and all that is derived from it.
//
// A plain value. The interface keeps the master, the cycle plans with a copy of its own, and
// `mot_get_common` hands out further copies.
#pragma once

#include <array>

#include "controller/kinematics/robot_model.h"
#include "controller/math/frame.h"
#include "controller/motion/mot_axes.h"
#include "controller/motion/mot_cfg.h"

namespace tesmar {

/// A two-axis positioner carries its work in `first` x motion x `second` x motion.
struct mot_ext_pair {
  MATH64_Frame3 first{};
  MATH64_Frame3 second{};
};

struct mot_common {
  MATH64_Vector3 gravity{};  ///< In the world, m/s2.
  mot_cfg cfg{};
  mot_motor_zero motor_zero{};
  mot_compensation compensation{};
  double lookahead_time = 0;  ///< How much planned path the velocity profile wants ahead of it, s.

  rob_model robot{};
  std::array<MATH64_Frame3, kMaxExtAxes> ext_frames{};
  std::array<mot_ext_pair, kMaxExtAxes / 2> ext_pairs{};

  /// Every axis by slot. Base axes are linear whether enabled or not.
  std::array<rob_joint, kMaxAxes> joints{};
  int axis_count = 0;                     ///< Axes that exist; 0 while there is no robot.
  std::array<int, kMaxAxes> axis_slot{};  ///< The slot of each packed axis.

  int robot_dof() const { return cfg.robot.dof; }
  int ext_dof() const { return cfg.ext.dof; }
  bool base_enabled(int xyz) const { return cfg.base[xyz].enable; }

  /// The description of a packed axis.
  const rob_joint& axis(int packed) const { return joints[axis_slot[packed]]; }
};

/// Whether a configuration has an axis in this slot.
bool mot_has_slot(const mot_cfg& cfg, int slot);

/// The entry of the configuration that describes an axis slot.
const mot_cfg_joint& mot_slot_cfg(const mot_cfg& cfg, int slot);

/// Derives everything in `common` from a configuration that has been validated. Motor zeros and
/// compensation stay.
void mot_common_setup(const mot_cfg& cfg, mot_common& common);

MATH64_Frame3 mot_pose_to_frame(const mot_pose& pose);
mot_pose mot_frame_to_pose(const MATH64_Frame3& frame);

AxisValues mot_pack(const mot_common& common, const mot_joints& joints);
mot_joints mot_unpack(const mot_common& common, const AxisValues& packed);

/// The same for values by slot; the slots of axes that do not exist give 0.
AxisValues mot_to_slots(const mot_common& common, const mot_joints& joints);
mot_joints mot_from_slots(const mot_common& common, const AxisValues& by_slot);

/// Motor speeds of axis speeds through gears and couplings; likewise accelerations. All packed.
AxisValues mot_motor_rates(const mot_common& common, const AxisValues& axis_rates);
AxisValues mot_axis_rates(const mot_common& common, const AxisValues& motor_rates);

/// Motor positions of axis positions, motor zeros included, and back. All packed.
AxisValues mot_motor_positions(const mot_common& common, const AxisValues& axis_positions);
AxisValues mot_axis_positions(const mot_common& common, const AxisValues& motor_positions);

}  // namespace tesmar
