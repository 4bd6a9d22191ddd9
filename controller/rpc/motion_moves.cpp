// The motion family: absolute moves, increments and the search move.
#include "rpc/motion_moves.h"

#include <bit>

#include "controller/motion/interface/mot_moves.h"
#include "controller/rpc/families.h"
#include "controller/rpc/motion_common.h"

namespace tesmar {
namespace {

mot_signal to_signal(const rpc_mot_signal& signal) {
  return {.kind = static_cast<mot_signal_kind>(signal.kind),
          .index = signal.index,
          .bit = signal.sub_index,
          .value = signal.value};
}

mot_weave_data to_weave(const rpc_mot_weave& weave) {
  return {.weave_type = static_cast<mot_weave_type>(weave.type),
          .hold_mode = weave.dwell != 0,
          .tool_coord = weave.coord != 0,
          .frequency = weave.frequency,
          .amplitude_in_Y = weave.amplitude_in_Y,
          .radius_in_X = weave.radius_in_X,
          .left_hold_time_in_s = weave.left_hold_time_in_s,
          .right_hold_time_in_s = weave.right_hold_time_in_s,
          .rot_on_X = weave.rot_on_X,
          .rot_on_Z = weave.rot_on_Z,
          .lift_in_Z = weave.lift_in_Z,
          .angle_for_L = weave.angle_for_L};
}

mot_move_addin to_addin(const rpc_mot_move_addin& wire) {
  mot_move_addin addin{.tag = wire.tag,
                       .rot_speed = wire.rot_speed,
                       .acc_ratio = wire.acc_ratio,
                       .speed_lock = wire.lock_speed == 1,
                       .flag = wire.flag,
                       .conveyor = {static_cast<mot_cnv_mode>(wire.track_mode), wire.conveyor, wire.track_position},
                       .weave = to_weave(wire.weave)};
  if (wire.event == 1) {
    addin.event = {static_cast<mot_trigger_type>(wire.event_reference), wire.event_value, to_signal(wire.event_output)};
  }
  return addin;
}

mot_move_params params_of(const auto& move, const rob_load_data& load) {
  return {move.speed, move.zone, load, to_addin(move.addin)};
}

/// The external and base axes of a move; the robot's joints take no part.
mot_joint_target other_axes_of(const auto& move) {
  const mot_joints joints = from_wire(rpc_mot_joint{.ext = move.ext, .base = move.base});
  return {.ext = joints.ext, .base = joints.base};
}

// Cartesian moves. Each kind says what it adds to the target, the frames and the parameters that all of them have.

constexpr auto MotionMovePoint_Handler = [](const auto&, const auto&... common) { return mot_move_p(common...); };
constexpr auto MotionMoveLinear_Handler = [](const auto&, const auto&... common) { return mot_move_l(common...); };
constexpr auto MotionMoveCycle_Handler = [](const auto& move, const auto&... common) {
  return mot_move_c(from_wire(move.via), common...);
};
constexpr auto MotionMoveCyclePlus_Handler = [](const auto& move, const auto&... common) {
  return mot_move_c2(from_wire(move.centre), from_wire(move.axis), common...);
};
constexpr auto MotionMoveRotation_Handler = [](const auto& move, mot_pose_target target, const auto&... rest) {
  target.frame.reset();
  return mot_move_rot(from_wire(move.axis), move.angle, target, rest...);
};

std::optional<mot_move_id> queue_cartesian(const auto& move, mot_path_type_enum path_type, int configuration,
                                           auto queue) {
  const auto setup = resolve(move.frames, path_type);
  if (!setup) return std::nullopt;
  const mot_joint_target others = other_axes_of(move);
  const mot_pose_target target{from_wire(move.target), configuration, others.ext, others.base};
  return queue(move, target, setup->frames, params_of(move, setup->load));
}

template <template <class> class Move>
void serve_variants(rpc_sock_server& server, const RpcMoveVariants<Move>& variants, auto queue) {
  const auto with_path_type = [queue](const auto& request) {
    return queue_cartesian(request.move, from_wire(request.move.path_type), request.configuration, queue);
  };
  serve_motion(server, variants.by_value, with_path_type);
  serve_motion(server, variants.by_index, with_path_type);
  serve_motion(server, variants.with_words, [queue](const auto& request) {
    const auto& [move, words] = request.move;
    return queue_cartesian(move, path_type_of(words.tool_stationary), request.configuration, queue);
  });
}

// Cartesian increments

mot_path_type_enum increment_path_type(const auto& request) { return from_wire(request.path_type); }

/// Unlike a move, an increment takes the tool's word as it is, so that it may name any path type.
mot_path_type_enum increment_path_type(const rpc_mot_tcp_increment3& request) {
  return static_cast<mot_path_type_enum>(request.words.tool_stationary);
}

template <auto queue>
constexpr auto MotionIncTcp_Handler = [](const auto& request) -> std::optional<mot_move_id> {
  const auto& step = request.step;
  const auto setup = resolve(step.frames, increment_path_type(request));
  if (!setup) return std::nullopt;
  const mot_joint_target others = other_axes_of(step);
  const mot_pose_increment increment{static_cast<mot_inc_frame>(request.frame), std::bit_cast<mot_pose>(step.increment),
                                     others.ext, others.base};
  return queue(increment, setup->frames, params_of(step, setup->load));
};

// Moves and increments in joint space

template <auto queue>
mot_move_id MotionJoint_Handler(const rpc_mot_joint_move& move) {
  const mot_joints joints = from_wire(move.target);
  return queue({joints.robot, joints.ext, joints.base}, params_of(move, from_wire(move.load)));
}

/// The tool follows only external axes that carry the user frame. Otherwise the robot stands still.
template <auto queue_coordinated, auto queue_plain>
constexpr auto MotionCoord_Handler = [](const auto& move) {
  using enum rpc_mot_path_type_enum;
  const mot_move_params params = params_of(move, from_wire(move.load));
  if (move.path_type < Ext1 || move.path_type > Ext56) return queue_plain(other_axes_of(move), params);
  return queue_coordinated(other_axes_of(move), from_wire(move.path_type), params);
};

mot_move_id MotionSearchL_Handler(const rpc_mot_search_move& move) {
  const rpc_mot_move_search_data& wire = move.search;
  const mot_search_data search{.input = to_signal(wire.input),
                               .direction = from_wire(wire.direction),
                               .length = wire.length,
                               .speed = wire.speed,
                               .return_enable = wire.return_enable != 0,
                               .return_length = wire.return_length,
                               .return_speed = wire.return_speed,
                               .return_zone = wire.return_zone};
  return mot_search_l(search, from_wire(move.load), to_addin(move.addin));
}

}  // namespace

void rpc_mot_moves_setup(rpc_sock_server& server) {
  serve_variants(server, kRpcMotMovePoint, MotionMovePoint_Handler);
  serve_variants(server, kRpcMotMoveLine, MotionMoveLinear_Handler);
  serve_variants(server, kRpcMotMoveCircle, MotionMoveCycle_Handler);
  serve_variants(server, kRpcMotMoveCirclePlus, MotionMoveCyclePlus_Handler);
  serve_variants(server, kRpcMotMoveRot, MotionMoveRotation_Handler);
  serve_motion(server, kRpcMotMoveJoint, MotionJoint_Handler<mot_move_j>);
  serve_motion(server, kRpcMotMoveCoord, MotionCoord_Handler<mot_move_coord, mot_move_j>);
  serve_motion(server, kRpcMotSearchL, MotionSearchL_Handler);

  serve_motion(server, kRpcMotIncLine, MotionIncTcp_Handler<mot_inc_l>);
  serve_motion(server, kRpcMotIncLine2, MotionIncTcp_Handler<mot_inc_l>);
  serve_motion(server, kRpcMotIncLine3, MotionIncTcp_Handler<mot_inc_l>);
  serve_motion(server, kRpcMotIncRot, MotionIncTcp_Handler<mot_inc_rot>);
  serve_motion(server, kRpcMotIncRot2, MotionIncTcp_Handler<mot_inc_rot>);
  serve_motion(server, kRpcMotIncRot3, MotionIncTcp_Handler<mot_inc_rot>);
  serve_motion(server, kRpcMotIncJoint, MotionJoint_Handler<mot_inc_j>);
  serve_motion(server, kRpcMotIncCoord, MotionCoord_Handler<mot_inc_coord, mot_inc_j>);
}

}  // namespace tesmar
