#include "controller/motion/planner/joint_space.h"

#include <algorithm>
#include <cmath>

#include "controller/motion/profile/point_limits.h"

namespace tesmar {

double longest_travel(const MATH64_Col& travel) {
  double longest = 0;
  for (const double value : travel) longest = std::max(longest, std::abs(value));
  return longest;
}

double longest_travel(const mot_joints& travel) {
  return std::max({longest_travel(travel.robot), longest_travel(travel.ext), longest_travel(travel.base)});
}

double get_joint_s_len(const mot_common& common, const mot_joints& travel) {
  const AxisValues packed = mot_pack(common, travel);
  double sum = 0;
  for (int i = 0; i < common.axis_count; ++i) sum += square(packed[i] / common.axis(i).vel_max);
  return std::sqrt(sum);
}

TravelTime UpdateVelInTime(const mot_common& common, const mot_joints& travel, double ratio) {
  const AxisValues packed = mot_pack(common, travel);
  TravelTime time;
  for (int i = 0; i < common.axis_count; ++i) {
    const double distance = std::abs(packed[i]) / ratio;
    time.free = std::max(time.free, distance / common.axis(i).vel_max);
    time.capped = std::max(time.capped, distance / manual_speed_limit(common, common.axis(i)));
  }
  return time;
}

std::optional<int> leading_joint(const mot_common& common, int ext_axis) {
  const int joint = common.cfg.ext.sync[ext_axis] - 1;
  return joint >= 0 && joint < common.robot_dof() ? std::optional(joint) : std::nullopt;
}

void follow_leading_joints(const mot_common& common, mot_joints& joints) {
  for (int i = 0; i < common.ext_dof(); ++i) {
    if (const auto joint = leading_joint(common, i)) joints.ext[i] = joints.robot[*joint];
  }
}

}  // namespace tesmar
