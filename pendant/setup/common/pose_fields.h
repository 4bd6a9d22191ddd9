// The six rows in which a position and an orientation are typed.
#pragma once

#include <QCoreApplication>

#include "pendant/kit/forms/bound_form.h"
#include "rpc/motion_records.h"

class PoseFields {
  Q_DECLARE_TR_FUNCTIONS(PoseFields)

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
    form.number(tr("X(mm)"), field(&Pose::x), length);
    form.number(tr("Y(mm)"), field(&Pose::y), length);
    form.number(tr("Z(mm)"), field(&Pose::z), length);
    form.number(tr("Rx(deg)"), field(&Pose::rx), angle);
    form.number(tr("Ry(deg)"), field(&Pose::ry), angle);
    form.number(tr("Rz(deg)"), field(&Pose::rz), angle);
  }
};
