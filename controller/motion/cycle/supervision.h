// What the motion cycle watches for: the cabinet's inputs, the drives' health and collisions.
//
// These functions only look and report; the state machine decides what follows. Real-time thread.
#pragma once

#include <optional>

#include "controller/devices/io/io.h"
#include "controller/motion/cycle/drives.h"
#include "controller/motion/cycle/exchange.h"
#include "controller/motion/mot_messages.h"
#include "controller/motion/mot_motion_info.h"

namespace tesmar {

/// How the robot is brought to rest, from the gentlest way on.
enum class StopKind {
  Controlled,  ///< On the path, at the usual deceleration.
  Quick,       ///< On the path, as hard as the axes allow.
  PowerOff,    ///< Brakes on and drives off at once: with one axis lost there is no path to stay on.
};

struct Fault {
  mot_error_code code = mot_error_code::None;
  StopKind stop = StopKind::Controlled;
  std::optional<MotMsg> message{};  ///< Nothing when the cause has been logged already.
  int axis = 0;                     ///< For the message, from 1.
};

/// The cabinet as one pass sees it.
struct CellInputs {
  SystemIo system{};
  bool bus_started = false;  ///< Until then the inputs and the drives say nothing.
  bool bus_in_op = false;
  mot_op_mode mode = mot_op_mode::Manual;
  bool enabling_switch = false;
  bool emergency_stop = false;
  bool auto_stop = false;
  bool collision = false;

  bool bus_ready() const { return bus_started && bus_in_op; }
};

CellInputs read_cell_inputs(const MotionSettings& settings);

/// The gravest of the faults that stay until somebody mends their cause.
std::optional<Fault> find_standing_fault(const mot_common& common, const CellInputs& inputs, bool ignore_collision,
                                         const Drives& drives);

/// What `report_positions` complains of.
enum class Complaints { All, SenselessZeros };

/// Logs each axis that stands outside its soft limits, naming it, its position and its limits. Farther outside than its
/// limits are wide no axis can stand: there its motor zero is wrong, not the arm, and that is logged instead, naming
/// the zero. A zero of 0 has not been set yet, as on a robot that is being commissioned, and is never wrong. Answers
/// whether every zero makes sense. Positions are packed.
bool report_positions(const mot_common& common, const AxisValues& positions, Complaints complaints = Complaints::All);

/// Which set of collision thresholds applies.
enum class Activity { Standing, Jog, Path, HandGuided };

/// Whether a powered drive has dropped out, is overloaded, or does not follow its set-points.
std::optional<Fault> find_axis_fault(const mot_common& common, const MotionSettings& settings, const Drives& drives,
                                     Activity activity);

}  // namespace tesmar
