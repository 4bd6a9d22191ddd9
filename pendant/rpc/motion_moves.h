/// Calls that queue one move. The result's value is an `rpc_mot_move_id`. A Cartesian move takes its frames by value,
/// by index (suffix 2) or as whole records (suffix 3).
#pragma once

#include "pendant/rpc/call.h"
#include "pendant/rpc/motion_frames.h"
#include "rpc/motion_moves.h"

struct RpcMoveOptions {
  double speed = 1;  ///< m/s for lines and circles, otherwise a ratio.
  double zone = 0;
  rpc_mot_path_type_enum pathType{};  ///< Not for joint moves and the calls with suffix 3.
  int configuration = 0;              ///< For absolute Cartesian moves. 0 keeps that of the start position.
  rpc_mot_move_addin addin{};
};

/// All axes to, or by, joint values.
RpcResult rpc_mot_move_joint(Client* client, const rpc_mot_joint_target& target, const rpc_mot_load& load,
                             const RpcMoveOptions& options = {});
RpcResult rpc_mot_inc_joint(Client* client, const rpc_mot_joint_target& increment, const rpc_mot_load& load,
                            const RpcMoveOptions& options = {});

/// The external and base axes alone to, or by, joint values.
RpcResult rpc_mot_move_coord(Client* client, const rpc_mot_ext_joint& ext, const rpc_mot_base_joint& base,
                             const rpc_mot_load& load, const RpcMoveOptions& options = {});
RpcResult rpc_mot_inc_coord(Client* client, const rpc_mot_ext_joint& ext, const rpc_mot_base_joint& base,
                            const rpc_mot_load& load, const RpcMoveOptions& options = {});

/// Joint interpolation to a Cartesian target.
RpcResult rpc_mot_move_point(Client* client, const rpc_mot_frame_target& target, const rpc_mot_frames_by_value& frames,
                             const RpcMoveOptions& options = {});
RpcResult rpc_mot_move_point2(Client* client, const rpc_mot_frame_target& target, const rpc_mot_frames_by_index& frames,
                              const RpcMoveOptions& options = {});
RpcResult rpc_mot_move_point3(Client* client, const rpc_mot_frame_target& target, const RpcFrameRecords& frames,
                              const RpcMoveOptions& options = {});

/// A straight line.
RpcResult rpc_mot_move_line(Client* client, const rpc_mot_frame_target& target, const rpc_mot_frames_by_value& frames,
                            const RpcMoveOptions& options = {});
RpcResult rpc_mot_move_line2(Client* client, const rpc_mot_frame_target& target, const rpc_mot_frames_by_index& frames,
                             const RpcMoveOptions& options = {});
RpcResult rpc_mot_move_line3(Client* client, const rpc_mot_frame_target& target, const RpcFrameRecords& frames,
                             const RpcMoveOptions& options = {});

/// An arc through `via`.
RpcResult rpc_mot_move_circle(Client* client, const rpc_mot_frame& via, const rpc_mot_frame_target& target,
                              const rpc_mot_frames_by_value& frames, const RpcMoveOptions& options = {});
RpcResult rpc_mot_move_circle2(Client* client, const rpc_mot_frame& via, const rpc_mot_frame_target& target,
                               const rpc_mot_frames_by_index& frames, const RpcMoveOptions& options = {});
RpcResult rpc_mot_move_circle3(Client* client, const rpc_mot_frame& via, const rpc_mot_frame_target& target,
                               const RpcFrameRecords& frames, const RpcMoveOptions& options = {});

/// An arc about `centre` and `axis`.
RpcResult rpc_mot_move_circle_plus(Client* client, const rpc_mot_vector& centre, const rpc_mot_vector& axis,
                                   const rpc_mot_frame_target& target, const rpc_mot_frames_by_value& frames,
                                   const RpcMoveOptions& options = {});
RpcResult rpc_mot_move_circle_plus2(Client* client, const rpc_mot_vector& centre, const rpc_mot_vector& axis,
                                    const rpc_mot_frame_target& target, const rpc_mot_frames_by_index& frames,
                                    const RpcMoveOptions& options = {});
RpcResult rpc_mot_move_circle_plus3(Client* client, const rpc_mot_vector& centre, const rpc_mot_vector& axis,
                                    const rpc_mot_frame_target& target, const RpcFrameRecords& frames,
                                    const RpcMoveOptions& options = {});

/// A turn of the tool about `axis`. Of `target` only the external and base axes count.
RpcResult rpc_mot_move_rot(Client* client, const rpc_mot_vector& axis, double angle, const rpc_mot_frame_target& target,
                           const rpc_mot_frames_by_value& frames, const RpcMoveOptions& options = {});
RpcResult rpc_mot_move_rot2(Client* client, const rpc_mot_vector& axis, double angle,
                            const rpc_mot_frame_target& target, const rpc_mot_frames_by_index& frames,
                            const RpcMoveOptions& options = {});
RpcResult rpc_mot_move_rot3(Client* client, const rpc_mot_vector& axis, double angle,
                            const rpc_mot_frame_target& target, const RpcFrameRecords& frames,
                            const RpcMoveOptions& options = {});

/// A straight line by `increment`, which is given in `frame`.
RpcResult rpc_mot_inc_line(Client* client, rpc_mot_jog_inc_frame_enum frame, const rpc_mot_frame_target& increment,
                           const rpc_mot_frames_by_value& frames, const RpcMoveOptions& options = {});
RpcResult rpc_mot_inc_line2(Client* client, rpc_mot_jog_inc_frame_enum frame, const rpc_mot_frame_target& increment,
                            const rpc_mot_frames_by_index& frames, const RpcMoveOptions& options = {});
RpcResult rpc_mot_inc_line3(Client* client, rpc_mot_jog_inc_frame_enum frame, const rpc_mot_frame_target& increment,
                            const RpcFrameRecords& frames, const RpcMoveOptions& options = {});

/// A turn by the three angles of `increment`.
RpcResult rpc_mot_inc_rot(Client* client, rpc_mot_jog_inc_frame_enum frame, const rpc_mot_frame_target& increment,
                          const rpc_mot_frames_by_value& frames, const RpcMoveOptions& options = {});
RpcResult rpc_mot_inc_rot2(Client* client, rpc_mot_jog_inc_frame_enum frame, const rpc_mot_frame_target& increment,
                           const rpc_mot_frames_by_index& frames, const RpcMoveOptions& options = {});
RpcResult rpc_mot_inc_rot3(Client* client, rpc_mot_jog_inc_frame_enum frame, const rpc_mot_frame_target& increment,
                           const RpcFrameRecords& frames, const RpcMoveOptions& options = {});

/// A straight line that ends when an input fires.
RpcResult rpc_mot_search_l(Client* client, const rpc_mot_load& load, const rpc_mot_move_addin& addin,
                           const rpc_mot_move_search_data& search);
