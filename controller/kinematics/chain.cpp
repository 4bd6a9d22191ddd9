#include "controller/kinematics/chain.h"

#include <bit>
#include <cmath>

namespace tesmar {
namespace {

constexpr auto cross = MATH64_Vector3CrossProd;

constexpr bool slides(ChainMove move) { return move >= ChainMove::Tx; }

constexpr MATH64_Vector3 axis_of(ChainMove move) {
  constexpr std::array kAxes{kUnitX, kUnitY, kUnitZ};
  return kAxes[static_cast<std::size_t>(move) % kAxes.size()];
}

double value_of(const ChainJoint& joint, const MATH64_Col& robot_values) {
  double value = joint.joint == kPassive ? 0 : robot_values[joint.joint];
  for (JointSet rest = joint.against; rest != 0; rest &= rest - 1) value -= robot_values[std::countr_zero(rest)];
  return value;
}

/// The transpose of `value_of`.
void share_torque(const ChainJoint& joint, double torque, MATH64_Col& robot_torques) {
  if (joint.joint != kPassive) robot_torques[joint.joint] += torque;
  for (JointSet rest = joint.against; rest != 0; rest &= rest - 1) robot_torques[std::countr_zero(rest)] -= torque;
}

/// Where a joint puts its link on the link before. A turn about a principal axis mixes just two coordinates.
class Placement {
 public:
  Placement() = default;
  Placement(const ChainJoint& joint, double value) : origin_(joint.offset), move_(joint.move) {
    if (slides(move_)) {
      origin_ += axis_of(move_) * value;
    } else {
      cos_ = std::cos(value);
      sin_ = std::sin(value);
    }
  }

  const MATH64_Vector3& origin() const { return origin_; }

  MATH64_Vector3 to_parent(MATH64_Vector3 v) const {
    turn(v.x, v.y, v.z, sin_);
    return v;
  }
  MATH64_Vector3 to_link(MATH64_Vector3 v) const {
    turn(v.x, v.y, v.z, -sin_);
    return v;
  }
  void carry(MATH64_Frame3& frame) const {
    frame.pos = origin_ + to_parent(frame.pos);
    turn(frame.rot.rows[0], frame.rot.rows[1], frame.rot.rows[2], sin_);
  }

 private:
  template <typename T>
  void turn(T& x, T& y, T& z, double sin) const {
    const auto mix = [this, sin](T& u, T& v) {
      const T turned_u = u * cos_ - v * sin;
      v = u * sin + v * cos_;
      u = turned_u;
    };
    switch (move_) {
      case ChainMove::Rx: return mix(y, z);
      case ChainMove::Ry: return mix(z, x);
      case ChainMove::Rz: return mix(x, y);
      default: return;
    }
  }

  MATH64_Vector3 origin_;
  ChainMove move_ = ChainMove::Tz;
  double cos_ = 1;
  double sin_ = 0;
};

/// How a frame moves, along its own axes. Gravity enters as an upward acceleration of the base.
struct FrameMotion {
  MATH64_Vector3 angular_vel{};
  MATH64_Vector3 angular_acc{};
  MATH64_Vector3 linear_acc{};

  MATH64_Vector3 acc_at(const MATH64_Vector3& point) const {
    return linear_acc + cross(angular_acc, point) + cross(angular_vel, cross(angular_vel, point));
  }
};

/// A force, and a moment about the origin of the frame that both are given in.
struct Wrench {
  MATH64_Vector3 force{};
  MATH64_Vector3 moment{};

  static Wrench acting_at(const MATH64_Vector3& point, const MATH64_Vector3& force, const MATH64_Vector3& moment) {
    return {force, moment + cross(point, force)};
  }
  Wrench operator+(const Wrench& other) const { return {force + other.force, moment + other.moment}; }
};

FrameMotion link_motion(const FrameMotion& parent, const Placement& placement, ChainMove move, double vel, double acc) {
  FrameMotion link{placement.to_link(parent.angular_vel), placement.to_link(parent.angular_acc),
                   placement.to_link(parent.acc_at(placement.origin()))};
  const MATH64_Vector3 axis = axis_of(move);
  if (slides(move)) {
    link.linear_acc += axis * acc + cross(link.angular_vel, axis * (2 * vel));
  } else {
    link.angular_acc += axis * acc + cross(link.angular_vel, axis * vel);
    link.angular_vel += axis * vel;
  }
  return link;
}

/// What it takes to move `body` with its frame: the equations of Newton and Euler.
Wrench body_wrench(const rob_load_data& body, const FrameMotion& motion) {
  return Wrench::acting_at(
      body.centre, motion.acc_at(body.centre) * body.mass,
      body.inertia * motion.angular_acc + cross(motion.angular_vel, body.inertia * motion.angular_vel));
}

Wrench payload_wrench(const rob_load_data& payload, const MATH64_Frame3& flange, const FrameMotion& last_link) {
  const Wrench on_flange =
      body_wrench(payload, {unrotate(flange.rot, last_link.angular_vel), unrotate(flange.rot, last_link.angular_acc),
                            unrotate(flange.rot, last_link.acc_at(flange.pos))});
  return Wrench::acting_at(flange.pos, flange.rot * on_flange.force, flange.rot * on_flange.moment);
}

}  // namespace

MATH64_Frame3 chain_pose(const Chain& chain, const MATH64_Col& joints) {
  MATH64_Frame3 pose = chain.tip;
  for (int i = chain.count - 1; i >= 0; --i) Placement(chain.joints[i], value_of(chain.joints[i], joints)).carry(pose);
  return pose;
}

MATH64_Col chain_torques(const Chain& chain, const JointMotion& motion, const Loading& loading) {
  std::array<Placement, kMaxRobotJoints> placements;
  std::array<Wrench, kMaxRobotJoints> link_wrenches;

  // Outwards: how each link moves, and what that takes.
  FrameMotion moving{.linear_acc = -loading.gravity};
  for (int i = 0; i < chain.count; ++i) {
    const ChainJoint& joint = chain.joints[i];
    placements[i] = Placement(joint, value_of(joint, motion.pos));
    moving = link_motion(moving, placements[i], joint.move, value_of(joint, motion.vel), value_of(joint, motion.acc));
    if (joint.joint != kPassive) link_wrenches[i] = body_wrench(loading.links[joint.joint], moving);
  }

  // Inwards: each joint bears everything beyond it, and is driven along its own axis only.
  MATH64_Col torques = MATH64_ColInit1(static_cast<int>(loading.links.size()));
  Wrench beyond = payload_wrench(loading.payload, chain.tip * loading.flange, moving);
  for (int i = chain.count - 1; i >= 0; --i) {
    const ChainJoint& joint = chain.joints[i];
    const Placement& placement = placements[i];
    const Wrench borne = link_wrenches[i] + beyond;
    share_torque(joint, MATH64_Vector3DotProd(axis_of(joint.move), slides(joint.move) ? borne.force : borne.moment),
                 torques);
    beyond = Wrench::acting_at(placement.origin(), placement.to_parent(borne.force), placement.to_parent(borne.moment));
  }
  return torques;
}

}  // namespace tesmar
