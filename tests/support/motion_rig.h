/// A simulated cell with an arm that is ready to move, and a trace of the set-points that reach its drives.
///
///   MotionRig rig;
///   rig.queue([&] { return mot_move_l({.frame = target}, {}, {.speed = 0.25}); });
///   ASSERT_TRUE(rig.finish()) << rig.log().dump();
///   EXPECT_LE(rig.trace().peak_speed_ratio(), 1.01);
///
/// Every axis has a drive with a 23-bit encoder, so the trace is good to about 1e-8. The arm starts in a regular
/// posture in the middle of its workspace, in automatic mode, at 100 % override.
#pragma once

#include <functional>

#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_config.h"
#include "controller/motion/interface/mot_moves.h"
#include "tests/support/sim_cell.h"
#include "tests/support/trace.h"

namespace tesmar::test {

enum class Arm {
  SixAxis,  ///< That of the example cell: its flange starts at (0.79, 0, 1.08) and points down.
  Scara,    ///< Type 401 of 0.7 m reach; the flange starts near (0.51, 0.02, 0.2).
  Delta,    ///< Type 403; the flange starts near (0, 0, -0.9).
};

/// The position of the I/O module on the simulated bus.
inline constexpr int kIoSlave = 6;

struct MotionRigOptions {
  Arm arm = Arm::SixAxis;
  /// Up to 3: a turntable beside the robot, a second rotary axis that it carries, and a linear axis.
  int ext_axes = 0;
  /// A gantry with a metre of travel either way in x, y and z.
  bool base_axes = false;
  /// The last word on the configuration.
  std::function<void(mot_cfg&)> configure{};
  mot_op_mode mode = mot_op_mode::Auto;
  /// False leaves the drives off.
  bool enabled = true;
  SimCellOptions cell{};
};

/// Brings the drives of any cell to ENABLE, as its mode asks for.
[[nodiscard]] bool switch_drives_on(SimCell& cell);

class MotionRig : public SimCell {
 public:
  /// Throws, with the controller's log, when the configuration is refused or the drives do not come on.
  explicit MotionRig(const MotionRigOptions& options = {});
  ~MotionRig() override;

  /// Turns the mode switch, which disables the drives.
  void set_mode(mot_op_mode mode);
  /// Brings the robot from DISABLE or ENABLE to READY, as its mode asks for.
  [[nodiscard]] bool enable();
  [[nodiscard]] bool await_state(mot_state_enum state, double limit_seconds = 10);

  /// Issues a move as a program would: once the planner wants it. A refusal if the robot stops first.
  mot_move_id queue(const std::function<mot_move_id()>& move);
  /// Runs until the robot is idle. False when it has stopped short of READY, or the time has run out.
  [[nodiscard]] bool finish(double limit_seconds = 120);
  /// A joint move at full speed, run to its end.
  [[nodiscard]] bool move_to(const mot_joint_target& target);

  /// By the set-points that have last reached the drives.
  mot_joints joints() const;
  MATH64_Frame3 pose(const mot_frames& frames = {}) const;

  const mot_common& common() const { return common_; }
  const Trace& trace() const { return trace_; }
  /// Also takes up a configuration that the test has set since.
  void clear_trace();

 private:
  Trace::Sample sample_drives() const;

  mot_common common_;
  Trace trace_;
};

}  // namespace tesmar::test
