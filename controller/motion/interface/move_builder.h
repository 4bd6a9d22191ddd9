// Assembles a move command from what a caller gave, checks each part, and queues it. It holds the
// interface mutex while it lives. Not for use outside this folder.
#pragma once

#include <optional>

#include "controller/motion/interface/interface_state.h"
#include "controller/motion/mot_messages.h"

namespace tesmar {

class MoveBuilder {
 public:
  MoveBuilder(mot_move_type type, const mot_move_params& params);

  mot_move_cmd& cmd() { return move_.cmd; }
  InterfaceState& interface() const { return *interface_; }

  /// The first complaint is the one that `queue` logs.
  MoveBuilder& require(bool sound, MotMsg complaint, int argument = 0);

  MoveBuilder& to(const mot_joint_target& target);
  MoveBuilder& to(const mot_pose_target& target);
  MoveBuilder& by(const mot_joint_target& increment);
  MoveBuilder& in(const mot_frames& frames);

  /// The refusal that the move would get for any reason but a busy planner.
  std::optional<mot_move_id> refusal() const;

  mot_move_id queue();
  mot_move_id queue_continuous_jog();

 private:
  void take_options(const mot_move_addin& addin);
  void take_axes(const mot_joint_target& given, mot_joints& joints);

  InterfaceLock interface_;
  QueuedMove move_;
  std::optional<MotMsg> complaint_;
  int complaint_argument_ = 0;
};

}  // namespace tesmar
