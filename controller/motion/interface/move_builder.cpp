#include "controller/motion/interface/move_builder.h"

#include <cmath>

#include "controller/motion/cycle/signals.h"

namespace tesmar {
namespace {

constexpr double kLowestAccRatio = 0.01;
constexpr double kHighestAccRatio = 10;

/// Lift, traverse and lowering each get an identifier.
constexpr int kDoorStages = 3;

}  // namespace

MoveBuilder::MoveBuilder(mot_move_type type, const mot_move_params& params) {
  cmd().type = type;
  cmd().target = cmd().increment = mot_unpack(interface_->common, {});
  cmd().speed = params.speed;
  cmd().zone = params.zone;
  cmd().load = params.load;
  require(is_finite(params.load), MotMsg::InvalidLoad);
  require(std::isfinite(params.speed) && std::isfinite(params.zone), MotMsg::InvalidParameter);
  take_options(params.addin);
}

void MoveBuilder::take_options(const mot_move_addin& addin) {
  mot_move_cmd& move = cmd();
  move.tag = addin.tag;
  move.rot_speed = addin.rot_speed;
  if (addin.acc_ratio >= kLowestAccRatio && addin.acc_ratio <= kHighestAccRatio) move.acc_scale = addin.acc_ratio;
  move.speed_lock = addin.speed_lock;
  move.flag = addin.flag;
  move.event = addin.event;
  move.conveyor = addin.conveyor;
  move.weave = addin.weave;
  move.until = addin.until.has_value();
  move.until_data.input = addin.until.value_or(mot_signal{});

  const bool sound_event = !addin.event || (is_settable(addin.event->output) && std::isfinite(addin.event->offset));
  const bool sound_until = !addin.until || is_watchable(*addin.until);
  require(sound_event && sound_until && std::isfinite(addin.rot_speed) && std::isfinite(addin.conveyor.latch_pos),
          MotMsg::InvalidParameter);
}

MoveBuilder& MoveBuilder::require(bool sound, MotMsg complaint, int argument) {
  if (!sound && !complaint_) {
    complaint_ = complaint;
    complaint_argument_ = argument;
  }
  return *this;
}

void MoveBuilder::take_axes(const mot_joint_target& given, mot_joints& joints) {
  const auto take = [this](const std::optional<MATH64_Col>& values, MATH64_Col& group, bool& absent, MotMsg complaint) {
    absent = !values;
    if (absent) return;
    require(values->count == group.count && is_finite(*values), complaint);
    group = make_col(values->data, group.count);
  };
  take(given.robot, joints.robot, cmd().robot_absent, MotMsg::InvalidRobotJoints);
  take(given.ext, joints.ext, cmd().ext_absent, MotMsg::InvalidExtJoints);
  take(given.base, joints.base, cmd().base_absent, MotMsg::InvalidBaseJoints);
}

MoveBuilder& MoveBuilder::to(const mot_joint_target& target) {
  take_axes(target, cmd().target);
  return *this;
}

MoveBuilder& MoveBuilder::to(const mot_pose_target& target) {
  cmd().target_frame = target.frame.value_or(MATH64_Frame3{});
  cmd().joint_cfg = target.joint_cfg;
  require(is_finite(cmd().target_frame), MotMsg::InvalidFrame);
  take_axes({.ext = target.ext, .base = target.base}, cmd().target);
  cmd().robot_absent = !target.frame;
  return *this;
}

MoveBuilder& MoveBuilder::by(const mot_joint_target& increment) {
  take_axes(increment, cmd().increment);
  // The planner works out a target for every group: its start, where there is no increment.
  cmd().robot_absent = cmd().ext_absent = cmd().base_absent = false;
  return *this;
}

MoveBuilder& MoveBuilder::in(const mot_frames& frames) {
  cmd().frames = frames;
  return require(is_finite(frames.tool), MotMsg::InvalidTool).require(is_finite(frames.user), MotMsg::InvalidUser);
}

std::optional<mot_move_id> MoveBuilder::refusal() const {
  if (!mot_accepts_moves(motion_exchange().state())) return kMoveWrongState;
  if (complaint_) {
    mot_log(*complaint_, complaint_argument_);
    return kMoveInvalidInput;
  }
  if (interface_->egm_mode && move_.cmd.type != mot_move_type::Egm) {
    mot_log(MotMsg::RefusedWhileGuided);
    return kMoveGuided;
  }
  return std::nullopt;
}

mot_move_id MoveBuilder::queue() {
  if (const std::optional<mot_move_id> refused = refusal()) return *refused;
  const bool door = cmd().type == mot_move_type::DoorJoint || cmd().type == mot_move_type::DoorPoint;
  const mot_move_id id = motion_exchange().post(move_, door ? kDoorStages : 1);
  if (id > 0) interface_->last_jog = cmd().jog ? std::optional{move_} : std::nullopt;
  return id;
}

mot_move_id MoveBuilder::queue_continuous_jog() {
  move_.continuous_jog = true;
  return queue();
}

}  // namespace tesmar
