/// The CiA 402 drives on the bus, one device for each axis, numbered from 0 in bus order.
///
/// Positions are encoder counts, velocities counts per second and torques per mille of rated torque, whatever the brand
/// uses on the wire. A queue of set-points joins the motion cycle, which fills it, to the EtherCAT cycle, which takes
/// one point each time. Any thread may call; each drive has a mutex that is held only for a copy. Every function
/// refuses a drive that does not exist, silently.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace tesmar {

inline constexpr int kEcatMaxServos = 32;
/// Upper limits of ECAT_SRV_INT_NUM and ECAT_SRV_INT_FIFO_LEN.
inline constexpr int kMaxPointsPerCycle = 20;
inline constexpr int kMaxQueueLength = 100;

/// CiA 402 modes of operation.
enum class DriveMode : std::int8_t {
  None = 0,
  CyclicPosition = 8,
  CyclicVelocity = 9,
  CyclicTorque = 10,
};

struct EcatSetPoint {
  std::int32_t position = 0;
  std::int32_t velocity = 0;  ///< Feed-forward.
  std::int16_t torque = 0;    ///< Feed-forward.
  DriveMode mode = DriveMode::CyclicPosition;
};

/// One motion cycle; the first ECAT_SRV_INT_NUM points count.
using ecat_servo_cmd_t = std::array<EcatSetPoint, kMaxPointsPerCycle>;

struct ecat_servo_info_t {
  std::int32_t position = 0;
  std::int32_t velocity = 0;
  std::int16_t torque = 0;
  std::uint32_t error_code = 0;
  DriveMode mode = DriveMode::None;  ///< As last commanded.
  int queue_level = 0;
  int underflow_count = 0;
  int overflow_count = 0;
  bool online = false;
  bool operational = false;
  bool enabled = false;
  std::int16_t load_ratio = 0;  ///< Only some drives report it.
};

struct EcatIdentity {
  std::uint32_t vendor_id = 0;
  std::uint32_t product_code = 0;
};

constexpr bool valid_encoder_bits(int bits) { return bits >= 1 && bits <= 31; }

int ecat_dev_get_servo_num();
std::optional<EcatIdentity> ecat_dev_get_servo_id(int drive);
std::optional<ecat_servo_info_t> ecat_dev_read_servo(int drive);
std::int32_t ecat_dev_read_servo_pos(int drive);
std::uint16_t ecat_dev_servo_get_status_word(int drive);

/// Queues one motion cycle, after emptying the queue if `reset` is set. An empty, idle queue is first padded with
/// ECAT_SRV_INT_BUFF_NUM cycles of the first point. A cycle that does not fit is dropped, logged and counted, and the
/// call still succeeds.
bool ecat_dev_write_servo(int drive, const ecat_servo_cmd_t& points, bool reset);
/// Empties the queue and leaves it idle: the drive holds its last target and no underflow is counted.
bool ecat_dev_reset_servo(int drive);

/// Takes at most one step of the enable sequence; call it every motion cycle until the drive reports enabled.
bool ecat_dev_servo_enable(int drive);
bool ecat_dev_servo_disable(int drive);
bool ecat_dev_servo_set_encoder_res_bit(int drive, int bits);
/// Requests a fault reset for up to three seconds, if the drive shows an error code.
bool ecat_dev_servo_clear_alarm(int drive);
/// Requests for one second that the encoder forget its whole turns; the outcome is logged.
bool ecat_dev_servo_clear_multi_cycle_value(int drive);

}  // namespace tesmar
