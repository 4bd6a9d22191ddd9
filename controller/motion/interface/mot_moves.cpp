#include "controller/motion/interface/mot_moves.h"

#include <algorithm>
#include <cmath>

#include "controller/motion/interface/move_builder.h"
#include "controller/motion/move_id.h"
#include "controller/motion/planner/frames.h"

namespace tesmar {
namespace {

using enum mot_move_type;

constexpr double kShortestEgmTime = 0.001;
constexpr double kLongestEgmTime = 0.1;

bool are_finite(std::initializer_list<double> values) {
  return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

bool is_finite(const mot_pose& pose) { return are_finite({pose.x, pose.y, pose.z, pose.rx, pose.ry, pose.rz}); }

bool is_sound(const mot_egm_target& sample) {
  return is_finite(make_col(sample.values, kMaxRobotJoints)) &&
         are_finite({sample.progress_start, sample.progress_end}) && sample.time >= kShortestEgmTime &&
         sample.time <= kLongestEgmTime;
}

mot_move_id queue_door(MoveBuilder& move, double height) {
  const rob_mech_type type = move.interface().common.robot.type;
  const bool has_lift =
      type == rob_mech_type::Scara || type == rob_mech_type::ScaraLiftFirst || type == rob_mech_type::Rprr;
  move.cmd().door_height = height;
  return move.require(has_lift, MotMsg::DoorNotSupported)
      .require(std::isfinite(height), MotMsg::InvalidParameter)
      .queue();
}

mot_move_id queue_coordinated(MoveBuilder& move, mot_path_type_enum path_type) {
  move.cmd().robot_absent = false;  // It moves too, to keep its pose.
  return move.in({.path_type = path_type}).require(mot_is_coordinated(path_type), MotMsg::InvalidParameter).queue();
}

mot_move_id queue_pose_increment(mot_move_type type, const mot_pose_increment& increment, const mot_frames& frames,
                                 const mot_move_params& params) {
  MoveBuilder move(type, params);
  move.cmd().inc_frame = increment.frame;
  move.cmd().pose_increment = increment.pose;
  return move.require(is_finite(increment.pose), MotMsg::InvalidFrame)
      .by({.ext = increment.ext, .base = increment.base})
      .in(frames)
      .queue();
}

/// Where the first `count` splines end. A coefficient that is not finite shows there.
std::optional<MATH64_Col> spline_ends(const auto& splines, int count) {
  if (!splines) return std::nullopt;
  MATH64_Col ends = MATH64_ColInit1(count);
  for (int i = 0; i < count; ++i) ends[i] = MATH64_spline_get_p((*splines)[i], 1);
  return ends;
}

}  // namespace

bool mot_ready_for_move_cmd() { return motion_exchange().ready_for_move(); }

mot_move_id mot_move_j(const mot_joint_target& target, const mot_move_params& params) {
  return MoveBuilder(Joint, params).to(target).queue();
}

mot_move_id mot_move_p(const mot_pose_target& target, const mot_frames& frames, const mot_move_params& params) {
  return MoveBuilder(Point, params).to(target).in(frames).queue();
}

mot_move_id mot_move_j_door(const mot_joint_target& target, double height, const mot_move_params& params) {
  return queue_door(MoveBuilder(DoorJoint, params).to(target), height);
}

mot_move_id mot_move_p_door(const mot_pose_target& target, double height, const mot_frames& frames,
                            const mot_move_params& params) {
  return queue_door(MoveBuilder(DoorPoint, params).to(target).in(frames), height);
}

mot_move_id mot_move_l(const mot_pose_target& target, const mot_frames& frames, const mot_move_params& params) {
  return MoveBuilder(Linear, params).to(target).in(frames).queue();
}

mot_move_id mot_move_c(const std::optional<MATH64_Frame3>& via, const mot_pose_target& target, const mot_frames& frames,
                       const mot_move_params& params) {
  MoveBuilder move(Circ, params);
  move.cmd().via_frame = via.value_or(MATH64_Frame3{});
  move.require(is_finite(move.cmd().via_frame), MotMsg::InvalidFrame).to(target).in(frames);
  move.cmd().robot_absent |= !via;
  return move.queue();
}

mot_move_id mot_move_c2(const MATH64_Vector3& centre, const MATH64_Vector3& axis, const mot_pose_target& target,
                        const mot_frames& frames, const mot_move_params& params) {
  MoveBuilder move(Circ2, params);
  move.cmd().centre = centre;
  move.cmd().axis = axis;
  move.require(is_finite(centre), MotMsg::InvalidCentre).require(is_finite(axis), MotMsg::InvalidCircleAxis);
  return move.to(target).in(frames).queue();
}

mot_move_id mot_move_rot(const MATH64_Vector3& axis, double angle, const mot_pose_target& others,
                         const mot_frames& frames, const mot_move_params& params) {
  MoveBuilder move(Rot, params);
  move.cmd().axis = axis;
  move.cmd().angle = angle;
  move.require(is_finite(axis) && std::isfinite(angle), MotMsg::InvalidRotation).to(others).in(frames);
  move.cmd().robot_absent = false;
  return move.queue();
}

mot_move_id mot_move_spline(const mot_spline_data& splines, int joint_cfg, const mot_frames& frames,
                            const mot_move_params& params) {
  MoveBuilder move(Spline, params);
  move.cmd().spline = splines;
  mot_pose_target end{.joint_cfg = joint_cfg,
                      .ext = spline_ends(splines.ext, move.interface().common.ext_dof()),
                      .base = spline_ends(splines.base, kBaseAxes)};
  if (splines.tool) {
    const auto end_of = [&](int xyz) { return MATH64_spline_get_p(splines.tool->position[xyz], 1); };
    end.frame = {{end_of(0), end_of(1), end_of(2)}, MATH64_QuatRotation(splines.tool->end)};
  }
  return move.to(end).in(frames).queue();
}

mot_move_id mot_move_coord(const mot_joint_target& target, mot_path_type_enum path_type,
                           const mot_move_params& params) {
  return queue_coordinated(MoveBuilder(Coord, params).to(mot_joint_target{.ext = target.ext, .base = target.base}),
                           path_type);
}

mot_move_id mot_inc_j(const mot_joint_target& increment, const mot_move_params& params) {
  return MoveBuilder(IncJoint, params).by(increment).queue();
}

mot_move_id mot_inc_coord(const mot_joint_target& increment, mot_path_type_enum path_type,
                          const mot_move_params& params) {
  return queue_coordinated(MoveBuilder(IncCoord, params).by({.ext = increment.ext, .base = increment.base}), path_type);
}

mot_move_id mot_inc_l(const mot_pose_increment& increment, const mot_frames& frames, const mot_move_params& params) {
  return queue_pose_increment(IncLinear, increment, frames, params);
}

mot_move_id mot_inc_rot(const mot_pose_increment& increment, const mot_frames& frames, const mot_move_params& params) {
  return queue_pose_increment(IncRot, increment, frames, params);
}

mot_move_id mot_search_l(const mot_search_data& search, const rob_load_data& load, const mot_move_addin& addin) {
  const mot_move_addin options{.tag = addin.tag,
                               .rot_speed = addin.rot_speed,
                               .acc_ratio = addin.acc_ratio,
                               .speed_lock = addin.speed_lock,
                               .flag = addin.flag,
                               .until = search.input};
  MoveBuilder move(Search, {.load = load, .addin = options});
  move.cmd().until_data = search;
  const bool finite = is_finite(search.direction) && are_finite({search.length, search.speed, search.return_length,
                                                                 search.return_speed, search.return_zone});
  return move.require(finite, MotMsg::InvalidSearch)
      .require(search.length > 0, MotMsg::InvalidSearchLength)
      .require(search.speed > 0, MotMsg::InvalidSearchSpeed)
      .queue();
}

mot_move_id mot_srv_track_tcp(const MATH64_Frame3& offset, const MATH64_Frame3& tool, const rob_load_data& load,
                              double speed) {
  MoveBuilder move(SrvTrackTcp, {.speed = speed, .load = load});
  const mot_frames frames{.tool = tool};
  const MATH64_Frame3 now =
      GetSegmentTargetFrame(move.interface().common, motion_exchange().report().info.joints, frames);
  return move.in(frames).to(mot_pose_target{.frame = now * offset}).queue();
}

bool mot_start_egm(int mode) {
  const InterfaceLock interface;
  if (motion_exchange().state() >= MOT_STATE_MOVE) return false;
  interface->egm_mode = mode;
  return true;
}

bool mot_stop_egm() {
  const InterfaceLock interface;
  if (motion_exchange().state() > MOT_STATE_READY) return false;
  interface->egm_mode.reset();
  increase_move_id();
  return true;
}

bool mot_is_egm_mode() { return InterfaceLock()->egm_mode.has_value(); }

mot_move_id mot_move_egm(const mot_egm_batch& samples, const rob_load_data& load, std::int64_t tag) {
  MoveBuilder move(Egm, {.load = load, .addin = {.tag = tag}});
  if (!move.interface().egm_mode) return kMoveWrongState;
  move.cmd().egm_targets = samples;
  move.cmd().egm_mode = *move.interface().egm_mode;
  for (int i = 0; i < std::ssize(samples); ++i) move.require(is_sound(samples[i]), MotMsg::InvalidEgmSample, i + 1);
  return move.queue();
}

}  // namespace tesmar
