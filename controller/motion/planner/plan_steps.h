// The steps that the planners share. Internal to them.
#pragma once

#include <optional>

#include "controller/motion/mot_messages.h"
#include "controller/motion/planner/move_planners.h"

namespace tesmar {

/// The upper end of the range of path and rotation speeds; in effect, as fast as the axes can.
inline constexpr double kFastestSpeed = 100;

/// Logs the message and refuses the move.
template <typename... Fields>
PlanResult refuse(MotMsg message, Fields... fields) {
  mot_log(message, fields...);
  return PlanResult::Refused;
}

/// Where the queued path points end, or else where the robot was last sent.
const mot_joints& end_of_points(const tp_state& state);

/// Where a new move starts.
const mot_joints& motion_get_start_joint(const tp_state& state);

/// The targets of the command, with the start values for the groups that it leaves out.
mot_joints target_joints(const mot_common& common, const mot_move_cmd& cmd, const mot_joints& start);

/// A zone that is given as a share of the move, and one that is given as a distance.
double zone_share(const mot_move_cmd& cmd);
double zone_distance(double zone);

/// Sets the speeds of a Cartesian segment; `speed` counts in radians for a rotation.
void set_path_speed(const mot_common& common, double speed, double rot_speed, tp_seg_data& segment);

/// Sets the speed of a joint or coordinated segment.
void set_speed_ratio(double ratio, tp_seg_data& segment);

/// A segment from the start joints to the command's targets, with all that does not depend on its kind. Nothing, after
/// a message, when a synchronised external axis is not where its robot joint is.
std::optional<tp_seg_data> begin_segment(const mot_common& common, const tp_state& state, const mot_move_cmd& cmd,
                                         tp_seg_kind kind);

/// Gives the segment the posture of its start. False, after a message, when there is none or it is not `wanted_cfg`.
bool keep_start_posture(const mot_common& common, tp_state& state, int wanted_cfg, tp_seg_data& segment);

enum class TurnDirection { AsGiven, ShorterForLastJoint };

/// Solves the end joints and puts the segment into its slot.
PlanResult commit_segment(const mot_common& common, tp_state& state, tp_seg_data& segment,
                          TurnDirection turn = TurnDirection::AsGiven);

/// Plans the command as a joint move of the external and base axes.
PlanResult move_without_robot(const mot_common& common, tp_state& state, mot_move_cmd& cmd);

/// What a Cartesian planner does with a segment that has its speeds, its frames and its conveyor link.
using CartesianPlanner = PlanResult (*)(const mot_common&, tp_state&, mot_move_cmd&, tp_seg_data&);

/// Tests the options of a Cartesian move, begins its segment and lets `planner` shape that.
PlanResult plan_cartesian(const mot_common& common, tp_state& state, mot_move_cmd& cmd, tp_seg_kind kind,
                          CartesianPlanner planner);

/// Sets the turn from the start to the end orientation and, with a length above 0, the twist.
void set_travel(double length, tp_seg_data& segment);

/// Sets the zone of a segment whose length is a distance.
void set_zone_distance(const mot_move_cmd& cmd, tp_seg_data& segment);

/// Ends the planning of a line or an arc of this length. One without length becomes a rotation.
PlanResult finish_travel(const mot_common& common, tp_state& state, mot_move_cmd& cmd, double length,
                         tp_seg_data& segment);

}  // namespace tesmar
