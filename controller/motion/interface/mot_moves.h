// The motion interface: queuing moves. Any thread may call, and none of these calls waits.
//
// Each answers the move's identifier or one of the refusals of mot_move_cmd.h. Only one move at a
// time waits for the planner. Joint vectors must have the configured counts, base vectors three.
#pragma once

#include "controller/motion/mot_move_cmd.h"

namespace tesmar {

/// Whether the planner is far enough along to want the next move.
bool mot_ready_for_move_cmd();

/// Joint-interpolated moves, to joint values and to a pose.
mot_move_id mot_move_j(const mot_joint_target& target, const mot_move_params& params);
mot_move_id mot_move_p(const mot_pose_target& target, const mot_frames& frames, const mot_move_params& params);

/// The same over a path raised by `height`, for robots with a lift joint (types 401, 402, 407).
mot_move_id mot_move_j_door(const mot_joint_target& target, double height, const mot_move_params& params);
mot_move_id mot_move_p_door(const mot_pose_target& target, double height, const mot_frames& frames,
                            const mot_move_params& params);

mot_move_id mot_move_l(const mot_pose_target& target, const mot_frames& frames, const mot_move_params& params);

/// An arc through `via`. Without it, as without a target frame, the robot takes no part.
mot_move_id mot_move_c(const std::optional<MATH64_Frame3>& via, const mot_pose_target& target, const mot_frames& frames,
                       const mot_move_params& params);

/// An arc about `centre`, right-handed about `axis`.
mot_move_id mot_move_c2(const MATH64_Vector3& centre, const MATH64_Vector3& axis, const mot_pose_target& target,
                        const mot_frames& frames, const mot_move_params& params);

/// Turns the tool about `axis`. Of `others`, only the posture and the other axes' targets count.
mot_move_id mot_move_rot(const MATH64_Vector3& axis, double angle, const mot_pose_target& others,
                         const mot_frames& frames, const mot_move_params& params);

/// Follows the splines from u = 0 to 1.
mot_move_id mot_move_spline(const mot_spline_data& splines, int joint_cfg, const mot_frames& frames,
                            const mot_move_params& params);

/// Moves the external and base axes of `target` while the flange keeps its pose in the frame that
/// the coordinated `path_type` names.
mot_move_id mot_move_coord(const mot_joint_target& target, mot_path_type_enum path_type, const mot_move_params& params);

// Increments count from where the previous move ends.

mot_move_id mot_inc_j(const mot_joint_target& increment, const mot_move_params& params);
mot_move_id mot_inc_coord(const mot_joint_target& increment, mot_path_type_enum path_type,
                          const mot_move_params& params);

/// An increment of the tool's pose, and of the other axes meanwhile.
struct mot_pose_increment {
  mot_inc_frame frame = mot_inc_frame::World;
  mot_pose pose{};
  std::optional<MATH64_Col> ext{};
  std::optional<MATH64_Col> base{};
};

mot_move_id mot_inc_l(const mot_pose_increment& increment, const mot_frames& frames, const mot_move_params& params);

/// Turns the tool only; the position of the increment is not read.
mot_move_id mot_inc_rot(const mot_pose_increment& increment, const mot_frames& frames, const mot_move_params& params);

/// Moves straight on until the search's input fires; the status then holds the joints of that
/// moment. Should it never fire, the search stays open at the end of its length until a stop.
mot_move_id mot_search_l(const mot_search_data& search, const rob_load_data& load, const mot_move_addin& addin);

/// Moves the tool by `offset`, which is given in its own frame.
mot_move_id mot_srv_track_tcp(const MATH64_Frame3& offset, const MATH64_Frame3& tool, const rob_load_data& load,
                              double speed);

// External guidance: the caller supplies the path sample by sample, and other moves are refused.

/// Both are refused while the robot moves. Mode 0 lets the robot use its full acceleration.
bool mot_start_egm(int mode);
bool mot_stop_egm();
bool mot_is_egm_mode();

/// Queues four samples. Busy until the planner has taken the previous four.
mot_move_id mot_move_egm(const mot_egm_batch& samples, const rob_load_data& load, std::int64_t tag = 0);

}  // namespace tesmar
