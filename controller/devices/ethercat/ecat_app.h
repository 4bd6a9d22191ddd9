/// The EtherCAT application: owns the controller's one network, brings it up, and runs its cycle.
///
/// The EtherCAT thread runs ecat_app_loop under the application mutex, which other threads take only to copy the
/// reports below. The two readiness flags and the time base need no lock.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tesmar {

/// Slaves further down the bus are left alone.
inline constexpr int kEcatMaxSlaves = 64;
/// The block of error counters at 0x0300 in a slave controller.
inline constexpr int kEcatErrorCounterBytes = 20;

struct ecat_net_slave_t {
  std::string_view name;  ///< Constant text of the supported-device table; empty for an unknown device.
  std::uint32_t vendor_id = 0;
  std::uint32_t product_code = 0;
  int position = 0;  ///< On the bus, from 0.
  int count = 0;     ///< Axes of a drive, modules of an I/O device.
  bool distributed_clock = false;
  std::uint8_t al_state = 0;  ///< 1 INIT, 2 PREOP, 4 SAFEOP, 8 OP.
  bool online = false;
  bool operational = false;
  std::uint32_t clock_difference_ns = 0;  ///< Size of the slave's distance from the reference clock.
};

struct ecat_net_info_t {
  int cycle_time_us = 0;
  int dc_shift_us = 0;
  int slave_count = 0;  ///< At most kEcatMaxSlaves.
  std::array<ecat_net_slave_t, kEcatMaxSlaves> slaves{};
};

struct EcatErrorCounts {
  std::uint32_t working_counter = 0;  ///< Cycles since readiness in which not every slave answered.
  std::uint32_t reference_clock = 0;  ///< Failed reads of the reference clock.
  std::uint32_t link_losses = 0;
};

struct EcatSlaveDiagnosis {
  std::uint32_t clock_difference_ns = 0;
  bool online = false;
  bool operational = false;
  std::array<std::uint8_t, kEcatErrorCounterBytes> error_counters{};
};

struct ecat_diag_info_t {
  int slave_count = 0;  ///< At most kEcatMaxSlaves.
  std::array<EcatSlaveDiagnosis, kEcatMaxSlaves> slaves{};
  std::int32_t clock_difference_ns = 0;  ///< The time base less the reference clock, folded into one cycle.
  EcatErrorCounts errors;
  bool link_up = false;
  bool bus_in_op = false;
};

/// The longest that each phase of the cycle has taken, in nanoseconds.
struct EcatPhaseMaxima {
  std::int32_t receive = 0;
  std::int32_t state = 0;
  std::int32_t exchange = 0;
  std::int32_t clock = 0;
  std::int32_t probe = 0;
};

struct ecat_debug_info_t {
  EcatPhaseMaxima longest_ns;
  EcatErrorCounts errors;
  std::int32_t time_base_ns = 0;         ///< Low word of the time base's offset from the monotonic clock.
  std::int32_t drift_correction_ns = 0;  ///< Added to that offset in every cycle.
  std::int32_t clock_difference_ns = 0;
};

/// Fails if the cycle constants do not fit the set-point queues.
bool ecat_app_init();
/// Scans, configures and activates the network, restarting the master between failed attempts. Succeeds even if the
/// network never comes up, so that the pendant can still connect and show why; ecat_is_init_ok then stays false.
bool ecat_app_open();
/// Releases the master.
void ecat_app_exit();

/// One EtherCAT cycle. `app_time_ns` is the time for which it was scheduled, on the EtherCAT time base.
void ecat_app_loop(std::int64_t app_time_ns);
/// Logs what has changed on the bus since the last call. For the housekeeping loop.
void ecat_loop_log_msg();

/// Whether in the last cycle the link was up and every slave operational.
bool ecat_all_slaves_in_op();
/// True for good once all slaves have been operational for three seconds of cycles.
bool ecat_is_init_ok();

/// The EtherCAT time base: the monotonic clock, steered to keep step with the bus's reference clock.
std::int64_t ecat_get_time_ns();
/// Sleeps until the given time on the EtherCAT time base.
void ecat_nanosleep_to_ns(std::int64_t time_ns);

ecat_net_info_t ecat_app_get_network();
ecat_diag_info_t ecat_app_get_diagnosis();
ecat_debug_info_t ecat_get_debug_info();

}  // namespace tesmar
