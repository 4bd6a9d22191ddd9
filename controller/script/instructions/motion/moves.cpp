// The instructions that queue a move. Such a line waits until the planner wants the next move,
// queues its own, and is done when the planner has taken it: long before the robot arrives.
#include <utility>

#include "controller/core/units.h"
#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_kinematics.h"
#include "controller/script/engine/records.h"
#include "controller/script/instructions/motion/handlers.h"
#include "controller/script/instructions/motion/look_ahead.h"
#include "controller/script/instructions/motion/move_state.h"

namespace tesmar {
namespace {

using enum move_kind;

constexpr bool is_path(move_kind kind) { return kind == Linear || kind == Circular || kind == Spline; }

bool process_is_working() { return g_proxy.is_working && g_proxy.is_working(); }

InsResult done_when_planner_is_ready() { return mot_ready_for_move_cmd() ? InsResult::Done : InsResult::Again; }

/// The value, unless MOVUNIT has taken its group of axes out of the moves.
template <typename Value>
std::optional<Value> if_moving(bool group_moves, const Value& value) {
  return group_moves ? std::optional(value) : std::nullopt;
}

/// One move as the motion interface wants it.
struct Move {
  bool to_joints = false;
  mot_joint_target joints;
  mot_pose_target pose;
  mot_frames frames;
  mot_move_params params;
  std::optional<Circle> circle;
  std::optional<mot_spline_data> spline;
};

/// A move with the speed and options of `line` to a point, which a step back takes from another line.
Move make_move(const MoveLine& line, MoveInstruction instruction, const rpc_se_point& point, const mot_joints& joints,
               const MATH64_Frame3& frame) {
  Move move;
  move.to_joints = point.is_joint;
  move.joints = {if_moving(g_move.moves_robot, joints.robot), if_moving(g_move.moves_ext, joints.ext),
                 if_moving(g_move.moves_base, joints.base)};
  move.pose = {if_moving(g_move.moves_robot, frame), point.config, move.joints.ext, move.joints.base};
  move.frames = line.target.frames;

  const bool in_mm = is_path(instruction.kind) || (instruction.kind == Increment && !point.is_joint);
  const auto convert = [&](double value) { return in_mm ? from_mm(value) : value / 100; };
  move.params = {convert(line.speed), convert(line.zone), se_get_load(), line.addin};

  mot_move_addin& addin = move.params.addin;
  if (instruction.tracked) {
    addin.until.reset();
    addin.conveyor = {se_query_ins_in_step() ? mot_cnv_mode::Correct : mot_cnv_mode::Track, g_move.conveyor_id - 1,
                      line.conveyor_pos};
  } else if (instruction.kind == Linear || instruction.kind == Circular) {
    addin.speed_lock |= process_is_working();
  }

  move.circle = look_ahead().circle;
  if (const std::optional<mot_spline_data>& spline = look_ahead().spline) {
    move.spline = {if_moving(g_move.moves_robot, *spline->tool), if_moving(g_move.moves_ext, *spline->ext),
                   if_moving(g_move.moves_base, *spline->base)};
  }
  return move;
}

void reverse(auto& segments) {
  for (MATH64_Spline& segment : segments) segment.reverse = true;
}

/// Makes the arc or curve of a move run from its end to its start.
void reverse_path(Move& move) {
  if (move.circle) move.circle->normal = -move.circle->normal;
  if (!move.spline) return;
  if (std::optional<mot_pose_spline>& tool = move.spline->tool) {
    reverse(tool->position);
    std::swap(tool->start, tool->end);
    std::swap(tool->start_control, tool->end_control);
  }
  if (move.spline->ext) reverse(*move.spline->ext);
  if (move.spline->base) reverse(*move.spline->base);
}

/// Who executes the moves that a process package can take over.
struct Executors {
  decltype(&mot_move_l) line = mot_move_l;
  decltype(&mot_move_c2) arc = mot_move_c2;
  decltype(&mot_move_j) joints = mot_move_j;
};

Executors executors_for(MoveInstruction instruction) {
  if (instruction.tracked || !process_is_working()) return {};
  if (instruction.kind == AbsoluteJoint && g_proxy.absj) return {.joints = g_proxy.absj};
  if (instruction.kind == Linear && g_proxy.movl) return {.line = g_proxy.movl};
  if (instruction.kind == Circular && g_proxy.movl && g_proxy.movc) return {.line = g_proxy.movl, .arc = g_proxy.movc};
  return {};
}

mot_move_id queue_to_target(const Move& move, move_kind kind, const Executors& executors) {
  if (!is_path(kind)) {
    return move.to_joints ? executors.joints(move.joints, move.params)
                          : mot_move_p(move.pose, move.frames, move.params);
  }
  if (move.circle) return executors.arc(move.circle->centre, move.circle->normal, move.pose, move.frames, move.params);
  if (move.spline) return mot_move_spline(*move.spline, move.pose.joint_cfg, move.frames, move.params);
  return executors.line(move.pose, move.frames, move.params);
}

mot_move_id queue_door(const Move& move, double height) {
  return move.to_joints ? mot_move_j_door(move.joints, height, move.params)
                        : mot_move_p_door(move.pose, height, move.frames, move.params);
}

/// The values of the point are the increments; a Cartesian one counts in its user frame.
mot_move_id queue_increment(const Move& move, const rpc_se_point& point) {
  if (move.to_joints) return mot_inc_j(move.joints, move.params);
  const mot_pose by = g_move.moves_robot ? to_mot_pose(pose_of(point)) : mot_pose{};
  return mot_inc_l({mot_inc_frame::User, by, move.joints.ext, move.joints.base}, move.frames, move.params);
}

/// A busy interface is no failure: the move is built again on the next pass.
InsResult after_queuing(InsCall& call, mot_move_id id, bool no_wait) {
  if (id == kMoveBusy) return InsResult::Again;
  if (id < 0) return InsResult::Failed;
  se_move_push_move_id(call);
  return no_wait ? InsResult::Done : InsResult::Again;
}

void refuse_joint_move_in_process(move_kind kind) {
  if ((kind == Joint || kind == Door) && process_is_working()) fail_line(SeMsg::WeldingRefusesMovj);
}

}  // namespace

InsResult execute_move(InsCall& call, MoveInstruction instruction) {
  const move_kind kind = instruction.kind;
  if (call.move_is_queued()) {
    const bool ask_process = is_path(kind) && !instruction.tracked && g_proxy.is_ready_for_move;
    const InsResult process = ask_process ? g_proxy.is_ready_for_move() : InsResult::Done;
    return process == InsResult::Done ? done_when_planner_is_ready() : process;
  }
  if (!mot_ready_for_move_cmd()) return InsResult::Again;

  refuse_joint_move_in_process(kind);
  if (kind == Increment && process_is_working()) fail_line(SeMsg::WeldingRefusesImov);
  const MoveLine line = GetMoveInfo(call, kind);
  const Move move = make_move(line, instruction, line.point, line.target.joints, line.target.frame);
  const mot_move_id id = kind == Door        ? queue_door(move, line.door_height)
                         : kind == Increment ? queue_increment(move, line.point)
                                             : queue_to_target(move, kind, executors_for(instruction));
  return after_queuing(call, id, line.no_wait);
}

/// Moves to the previous line's target the way this line came from there, and sets no output on the way.
InsResult step_move_back(InsCall& call, MoveInstruction instruction) {
  if (call.move_is_queued()) return done_when_planner_is_ready();
  if (!mot_ready_for_move_cmd()) return InsResult::Again;

  refuse_joint_move_in_process(instruction.kind);
  if (instruction.kind == AbsoluteJoint && process_is_working()) fail_line(SeMsg::WeldingRefusesAbsj);
  const MoveLine line = GetMoveInfo(call, instruction.kind);
  const std::optional<se_move_target>& previous = look_ahead().previous;
  if (!previous) return InsResult::Done;

  Move move = make_move(line, instruction, previous->point, previous->joints, previous->in_frames(line.target.frames));
  move.params.addin.event.reset();
  reverse_path(move);
  if (instruction.tracked) {
    // The arc or curve was laid out for this line's conveyor position; the move has the previous one's.
    const double along = previous->cnv_pos - line.conveyor_pos;
    move.params.addin.conveyor.latch_pos = previous->cnv_pos;
    if (move.circle) move.circle->centre.x += along;
    if (move.spline && move.spline->tool) move.spline->tool->position[0].c0 += along;
  }
  return after_queuing(call, queue_to_target(move, instruction.kind, {}), false);
}

bool find_move_target(InsCall& call, MoveInstruction instruction, se_move_target& target) {
  const MoveLine line = GetMoveInfo(call, instruction.kind);
  const auto& [frames, joints, frame] = line.target;
  target = {.kind = instruction.kind,
            .point = line.point,
            .frames = frames,
            .joints = joints,
            .tool0 = mot_get_tool0_by_rob_target(frame, joints, frames),
            .fpt = line.final_point,
            .cnv_id = instruction.tracked ? g_move.conveyor_id : 0,
            .cnv_pos = instruction.tracked ? line.conveyor_pos : 0};
  return true;
}

}  // namespace tesmar
