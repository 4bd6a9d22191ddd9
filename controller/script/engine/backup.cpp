// The motion that a pause interrupts. The motion core keeps the rest of the path; the engine keeps
// the place where the robot stopped, to take it back there before that path goes on.
#include <algorithm>

#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_moves.h"
#include "controller/script/engine/control.h"
#include "controller/script/engine/state.h"

namespace tesmar {
namespace {

se_engine& engine = g_SEMain;

struct Tolerance {
  double linear;  ///< m.
  double rotary;  ///< rad.
};

constexpr Tolerance kNeedsNoMove{1e-6, 1e-6};
constexpr Tolerance kNeedsNoWarning{0.001, MATH_DegToRad};

/// Speed ratios of the move back. Manual mode has speed limits of its own on top.
constexpr double kMoveBackManual = 0.5;
constexpr double kMoveBackAutomatic = 0.1;

bool is_at_pause_position(const mot_joints& joints, Tolerance tolerance) {
  const mot_common common = mot_get_common();
  for (int axis = 0; axis < common.axis_count; ++axis) {
    const int slot = common.axis_slot[axis];
    const double allowed = common.axis(axis).is_linear() ? tolerance.linear : tolerance.rotary;
    if (!MATH64_Equal2(joints.at_slot(slot), engine.backup.joints.at_slot(slot), allowed)) return false;
  }
  return true;
}

void discard_rest_of_motion() {
  mot_backup(mot_backup_mode::Discard, mot_wait::Yes);
  se_local_stack& frame = engine.top();
  frame.moves = {};
  frame.rob_pp = frame.pp_ins;
  send_event(SE_APP_EVENT_CLR_MOTION);
}

}  // namespace

void take_motion_backup() {
  mot_backup(mot_backup_mode::Take, mot_wait::Yes);
  engine.backup = mot_get_backup_info();
  if (!engine.backup.valid) kSeMessages.warning(SeMsg::BackupFailed);
}

void clear_motion_backup() {
  if (!engine.has_frame()) return;
  engine.backup.valid = false;
  discard_rest_of_motion();
}

void invalidate_interrupted_motion() {
  if (!engine.has_frame()) return;
  discard_rest_of_motion();
  clear_line_flags(engine.top());
}

bool move_back() {
  const mot_backup_info& backup = engine.backup;
  const mot_motion_info motion = mot_get_motion_info();
  if (!backup.valid || is_at_pause_position(motion.joints, kNeedsNoMove)) return true;

  // Divided by the override, which the move multiplies in again.
  const double ratio = motion.mode == mot_op_mode::Manual ? kMoveBackManual : kMoveBackAutomatic;
  const double speed = std::clamp(ratio / motion.vel_scale, ratio, 1.0);
  return mot_move_j({backup.joints.robot, backup.joints.ext, backup.joints.base},
                    {.speed = speed, .zone = -1, .load = backup.load}) > 0;
}

bool restore_motion_backup() {
  if (!engine.backup.valid) return true;
  const mot_restore_result result = mot_restore(mot_wait::Yes);
  return result == mot_restore_result::Restored || result == mot_restore_result::NoBackup;
}

se_start_warnings se_start_check() {
  const auto lock = lock_engine();
  if (!engine.backup.valid) return {};
  const mot_motion_info motion = mot_get_motion_info();
  return {.moved = !is_at_pause_position(motion.joints, kNeedsNoWarning), .backup_gone = !motion.has_backup};
}

}  // namespace tesmar
