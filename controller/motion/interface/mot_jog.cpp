#include "controller/motion/interface/mot_jog.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "controller/core/numbers.h"
#include "controller/motion/interface/move_builder.h"

namespace tesmar {
namespace {

constexpr int kDirectionsPerFrame = 3;
constexpr mot_inc_frame kJogFrames[] = {mot_inc_frame::World, mot_inc_frame::RobotBase, mot_inc_frame::Tool,
                                        mot_inc_frame::User};
constexpr double mot_pose::*kTranslations[] = {&mot_pose::x, &mot_pose::y, &mot_pose::z};
constexpr double mot_pose::*kRotations[] = {&mot_pose::rx, &mot_pose::ry, &mot_pose::rz};

/// How far a jog goes; nothing for a continuous one.
using Increment = std::optional<double>;

/// What is wrong with the speed and the increment of a jog, if anything; `invalid` for what makes no sense at all. The
/// speed of a continuous jog gives its direction. That of an increment is only how fast: the increment has the sign.
std::optional<MotMsg> complaint_about(Increment increment, double speed, MotMsg invalid) {
  if (speed == 0 || !std::isfinite(speed) || !std::isfinite(increment.value_or(0))) return invalid;
  if (!increment) return std::nullopt;
  if (speed < 0) return MotMsg::NegativeStepSpeed;
  // The planners would move nothing, or nothing in some directions as rounding falls.
  if (std::abs(*increment) <= kShortestTravel) return MotMsg::IncrementTooSmall;
  return std::nullopt;
}

/// The increment with the sign of the speed; for a continuous jog, what `rate` covers in a second.
double signed_travel(Increment increment, double speed, double rate) {
  return increment.value_or(rate) * MATH_sign(speed);
}

/// Whether two jogs move the same axis, or along or about the same axis of the same frame.
bool moves_same_axis(const mot_move_cmd& a, const mot_move_cmd& b) {
  for (int slot = 0; slot < kMaxAxes; ++slot) {
    if ((a.increment.at_slot(slot) != 0) != (b.increment.at_slot(slot) != 0)) return false;
  }
  const mot_pose& p = a.pose_increment;
  const mot_pose& q = b.pose_increment;
  const auto moves = [](double value) { return value != 0; };
  return moves(p.x) == moves(q.x) && moves(p.y) == moves(q.y) && moves(p.z) == moves(q.z) &&
         moves(p.rx) == moves(q.rx) && moves(p.ry) == moves(q.ry) && moves(p.rz) == moves(q.rz);
}

/// Whether `next` goes on with the jog `last`: the same axis in the same frame and coordinate system, both continuous
/// or both by increments. A continuous jog must also keep its direction and speed, for its repeats carry no
/// identifier; increments of either sign join up, as the notches of a wheel turned back do.
bool goes_on_with(const QueuedMove& next, const QueuedMove& last) {
  const mot_move_cmd& a = next.cmd;
  const mot_move_cmd& b = last.cmd;
  if (next.continuous_jog != last.continuous_jog || a.type != b.type || a.inc_frame != b.inc_frame ||
      a.frames != b.frames || !moves_same_axis(a, b))
    return false;
  return !next.continuous_jog || (a.increment == b.increment && a.pose_increment == b.pose_increment);
}

mot_move_id queue_jog(MoveBuilder& move, Increment increment) {
  move.cmd().jog = true;
  const MotionReport report = motion_exchange().report();
  // The answer belongs to the jog, not to the moment: from the cycle that stops it, while the robot still brakes too,
  // whatever continuous jog comes before the next press is a late repeat of it.
  if (const mot_move_id lapsed = report.lapsed_jog;
      !increment && lapsed != 0 && lapsed != move.interface().released_lapse) {
    if (std::exchange(move.interface().told_lapse, lapsed) != lapsed) mot_log(MotMsg::JogLapsed);
    return kMoveInvalidInput;
  }
  const std::optional<QueuedMove>& last = move.interface().last_jog;
  if (last && report.info.busy && !goes_on_with({move.cmd(), !increment}, *last)) {
    if (const std::optional<mot_move_id> refused = move.refusal()) return *refused;
    // The old axis brakes as from a released key, and what was queued for it is dropped. A later try starts the new
    // one from rest.
    motion_exchange().post(MotionCommand::StopToReady);
    return kMoveBusy;
  }
  if (increment) return move.queue();
  if (const std::optional<mot_move_id> refused = move.refusal()) return *refused;
  if (report.running_jog == 0) return move.queue_continuous_jog();
  // The jog ends for its repeats when the stop is asked for, on whichever thread they come, not when the cycle takes
  // it: they are refused as in the state that the stop leads to.
  if (report.stop_waiting) return kMoveWrongState;
  motion_exchange().change_settings([](MotionSettings& settings) { ++settings.jog_repeats; });
  return report.running_jog;
}

/// A group of axis slots.
struct AxisGroup {
  int first, count;
};
constexpr AxisGroup kRobotGroup{0, kMaxRobotJoints};
constexpr AxisGroup kExtGroup{kFirstExtSlot, kMaxExtAxes};
constexpr AxisGroup kBaseGroup{kFirstBaseSlot, kBaseAxes};

mot_move_id jog_axis(AxisGroup group, int axis, const rob_load_data& load, mot_path_type_enum path_type,
                     Increment increment, double factor) {
  const bool coordinated = mot_is_coordinated(path_type);
  MoveBuilder move(coordinated ? mot_move_type::IncCoord : mot_move_type::IncJoint, {.load = load});
  const mot_common& common = move.interface().common;
  if (!valid_index(axis, group.count) || !mot_has_slot(common.cfg, group.first + axis)) return 0;

  const rob_joint& joint = common.joints[group.first + axis];
  const double manual_limit = joint.is_linear() ? common.cfg.motion.joint_vel_linear : common.cfg.motion.joint_vel_rot;
  const std::optional<MotMsg> complaint = complaint_about(increment, factor, MotMsg::InvalidAxisJog);
  mot_move_cmd& cmd = move.require(!complaint, complaint.value_or(MotMsg::InvalidAxisJog)).by({}).cmd();
  cmd.speed = kJogShare * std::min(std::abs(factor), 1.0);
  cmd.speed_lock = increment.has_value();
  cmd.increment.at_slot(group.first + axis) =
      signed_travel(increment, factor, cmd.speed * std::min(manual_limit, joint.vel_max));
  if (coordinated) cmd.frames.path_type = path_type;
  return queue_jog(move, increment);
}

mot_move_id jog_tool(mot_move_type type, mot_jog_type_enum direction, const MATH64_Frame3& user,
                     const MATH64_Frame3& tool, Increment increment, double speed, const rob_load_data& load) {
  MoveBuilder move(type, {.load = load});
  const int code = static_cast<int>(direction);
  const std::optional<MotMsg> complaint = valid_index(code, std::size(kJogFrames) * kDirectionsPerFrame)
                                              ? complaint_about(increment, speed, MotMsg::InvalidCartesianJog)
                                              : MotMsg::InvalidCartesianJog;
  const bool sound = !complaint;
  mot_move_cmd& cmd =
      move.require(sound, complaint.value_or(MotMsg::InvalidCartesianJog)).by({}).in({user, tool}).cmd();
  if (sound) {
    const bool linear = type == mot_move_type::IncLinear;
    const mot_cfg_motion& limits = move.interface().common.cfg.motion;
    cmd.speed = kJogShare * std::min(std::abs(speed), linear ? limits.cart_vel_linear : limits.cart_vel_rot);
    cmd.speed_lock = increment.has_value();
    cmd.inc_frame = kJogFrames[code / kDirectionsPerFrame];
    cmd.pose_increment.*(linear ? kTranslations : kRotations)[code % kDirectionsPerFrame] =
        signed_travel(increment, speed, cmd.speed);
  }
  return queue_jog(move, increment);
}

}  // namespace

mot_move_id mot_jog_rob_joint(int joint, const rob_load_data& load, double speed) {
  return jog_axis(kRobotGroup, joint, load, mot_path_type_enum::World, std::nullopt, speed);
}

mot_move_id mot_jog_ext_joint(int axis, const rob_load_data& load, mot_path_type_enum path_type, double speed) {
  return jog_axis(kExtGroup, axis, load, path_type, std::nullopt, speed);
}

mot_move_id mot_jog_base_joint(int axis, const rob_load_data& load, mot_path_type_enum path_type, double speed) {
  return jog_axis(kBaseGroup, axis, load, path_type, std::nullopt, speed);
}

mot_move_id mot_jog_rob_joint_inc(int joint, const rob_load_data& load, double increment, double speed) {
  return jog_axis(kRobotGroup, joint, load, mot_path_type_enum::World, increment, speed);
}

mot_move_id mot_jog_ext_joint_inc(int axis, const rob_load_data& load, mot_path_type_enum path_type, double increment,
                                  double speed) {
  return jog_axis(kExtGroup, axis, load, path_type, increment, speed);
}

mot_move_id mot_jog_base_joint_inc(int axis, const rob_load_data& load, mot_path_type_enum path_type, double increment,
                                   double speed) {
  return jog_axis(kBaseGroup, axis, load, path_type, increment, speed);
}

mot_move_id mot_jog_linear(mot_jog_type_enum direction, const MATH64_Frame3& user, const MATH64_Frame3& tool,
                           double speed, const rob_load_data& load) {
  return jog_tool(mot_move_type::IncLinear, direction, user, tool, std::nullopt, speed, load);
}

mot_move_id mot_jog_rot(mot_jog_type_enum direction, const MATH64_Frame3& user, const MATH64_Frame3& tool, double speed,
                        const rob_load_data& load) {
  return jog_tool(mot_move_type::IncRot, direction, user, tool, std::nullopt, speed, load);
}

mot_move_id mot_jog_linear_inc(mot_jog_type_enum direction, const MATH64_Frame3& user, const MATH64_Frame3& tool,
                               double increment, double speed, const rob_load_data& load) {
  return jog_tool(mot_move_type::IncLinear, direction, user, tool, increment, speed, load);
}

mot_move_id mot_jog_rot_inc(mot_jog_type_enum direction, const MATH64_Frame3& user, const MATH64_Frame3& tool,
                            double increment, double speed, const rob_load_data& load) {
  return jog_tool(mot_move_type::IncRot, direction, user, tool, increment, speed, load);
}

}  // namespace tesmar
