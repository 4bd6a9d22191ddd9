// The motion instructions that queue no move: settings for the moves that follow, shifts, and MSHIFT.
#include <algorithm>

#include "controller/core/units.h"
#include "controller/motion/interface/mot.h"
#include "controller/script/engine/records.h"
#include "controller/script/instructions/motion/handlers.h"
#include "controller/script/instructions/motion/move_state.h"

namespace tesmar {
namespace {

/// In the order of the fields of a pose.
constexpr std::string_view kPoseKeywords[kFrameElements] = {"X=", "Y=", "Z=", "RX=", "RY=", "RZ="};

constexpr std::pair<std::string_view, ShiftFrame> kShiftFrames[] = {
    {"GF", ShiftFrame::Global}, {"RF", ShiftFrame::Robot}, {"TF", ShiftFrame::Tool}, {"UF", ShiftFrame::User}};

/// The argument of CHANGETF and CHANGEUF; 0 ends the override.
int frame_override(const InsCall& call, std::string_view keyword) {
  call.require_arguments(1);
  const std::int32_t index = call.arg(1).after(keyword).integer();
  if (index < 0 || index > kFrameCount) fail_line(SeMsg::IntegerOutOfRange, 1, index, 0, kFrameCount);
  return index;
}

/// The pose of a point in its user frame. A joint point has to name its tool and its user frame.
MATH64_Frame3 cal_local_frame(const Argument& argument) {
  const rpc_se_point point = argument.point();
  if (point.is_joint != 1) return to_frame(pose_of(point));
  const auto exists = [](int index) { return index >= 1 && index <= kFrameCount; };
  if (!exists(point.tool_index) || !exists(point.user_index)) {
    kSeMessages.error(exists(point.tool_index) ? SeMsg::MoveUserRange : SeMsg::MoveToolRange);
    argument.reject();
  }
  return se_move_calc_point(point, mot_path_type_enum::World).frame;
}

}  // namespace

InsResult MOVDONE_Handler(InsCall& /*call*/) { return motion_is_done() ? InsResult::Done : InsResult::Again; }

InsResult MOVLOAD_Handler(InsCall& call) {
  call.require_arguments(1);
  call.globals.active_load = call.arg(1).index_of(se_data_type_enum::LOAD) - 1;
  se_set_TUL_modified();
  return InsResult::Done;
}

InsResult MOVACC_Handler(InsCall& call) {
  call.require_arguments(1);
  g_move.acc_scale = call.arg(1).starts_with("ACC=") ? call.arg(1).after("ACC=").finite_real() / 100 : 0;
  return InsResult::Done;
}

InsResult MOVUNIT_Handler(InsCall& call) {
  call.require_arguments(3);
  const std::int32_t robot = call.arg(1).after("ROB=").integer();
  const std::int32_t ext = call.arg(2).after("EXT=").integer();
  const std::int32_t base = call.arg(3).after("BASE=").integer();
  g_move.moves_robot = robot != 0;
  g_move.moves_ext = ext != 0;
  g_move.moves_base = base != 0;
  return InsResult::Done;
}

InsResult COLSUP_Handler(InsCall& call) {
  call.require_arguments(2);
  const bool on = call.arg(1).starts_with("ON");
  if (!on && !call.arg(1).starts_with("OFF")) call.arg(1).reject(SeMsg::TypeMismatch);
  mot_set_col_sup_data(on, call.arg(2).after("LEVEL=").integer());
  return InsResult::Done;
}

InsResult SETTRQLMT_Handler(InsCall& call) {
  call.require_arguments(kMaxRobotJoints);
  std::array<float, kMaxRobotJoints> ratios;
  for (int joint = 0; joint < kMaxRobotJoints; ++joint)
    ratios[joint] = static_cast<float>(call.arg(joint + 1).integer()) * 0.01F;
  mot_set_motor_trq_limit(ratios);
  return InsResult::Done;
}

InsResult CHANGETF_Handler(InsCall& call) {
  g_move.change_tf = frame_override(call, "TOOL=");
  return InsResult::Done;
}

InsResult CHANGEUF_Handler(InsCall& call) {
  g_move.change_uf = frame_override(call, "USER=");
  return InsResult::Done;
}

InsResult SFTON_Handler(InsCall& call) {
  call.require_arguments(1);
  Shift shift;
  rpc_se_pose by;
  for (int position = 1; call.has_arg(position); ++position) {
    const Argument argument = call.arg(position);
    for (const auto& [keyword, frame] : kShiftFrames) {
      if (argument.starts_with(keyword)) shift.frame = frame;
    }
    for (int i = 0; i < kFrameElements; ++i) {
      if (argument.starts_with(kPoseKeywords[i])) *fields_of(by)[i] = argument.after(kPoseKeywords[i]).finite_real();
    }
    shift.about_tcp |= argument.starts_with("RTCP");
  }
  shift.by = to_frame(by);
  g_move.shift = shift;
  return InsResult::Done;
}

InsResult SFTOFF_Handler(InsCall& /*call*/) {
  g_move.shift.reset();
  return InsResult::Done;
}

/// Measures the shift that SFTON with RTCP needs to take the first point to the second.
InsResult MSHIFT_Handler(InsCall& call) {
  constexpr int kFirstResult = 3;
  call.require_arguments(2);
  const MATH64_Frame3 from = cal_local_frame(call.arg(1));
  const MATH64_Frame3 to = cal_local_frame(call.arg(2));
  rpc_se_pose shift = to_se_pose({to.pos - from.pos, to.rot * MATH64_Rotation3Inverse(from.rot)});
  for (int i = 0; i < kFrameElements && call.has_arg(kFirstResult + i); ++i) {
    const Variable result =
        call.arg(kFirstResult + i).after(kPoseKeywords[i]).variable(Accept::Boolean | Accept::Integer | Accept::Real);
    result.store(*fields_of(shift)[i]);
  }
  return InsResult::Done;
}

}  // namespace tesmar
