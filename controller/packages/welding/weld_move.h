/// A move that the package can take apart: what was commanded, where it starts and how long it is. Restarts retrace
/// such moves and stitches are cut from them. A plain value that allocates nothing; metres and radians.
#pragma once

#include "controller/motion/interface/mot_moves.h"
#include "controller/packages/welding/aw_math.h"

namespace tesmar {

class WeldMove {
 public:
  /// Less than this is no travel.
  static constexpr double kNoLength = 1e-6;

  WeldMove() = default;
  static WeldMove line(const mot_pose_target& target, const mot_frames& frames, const mot_move_params& params);
  static WeldMove arc(const MATH64_Vector3& centre, const MATH64_Vector3& axis, const mot_pose_target& target,
                      const mot_frames& frames, const mot_move_params& params);
  static WeldMove joint(const mot_joint_target& target, const mot_move_params& params);

  /// Hands the move to the motion core, and answers as that does.
  mot_move_id queue() const;

  /// All that follows needs one of these first.
  void start_at(const mot_joints& joints);
  void start_after(const WeldMove& previous);

  /// The tool's travel; of a joint move, the distance between its ends in joint space.
  double length() const { return length_; }
  /// False for an arc whose circle cannot be built.
  bool is_sound() const { return kind_ != Kind::Arc || circle_; }
  /// Whether it has a path of the tool that pieces can be cut from.
  bool can_be_cut() const { return kind_ != Kind::Joint && length_ > kNoLength; }
  /// Whether the tool or any other axis travels at all.
  bool goes_anywhere() const;

  /// The part between two distances from the start, backwards if they fall. Of a move without travel, all of it.
  WeldMove piece(double from, double to) const;
  /// A straight line, from wherever the robot is, to the place at that distance.
  WeldMove line_to(double distance) const;

  bool is_arc() const { return kind_ == Kind::Arc; }
  bool is_joint_move() const { return kind_ == Kind::Joint; }

  mot_move_params params;

 private:
  enum class Kind { Line, Arc, Joint };

  /// A place in both of its forms, the pose in the move's frames.
  struct Place {
    MATH64_Frame3 pose;
    mot_joints joints;
  };

  void set_start(const Place& start);
  Place place_at(double distance) const;

  Kind kind_ = Kind::Line;
  bool moves_robot_ = false, moves_ext_ = false, moves_base_ = false;
  int joint_cfg_ = 0;
  mot_frames frames_;
  MATH64_Vector3 centre_, axis_;
  Place start_, target_;
  std::optional<RbtGeom_Circle> circle_;
  double length_ = 0;
};

}  // namespace tesmar
