#include "pendant/rpc/motion_moves.h"

namespace {

// What each way of naming the frames puts in their place in a request.
const rpc_mot_frames_by_value& inPlace(const rpc_mot_frames_by_value& frames) { return frames; }
const rpc_mot_frames_by_index& inPlace(const rpc_mot_frames_by_index& frames) { return frames; }
rpc_mot_frames_by_value inPlace(const RpcFrameRecords& frames) { return frames.values(); }

template <class Frames>
using InPlace = std::decay_t<decltype(inPlace(std::declval<Frames>()))>;

/// Fills in what all Cartesian moves have in common, and sends the variant that suits `frames`.
template <template <class> class Move, class Frames>
RpcResult send(Client* client, const RpcMoveVariants<Move>& variants, Move<InPlace<Frames>> move,
               const rpc_mot_frame_target& target, const Frames& frames, const RpcMoveOptions& options) {
  move.target = target.frame;
  move.ext = target.ext;
  move.base = target.base;
  move.frames = inPlace(frames);
  move.speed = options.speed;
  move.zone = options.zone;
  move.addin = options.addin;
  if constexpr (std::is_same_v<Frames, RpcFrameRecords>) {
    return rpc_move(client, variants.with_words, {{move, frames.words()}, options.configuration});
  } else {
    move.path_type = options.pathType;
    if constexpr (std::is_same_v<Frames, rpc_mot_frames_by_index>) {
      return rpc_move(client, variants.by_index, {move, options.configuration});
    } else {
      return rpc_move(client, variants.by_value, {move, options.configuration});
    }
  }
}

template <class Function, class Frames>
RpcResult sendIncrement(Client* client, const Function& function, rpc_mot_jog_inc_frame_enum frame,
                        const rpc_mot_frame_target& increment, const Frames& frames, const RpcMoveOptions& options) {
  typename Function::Request request{.frame = frame};
  request.step = {increment.frame, increment.ext, increment.base, inPlace(frames),
                  options.speed,   options.zone,  options.addin};
  if constexpr (std::is_same_v<Frames, RpcFrameRecords>) {
    request.words = frames.words();
  } else {
    request.path_type = options.pathType;
  }
  return rpc_move(client, function, request);
}

template <class Function>
RpcResult sendCoord(Client* client, const Function& function, const rpc_mot_ext_joint& ext,
                    const rpc_mot_base_joint& base, const rpc_mot_load& load, const RpcMoveOptions& options) {
  typename Function::Request request{.path_type = options.pathType,
                                     .load = load,
                                     .speed = options.speed,
                                     .zone = options.zone,
                                     .addin = options.addin};
  request.ext = ext;
  request.base = base;
  return rpc_move(client, function, request);
}

rpc_mot_joint_move jointMove(const rpc_mot_joint_target& target, const rpc_mot_load& load,
                             const RpcMoveOptions& options) {
  return {.target = target, .load = load, .speed = options.speed, .zone = options.zone, .addin = options.addin};
}

}  // namespace

RpcResult rpc_mot_move_joint(Client* client, const rpc_mot_joint_target& target, const rpc_mot_load& load,
                             const RpcMoveOptions& options) {
  return rpc_move(client, kRpcMotMoveJoint, jointMove(target, load, options));
}

RpcResult rpc_mot_inc_joint(Client* client, const rpc_mot_joint_target& increment, const rpc_mot_load& load,
                            const RpcMoveOptions& options) {
  return rpc_move(client, kRpcMotIncJoint, jointMove(increment, load, options));
}

RpcResult rpc_mot_move_coord(Client* client, const rpc_mot_ext_joint& ext, const rpc_mot_base_joint& base,
                             const rpc_mot_load& load, const RpcMoveOptions& options) {
  return sendCoord(client, kRpcMotMoveCoord, ext, base, load, options);
}

RpcResult rpc_mot_inc_coord(Client* client, const rpc_mot_ext_joint& ext, const rpc_mot_base_joint& base,
                            const rpc_mot_load& load, const RpcMoveOptions& options) {
  return sendCoord(client, kRpcMotIncCoord, ext, base, load, options);
}

RpcResult rpc_mot_move_point(Client* client, const rpc_mot_frame_target& target, const rpc_mot_frames_by_value& frames,
                             const RpcMoveOptions& options) {
  return send(client, kRpcMotMovePoint, {}, target, frames, options);
}

RpcResult rpc_mot_move_point2(Client* client, const rpc_mot_frame_target& target, const rpc_mot_frames_by_index& frames,
                              const RpcMoveOptions& options) {
  return send(client, kRpcMotMovePoint, {}, target, frames, options);
}

RpcResult rpc_mot_move_point3(Client* client, const rpc_mot_frame_target& target, const RpcFrameRecords& frames,
                              const RpcMoveOptions& options) {
  return send(client, kRpcMotMovePoint, {}, target, frames, options);
}

RpcResult rpc_mot_move_line(Client* client, const rpc_mot_frame_target& target, const rpc_mot_frames_by_value& frames,
                            const RpcMoveOptions& options) {
  return send(client, kRpcMotMoveLine, {}, target, frames, options);
}

RpcResult rpc_mot_move_line2(Client* client, const rpc_mot_frame_target& target, const rpc_mot_frames_by_index& frames,
                             const RpcMoveOptions& options) {
  return send(client, kRpcMotMoveLine, {}, target, frames, options);
}

RpcResult rpc_mot_move_line3(Client* client, const rpc_mot_frame_target& target, const RpcFrameRecords& frames,
                             const RpcMoveOptions& options) {
  return send(client, kRpcMotMoveLine, {}, target, frames, options);
}

RpcResult rpc_mot_move_circle(Client* client, const rpc_mot_frame& via, const rpc_mot_frame_target& target,
                              const rpc_mot_frames_by_value& frames, const RpcMoveOptions& options) {
  return send(client, kRpcMotMoveCircle, {.via = via}, target, frames, options);
}

RpcResult rpc_mot_move_circle2(Client* client, const rpc_mot_frame& via, const rpc_mot_frame_target& target,
                               const rpc_mot_frames_by_index& frames, const RpcMoveOptions& options) {
  return send(client, kRpcMotMoveCircle, {.via = via}, target, frames, options);
}

RpcResult rpc_mot_move_circle3(Client* client, const rpc_mot_frame& via, const rpc_mot_frame_target& target,
                               const RpcFrameRecords& frames, const RpcMoveOptions& options) {
  return send(client, kRpcMotMoveCircle, {.via = via}, target, frames, options);
}

RpcResult rpc_mot_move_circle_plus(Client* client, const rpc_mot_vector& centre, const rpc_mot_vector& axis,
                                   const rpc_mot_frame_target& target, const rpc_mot_frames_by_value& frames,
                                   const RpcMoveOptions& options) {
  return send(client, kRpcMotMoveCirclePlus, {.centre = centre, .axis = axis}, target, frames, options);
}

RpcResult rpc_mot_move_circle_plus2(Client* client, const rpc_mot_vector& centre, const rpc_mot_vector& axis,
                                    const rpc_mot_frame_target& target, const rpc_mot_frames_by_index& frames,
                                    const RpcMoveOptions& options) {
  return send(client, kRpcMotMoveCirclePlus, {.centre = centre, .axis = axis}, target, frames, options);
}

RpcResult rpc_mot_move_circle_plus3(Client* client, const rpc_mot_vector& centre, const rpc_mot_vector& axis,
                                    const rpc_mot_frame_target& target, const RpcFrameRecords& frames,
                                    const RpcMoveOptions& options) {
  return send(client, kRpcMotMoveCirclePlus, {.centre = centre, .axis = axis}, target, frames, options);
}

RpcResult rpc_mot_move_rot(Client* client, const rpc_mot_vector& axis, double angle, const rpc_mot_frame_target& target,
                           const rpc_mot_frames_by_value& frames, const RpcMoveOptions& options) {
  return send(client, kRpcMotMoveRot, {.axis = axis, .angle = angle}, target, frames, options);
}

RpcResult rpc_mot_move_rot2(Client* client, const rpc_mot_vector& axis, double angle,
                            const rpc_mot_frame_target& target, const rpc_mot_frames_by_index& frames,
                            const RpcMoveOptions& options) {
  return send(client, kRpcMotMoveRot, {.axis = axis, .angle = angle}, target, frames, options);
}

RpcResult rpc_mot_move_rot3(Client* client, const rpc_mot_vector& axis, double angle,
                            const rpc_mot_frame_target& target, const RpcFrameRecords& frames,
                            const RpcMoveOptions& options) {
  return send(client, kRpcMotMoveRot, {.axis = axis, .angle = angle}, target, frames, options);
}

RpcResult rpc_mot_inc_line(Client* client, rpc_mot_jog_inc_frame_enum frame, const rpc_mot_frame_target& increment,
                           const rpc_mot_frames_by_value& frames, const RpcMoveOptions& options) {
  return sendIncrement(client, kRpcMotIncLine, frame, increment, frames, options);
}

RpcResult rpc_mot_inc_line2(Client* client, rpc_mot_jog_inc_frame_enum frame, const rpc_mot_frame_target& increment,
                            const rpc_mot_frames_by_index& frames, const RpcMoveOptions& options) {
  return sendIncrement(client, kRpcMotIncLine2, frame, increment, frames, options);
}

RpcResult rpc_mot_inc_line3(Client* client, rpc_mot_jog_inc_frame_enum frame, const rpc_mot_frame_target& increment,
                            const RpcFrameRecords& frames, const RpcMoveOptions& options) {
  return sendIncrement(client, kRpcMotIncLine3, frame, increment, frames, options);
}

RpcResult rpc_mot_inc_rot(Client* client, rpc_mot_jog_inc_frame_enum frame, const rpc_mot_frame_target& increment,
                          const rpc_mot_frames_by_value& frames, const RpcMoveOptions& options) {
  return sendIncrement(client, kRpcMotIncRot, frame, increment, frames, options);
}

RpcResult rpc_mot_inc_rot2(Client* client, rpc_mot_jog_inc_frame_enum frame, const rpc_mot_frame_target& increment,
                           const rpc_mot_frames_by_index& frames, const RpcMoveOptions& options) {
  return sendIncrement(client, kRpcMotIncRot2, frame, increment, frames, options);
}

RpcResult rpc_mot_inc_rot3(Client* client, rpc_mot_jog_inc_frame_enum frame, const rpc_mot_frame_target& increment,
                           const RpcFrameRecords& frames, const RpcMoveOptions& options) {
  return sendIncrement(client, kRpcMotIncRot3, frame, increment, frames, options);
}

RpcResult rpc_mot_search_l(Client* client, const rpc_mot_load& load, const rpc_mot_move_addin& addin,
                           const rpc_mot_move_search_data& search) {
  return rpc_move(client, kRpcMotSearchL, {.load = load, .addin = addin, .search = search});
}
