// The instructions that take a target from a conveyor, read it and let go of it. The moves that
// follow it are in moves.cpp.
#include "controller/core/units.h"
#include "controller/motion/interface/mot.h"
#include "controller/script/engine/records.h"
#include "controller/script/instructions/conveyor_link.h"
#include "controller/script/instructions/motion/handlers.h"
#include "controller/script/instructions/motion/move_state.h"

namespace tesmar {
namespace {

constexpr Accept kWholeNumbers = Accept::Boolean | Accept::Integer | Accept::Register;

/// The "ID=" of the line, from 1.
int conveyor_id(const InsCall& call, SeMsg out_of_range) {
  call.require_arguments(1);
  const std::int32_t id = call.arg(1).after("ID=").integer();
  if (id < 1 || id > kConveyors) fail_line(out_of_range);
  return id;
}

/// False while a tracked move is still waiting for the planner.
bool end_tracking() {
  if (!mot_track_end(false)) return false;
  g_move.conveyor_id = 0;
  return true;
}

/// Where the tracked target is along its conveyor, m.
double tracked_position() {
  return g_move.conveyor_id == 0 ? 0 : mot_get_motion_info().track.conveyors[g_move.conveyor_id - 1].track_pos;
}

int tracked_user_frame() {
  const se_conveyor_link& link = se_get_conveyor_link();
  return g_move.conveyor_id != 0 && link.user_id ? link.user_id(g_move.conveyor_id - 1) : 0;
}

/// A TOOL[...] whose index cannot be read stands for no tool.
int tool_number(const Scope& scope, const Argument& argument) {
  const bool unreadable = argument.type() == se_data_type_enum::TOOL && !se_query_ins_index(scope, argument.text());
  return unreadable ? 0 : argument.index_of(se_data_type_enum::TOOL);
}

/// The point keeps its height and its axes. The target's turn about z adds to its own orientation.
rpc_se_point placed_on(const cnv_target& target, rpc_se_point point, int tool) {
  const double height = pose_of(point).z;
  const MATH64_Rotation3 rotation = to_frame(pose_of(point)).rot * MATH64_Rotation3RotZ(target.extra[2]);
  rpc_se_pose pose = to_se_pose({{target.pose.x, target.pose.y, 0}, rotation});
  pose.z = height;
  set_pose(point, pose);
  point.tool_index = tool;
  point.user_index = tracked_user_frame();
  point.is_joint = 0;
  point.config = 0;
  return point;
}

}  // namespace

InsResult SYSTART_Handler(InsCall& call) {
  const int id = conveyor_id(call, SeMsg::SystartIdRange);
  if (g_move.conveyor_id != 0 && !end_tracking()) return InsResult::Again;
  const mot_track_result result = mot_track_start(id - 1);
  if (result == mot_track_result::NotYet) return InsResult::Again;
  if (result != mot_track_result::Started) return InsResult::Failed;
  g_move.conveyor_id = id;
  return InsResult::Done;
}

InsResult SYEND_Handler(InsCall& call) {
  conveyor_id(call, SeMsg::SyendIdRange);
  return end_tracking() ? InsResult::Done : InsResult::Again;
}

InsResult SYRESET_Handler(InsCall& call) {
  const int id = conveyor_id(call, SeMsg::SyresetIdRange);
  if (const auto reset = se_get_conveyor_link().reset) reset(id - 1);
  return InsResult::Done;
}

InsResult SYGETDATA_Handler(InsCall& call) {
  call.require_arguments(2);
  const cnv_target target = mot_get_cnv_track_ext();
  const int tool = call.has_arg(3) ? tool_number(call, call.arg(3)) : 0;
  if (call.has_arg(4)) {
    call.arg(4)
        .after("POS=")
        .variable(kWholeNumbers | Accept::Real, SeMsg::TypeMismatch)
        .store(to_mm(tracked_position()));
  }
  const Variable point = call.arg(1).variable(Accept::Point);
  point.store(placed_on(target, point.point(), tool));
  call.arg(2).after("EXT=").variable(kWholeNumbers, SeMsg::TypeMismatch).store(target.tag);
  return InsResult::Done;
}

}  // namespace tesmar
