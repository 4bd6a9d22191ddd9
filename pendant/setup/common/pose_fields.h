// The six rows in which a position and an orientation are typed.
#pragma once

#include <iterator>

#include "pendant/kit/forms/bound_form.h"
#include "pendant/model/conversions.h"
#include "rpc/motion_records.h"

class PoseFields {
 public:
  /// `pose` leads to an rpc_se_pose or an rpc_mot_frame. Either is shown in millimetres and degrees.
  template <class Record, class Member>
  static void add(BoundForm<Record>& form, Member pose) {
    using Pose = std::remove_reference_t<std::invoke_result_t<Member, Record&>>;
    constexpr bool kInMetres = std::is_same_v<Pose, rpc_mot_frame>;
    const double length = kInMetres ? Unit::Milli : Unit::None;
    const double angle = kInMetres ? Unit::Degree : Unit::None;
    const auto field = [pose](double Pose::*value) {
      return [=](auto& record) -> auto& { return std::invoke(pose, record).*value; };
    };
    constexpr double Pose::*kValues[] = {&Pose::x, &Pose::y, &Pose::z, &Pose::rx, &Pose::ry, &Pose::rz};
    constexpr int kLengths = 3;
    for (int axis = 0; axis < static_cast<int>(std::size(kValues)); ++axis) {
      form.number(UnitHelper::poseAxisTitle(axis), field(kValues[axis]), axis < kLengths ? length : angle);
    }
  }
};
