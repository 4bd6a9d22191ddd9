// The motion family: jogging.
#include "rpc/motion_jog.h"

#include "controller/motion/cycle/jog_feeder.h"
#include "controller/motion/interface/mot_jog.h"
#include "controller/motion/interface/mot_moves.h"
#include "controller/rpc/families.h"
#include "controller/rpc/motion_common.h"

namespace tesmar {

static_assert(kRpcJogShare == kJogShare);
static_assert(kRpcJogLapse == kJogLapse);

namespace {

// Calls `jog` with the speed, or with the increment and the speed.
mot_move_id with_amount(const rpc_mot_jog_speed& amount, auto jog) { return jog(amount.speed); }
mot_move_id with_amount(const rpc_mot_jog_step& amount, auto jog) { return jog(amount.increment, amount.speed); }

template <auto jog>
constexpr auto MotionJogJoint_Handler = [](const auto& request) {
  return with_amount(request.amount,
                     [&](auto... amount) { return jog(request.joint, from_wire(request.load), amount...); });
};

template <auto jog>
constexpr auto MotionJogAxis_Handler = [](const auto& request) {
  return with_amount(request.amount, [&](auto... amount) {
    return jog(request.axis, from_wire(request.load), from_wire(request.path_type), amount...);
  });
};

template <auto jog>
constexpr auto MotionJogTcp_Handler = [](const auto& request) -> std::optional<mot_move_id> {
  const auto setup = resolve(request.frames);
  if (!setup) return std::nullopt;
  const auto direction = static_cast<mot_jog_type_enum>(request.direction);
  return with_amount(request.amount, [&](auto... amount) {
    return jog(direction, setup->frames.user, setup->frames.tool, amount..., setup->load);
  });
};

mot_move_id MotionSrvTrackTcp_Handler(const rpc_mot_track_tcp_request& request) {
  return mot_srv_track_tcp(from_wire(request.offset), from_wire(request.tool), from_wire(request.load), request.speed);
}

}  // namespace

void rpc_mot_jog_setup(rpc_sock_server& server) {
  serve_motion(server, kRpcMotJogJoint, MotionJogJoint_Handler<mot_jog_rob_joint>);
  serve_motion(server, kRpcMotJogJointInc, MotionJogJoint_Handler<mot_jog_rob_joint_inc>);
  serve_motion(server, kRpcMotJogExt, MotionJogAxis_Handler<mot_jog_ext_joint>);
  serve_motion(server, kRpcMotJogExtInc, MotionJogAxis_Handler<mot_jog_ext_joint_inc>);
  serve_motion(server, kRpcMotJogBase, MotionJogAxis_Handler<mot_jog_base_joint>);
  serve_motion(server, kRpcMotJogBaseInc, MotionJogAxis_Handler<mot_jog_base_joint_inc>);

  serve_motion(server, kRpcMotJogLine, MotionJogTcp_Handler<mot_jog_linear>);
  serve_motion(server, kRpcMotJogLine2, MotionJogTcp_Handler<mot_jog_linear>);
  serve_motion(server, kRpcMotJogLineInc, MotionJogTcp_Handler<mot_jog_linear_inc>);
  serve_motion(server, kRpcMotJogLineInc2, MotionJogTcp_Handler<mot_jog_linear_inc>);
  serve_motion(server, kRpcMotJogRotation, MotionJogTcp_Handler<mot_jog_rot>);
  serve_motion(server, kRpcMotJogRotation2, MotionJogTcp_Handler<mot_jog_rot>);
  serve_motion(server, kRpcMotJogRotationInc, MotionJogTcp_Handler<mot_jog_rot_inc>);
  serve_motion(server, kRpcMotJogRotationInc2, MotionJogTcp_Handler<mot_jog_rot_inc>);

  serve_motion(server, kRpcMotSrvTrackTcp, MotionSrvTrackTcp_Handler);
}

}  // namespace tesmar
