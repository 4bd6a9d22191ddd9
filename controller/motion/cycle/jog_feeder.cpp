#include "controller/motion/cycle/jog_feeder.h"

#include "controller/core/system_info.h"
#include "controller/motion/move_id.h"

namespace tesmar {
namespace {

/// Long enough for the planner to stay ahead, and short enough to get near the edge of the workspace
/// before an increment ends beyond it, s.
constexpr double kIncrementTime = 0.2;

}  // namespace

bool JogFeeder::is_kept_alive(int repeats) {
  silence_ = repeats == repeats_ ? silence_ + ECAT_SRV_LOOP_TIME : 0;
  repeats_ = repeats;
  return silence_ < kJogLapse;
}

mot_move_cmd JogFeeder::next_increment(double vel_scale) const {
  const double time = kIncrementTime * vel_scale;
  const mot_joints& axes = rates_.increment;
  const mot_pose& pose = rates_.pose_increment;

  mot_move_cmd cmd = rates_;
  cmd.id = increase_move_id();
  cmd.jog_press = rates_.id;
  cmd.speed_scale = vel_scale;
  cmd.increment = {axes.robot * time, axes.ext * time, axes.base * time};
  cmd.pose_increment = {pose.x * time, pose.y * time, pose.z * time, pose.rx * time, pose.ry * time, pose.rz * time};
  return cmd;
}

}  // namespace tesmar
