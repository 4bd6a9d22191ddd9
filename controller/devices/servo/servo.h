/// The servo-axis layer: binds the motion core's axes to drives and converts between its units (radians, seconds and
/// newton-metres at the motor) and theirs. An axis on node 0 is virtual and echoes its last set-point.
///
/// Any thread may call; each axis has its own mutex, taken before its drive's. An axis outside 0..31, or one that has
/// not been set up, is refused silently.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "controller/devices/ethercat/ecat_latch.h"
#include "controller/devices/ethercat/ecat_servo.h"
#include "controller/devices/servo/servo_type.h"

namespace tesmar {

inline constexpr int kMaxServoAxes = 32;

struct ServoSetPoint {
  double position = 0;  ///< rad
  double velocity = 0;  ///< rad/s, feed-forward
  double torque = 0;    ///< N m, feed-forward
  DriveMode mode = DriveMode::CyclicPosition;
};

/// One motion cycle of one axis, a point for each EtherCAT cycle in it: the first ECAT_SRV_INT_NUM count.
using srv_cmd_t = std::array<ServoSetPoint, kMaxPointsPerCycle>;

struct srv_feedback_t {
  double position = 0;               ///< rad
  double velocity = 0;               ///< rad/s
  double torque = 0;                 ///< N m
  double torque_ratio = 0;           ///< Fraction of the rated torque.
  std::uint32_t error_code = 0;      ///< The drive's own, 0 for none; see srv_get_error_msg.
  DriveMode mode = DriveMode::None;  ///< Of the last set-point sent.
  std::int32_t raw_position = 0;     ///< Counts as the drive reports them, not reversed.
  int queue_level = 0;               ///< Set-points that still wait for the drive.
  int underflow_count = 0;           ///< EtherCAT cycles that found no set-point.
  int overflow_count = 0;            ///< Motion cycles that did not fit into the queue.
  bool online = false;
  bool operational = false;
  bool enabled = false;
  std::int16_t load_ratio = 0;  ///< Only some drives report it.
};

bool srv_init();

/// Binds an axis to drive `node_id` (from 1 in bus order, at most 31; 0 for a virtual axis) and disables that drive.
/// `enc_res` is the encoder's bits per turn (1..31), `rate_trq` the rated torque (N m, positive), and `gear_ratio`
/// (not negative) matters only to drives that count at the output of their gear. A node that is not on the bus is
/// accepted and reads as offline.
bool srv_setup(int axis, int node_id, int enc_res, bool inverse, double rate_trq, double gear_ratio);
/// Unbinds the axis and empties its drive's queue. A virtual axis keeps its position.
void srv_reset(int axis);
void srv_reset_all();

std::optional<srv_feedback_t> srv_read(int axis);
/// Queues one motion cycle; `restart` first empties the drive's queue. Once written to, a drive expects a cycle in
/// every motion cycle. Its targets start at 0, so write its actual position before enabling it.
bool srv_write(int axis, const srv_cmd_t& cmd, bool restart);

/// One step of the enable sequence: call it every cycle until the feedback says enabled.
bool srv_enable(int axis);
bool srv_disable(int axis);
bool srv_clear_alarm(int axis);
/// Makes the absolute encoder forget its whole turns.
bool srv_clear_multi_cycle_value(int axis);
/// The CiA 402 status word; 0 for a virtual axis.
std::uint16_t srv_get_status_word(int axis);
std::optional<ServoType> srv_get_type(int axis);

/// Arms the position latch. `pin` is a user input, which must be on the EtherCAT bus, or a relay number. A virtual
/// axis has no latch.
bool srv_set_touch_probe(int axis, LatchSource source, int pin, LatchEdge edge);
void srv_reset_touch_probe(int axis);
/// The latched position in radians, once an edge has come.
std::optional<double> srv_get_touch_probe(int axis);

}  // namespace tesmar
