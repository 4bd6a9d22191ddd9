// The serial robot types as chains of Orocos KDL, written from the table in docs/robots.md: an independent reference.
#pragma once

#include <kdl/chain.hpp>
#include <kdl/jntarray.hpp>
#include <utility>
#include <vector>

#include "controller/kinematics/robot_model.h"
#include "controller/math/column.h"

namespace tesmar {

inline KDL::Vector to_kdl(const MATH64_Vector3& v) { return {v.x, v.y, v.z}; }

inline KDL::Frame to_kdl(const MATH64_Frame3& f) {
  return {{to_kdl(f.rot.x_axis()), to_kdl(f.rot.y_axis()), to_kdl(f.rot.z_axis())}, to_kdl(f.pos)};
}

inline KDL::RigidBodyInertia to_kdl(const rob_load_data& body) {
  const MATH64_Matrix& i = body.inertia;
  return KDL::RigidBodyInertia(body.mass, to_kdl(body.centre),
                               KDL::RotationalInertia(i(0, 0), i(1, 1), i(2, 2), i(0, 1), i(0, 2), i(1, 2)));
}

/// From the robot's own base to its flange, one segment for each joint of the chain and no more.
class KdlRobot {
 public:
  KdlRobot(const rob_model& model, const rob_load_data& payload) : dof_(model.dof) {
    describe(model);
    for (std::size_t i = 0; i < steps_.size(); ++i) {
      const Step& step = steps_[i];
      const bool last = i + 1 == steps_.size();
      const KDL::Frame end =
          last ? KDL::Frame(tip_rot_, tip_) * to_kdl(model.flange) : KDL::Frame(steps_[i + 1].offset);
      const KDL::Vector origin = i == 0 ? step.offset : KDL::Vector::Zero();
      const KDL::Joint joint(origin, step.move.axis, step.move.type);
      // KDL wants a segment's inertia in the frame at its end.
      const KDL::RigidBodyInertia link = step.link < 0 ? KDL::RigidBodyInertia() : to_kdl(model.links[step.link]);
      chain_.addSegment(KDL::Segment(joint, KDL::Frame(origin) * end,
                                     end.Inverse() * link + (last ? to_kdl(payload) : KDL::RigidBodyInertia())));
    }
  }

  const KDL::Chain& chain() const { return chain_; }

  KDL::JntArray chain_values(const MATH64_Col& joints) const {
    KDL::JntArray values(chain_.getNrOfJoints());
    for (unsigned i = 0; i < values.rows(); ++i) {
      for (int j = 0; j < dof_; ++j) values(i) += steps_[i].weights[j] * joints[j];
    }
    return values;
  }

  MATH64_Col joint_torques(const KDL::JntArray& chain_torques) const {
    MATH64_Col torques = MATH64_ColInit1(dof_);
    for (unsigned i = 0; i < chain_torques.rows(); ++i) torques = torques + steps_[i].weights * chain_torques(i);
    return torques;
  }

 private:
  struct Move {
    KDL::Joint::JointType type;
    KDL::Vector axis;
  };
  struct Step {
    KDL::Vector offset;
    Move move;
    MATH64_Col weights;  ///< Of the robot's joints in this one's value.
    int link;            ///< -1 for none.
  };

  void describe(const rob_model& model) {
    const Move rx{KDL::Joint::RotAxis, {1, 0, 0}}, tx{KDL::Joint::TransAxis, {1, 0, 0}};
    const Move ry{KDL::Joint::RotAxis, {0, 1, 0}}, ty{KDL::Joint::TransAxis, {0, 1, 0}};
    const Move rz{KDL::Joint::RotAxis, {0, 0, 1}}, tz{KDL::Joint::TransAxis, {0, 0, 1}};
    const auto [a, b, c, d, e, f, g, h, max, min] = model.lengths;
    const int code = static_cast<int>(model.type);
    switch (code) {
      case 100: move(model.joints[0].is_linear() ? tx : rz).shift(a, 0, 0); break;
      case 301: shift(a, 0, 0).move(tx).shift(0, b, 0).move(ty).shift(0, 0, c).move(tz); break;
      case 302: move(rz).shift(a, 0, 0).move(rz).shift(b, 0, 0).move(rz); break;
      case 401: move(rz).shift(a, 0, 0).move(rz).shift(b, 0, c).move(tz).move(rz); break;
      case 402: shift(0, 0, c).move(tz).move(rz).shift(a, 0, 0).move(rz).shift(b, 0, 0).move(rz); break;
      case 405: move(rz).shift(a + b + c, d, 0).move(tx).shift(0, 0, e + f - g).move(tz).move(rz); break;
      case 406: shift(a, 0, 0).move(tx).shift(0, b, 0).move(ty).shift(0, 0, c).move(tz).move(rz); break;
      case 407: move(rz).shift(a, 0, c).move(tz).move(rz).shift(b, 0, 0).move(rz); break;
      case 408: move(rz).shift(0, 0, b).move(tz).shift(a, 0, 0).move(tx).move(rz); break;
      case 404:
      case 409:
        move(rz).shift(a, d, e).move(ry).shift(0, 0, f).move(ry);
        steps_.push_back({{b, 0, 0}, ry, make_col({0, code == 404 ? -1.0 : 0.0, -1, 0}), -1});
        shift(c, 0, -g).move(rz);
        break;
      case 602:
        move(rz).shift(0, 0, c).move(ry).shift(0, 0, d).move(ry).shift(0, 0, e).move(ry);
        shift(0, a, 0).move(rz).shift(0, 0, f).move(ry).shift(0, b, 0);
        tip_rot_ = KDL::Rotation::RotX(-MATH_Pi / 2);
        break;
      default:
        move(rz).shift(a, d, e).move(ry).shift(0, 0, f).move(ry).shift(b, h, g);
        move(rx).move(ry).move(rx).shift(c, 0, 0);
        tip_rot_ = KDL::Rotation::RotY(MATH_Pi / 2);
    }
    if (code == 409 || code == 604) steps_[2].weights[1] = -1;
    if (code == 100 && model.joints[0].is_linear()) std::swap(steps_[0].offset, tip_);
  }

  KdlRobot& shift(double x, double y, double z) {
    tip_ += KDL::Vector(x, y, z);
    return *this;
  }

  /// By the robot's next joint.
  KdlRobot& move(const Move& how) {
    Step step{std::exchange(tip_, KDL::Vector::Zero()), how, MATH64_ColInit1(dof_), moved_++};
    step.weights[step.link] = 1;
    steps_.push_back(step);
    return *this;
  }

  int dof_;
  int moved_ = 0;
  std::vector<Step> steps_;
  KDL::Vector tip_ = KDL::Vector::Zero();
  KDL::Rotation tip_rot_ = KDL::Rotation::Identity();
  KDL::Chain chain_;
};

}  // namespace tesmar
