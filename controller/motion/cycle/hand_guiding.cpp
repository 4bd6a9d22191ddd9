#include "controller/motion/cycle/hand_guiding.h"

#include <cmath>

#include "controller/core/system_info.h"
#include "controller/motion/profile/filter.h"
#include "controller/motion/profile/friction.h"

namespace tesmar {
namespace {

MATH64_Col torques_of(const mot_common& common, const MotorSamples& motors) {
  MATH64_Col torques = MATH64_ColInit1(common.robot_dof());
  for (int joint = 0; joint < torques.count; ++joint) torques[joint] = motors[joint].trq;
  return torques;
}

}  // namespace

void start_hand_guiding(const mot_common& common, const SetPointBlock& block) {
  const MATH64_Col holding = torques_of(common, block[0]);
  mot_trq_filter_reset({holding.begin(), holding.end()});
}

void add_guiding_torques(const mot_common& common, const Drives& drives, SetPointBlock& block) {
  MATH64_Col wanted = torques_of(common, block[0]);
  for (int joint = 0; joint < wanted.count; ++joint) {
    const double speed_ratio = drives.feedback(joint).velocity / common.axis(joint).m_vel_max;
    wanted[joint] += common.cfg.robot.drag_go[joint].fric_ratio * mot_fric_exe(common.compensation[joint], speed_ratio);
  }
  for (int k = 0; k < ECAT_SRV_INT_NUM; ++k) {
    MATH64_Col smoothed = wanted;
    mot_trq_filter_exe({smoothed.begin(), smoothed.end()});
    for (int joint = 0; joint < smoothed.count; ++joint) block[k][joint].trq = smoothed[joint];
  }
}

std::optional<int> find_runaway_joint(const mot_common& common, const mot_motion_info& info) {
  for (int joint = 0; joint < common.robot_dof(); ++joint) {
    const double limit = common.cfg.robot.drag_go[joint].vel_ratio * common.axis(joint).vel_max;
    if (limit > 0 && std::abs(info.axes[joint].joint_vel) > limit) return joint;
  }
  return std::nullopt;
}

}  // namespace tesmar
