#include "controller/devices/ethercat/ecat_app.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <utility>

#include "controller/core/clock.h"
#include "controller/core/mutex.h"
#include "controller/core/numbers.h"
#include "controller/core/system_info.h"
#include "controller/devices/ethercat/clock_sync.h"
#include "controller/devices/ethercat/ecat_io_bus.h"
#include "controller/devices/ethercat/ecat_latch.h"
#include "controller/devices/ethercat/ecat_messages.h"
#include "controller/devices/ethercat/ecat_network.h"
#include "controller/devices/ethercat/ecat_probe.h"
#include "controller/devices/ethercat/ecat_servo.h"
#include "controller/devices/ethercat/ecat_servo_bus.h"
#include "controller/devices/relaxed.h"
#include "controller/platform/host.h"

namespace tesmar {
namespace {

using enum EcatMessage;
using ethercat::RequestState;

constexpr int kCheckedAttempts = 5;
constexpr int kRestartPauseMs = 3000;
constexpr int kReadyAfterUs = 3'000'000;

/// The first cycles run on cold caches and would spoil the timing maxima.
constexpr std::uint64_t kWarmUpCycles = 10;
/// The reference clock may not answer, or not sensibly, before this cycle.
constexpr std::uint64_t kClockSettlingCycles = 100;
/// One slave's registers are read in every so many cycles.
constexpr std::size_t kCyclesPerDiagnosis = 20;

// Registers of a slave controller.
constexpr std::uint16_t kErrorCounterRegister = 0x0300;
constexpr std::uint16_t kClockDifferenceRegister = 0x092C;
constexpr std::uint32_t kClockDifferenceMagnitude = 0x7FFFFFFF;

struct EcatApp {
  EcatNetwork network;
  int restarts = 0;
  std::uint64_t cycle = 0;
  ethercat::BusState bus;
  int until_ready_us = kReadyAfterUs;
  std::size_t diagnosis_tick = 0;
  ClockSync clock;
  std::int64_t last_send_ns = 0;  ///< On the time base.
  EcatPhaseMaxima longest_ns;
  EcatErrorCounts errors;
};

sys_mutex_t g_mutex;
EcatApp g_ecat_app;

Relaxed<bool> g_all_in_op;
Relaxed<bool> g_ready;
/// The monotonic clock less the time base.
std::atomic<std::int64_t> g_time_base_ns;

/// What the last log pass saw, once the network was ready. The housekeeping thread's own.
std::optional<ecat_diag_info_t> g_last_logged;

/// Times consecutive phases of one cycle.
class PhaseTimer {
 public:
  void end_phase(std::int32_t& longest_ns) {
    const std::int64_t begin = std::exchange(mark_ns_, sys_get_time_ns());
    if (g_ecat_app.cycle > kWarmUpCycles) longest_ns = std::max(longest_ns, saturate<std::int32_t>(mark_ns_ - begin));
  }

 private:
  std::int64_t mark_ns_ = sys_get_time_ns();
};

void count_down_to_ready(EcatApp& app) {
  if (app.until_ready_us > 0) {
    app.until_ready_us -= ECAT_COM_TIME_IN_US;
    return;
  }
  g_ready = true;
  // The first slave gives the reference clock.
  const std::vector<ecat_slave_t>& slaves = app.network.slaves;
  if (slaves.size() > 1 && !(slaves[0].row && slaves[0].row->distributed_clock)) {
    kEcatMessages.error(FirstSlaveWithoutClock);
  }
  if (app.restarts > 0) kEcatMessages.info(Restarts, app.restarts);
}

void supervise(EcatApp& app) {
  const bool link_was_up = std::exchange(app.bus, app.network.master->state()).link_up;
  if (link_was_up && !app.bus.link_up) ++app.errors.link_losses;

  bool all_in_op = app.bus.link_up && app.bus.al_states == ethercat::kAlOp;
  for (ecat_slave_t& slave : app.network.slaves) {
    slave.state = app.bus.link_up && slave.config ? slave.config->state() : ethercat::SlaveState{};
    all_in_op = all_in_op && slave.state.operational;
  }
  g_all_in_op = all_in_op;
  if (all_in_op && !g_ready) count_down_to_ready(app);
}

void poll_clock_difference(ecat_slave_t& slave, ethercat::RegisterRequest& request) {
  const RequestState state = request.state();
  if (state == RequestState::Success) {
    slave.clock_difference_ns = read_wire<std::uint32_t>(request.data().data()) & kClockDifferenceMagnitude;
  }
  if (state != RequestState::Busy) request.read(kClockDifferenceRegister);
}

void poll_error_counters(ecat_slave_t& slave, ethercat::RegisterRequest& request) {
  const RequestState state = request.state();
  if (state == RequestState::Busy) return;
  if (g_ready && !slave.counters_cleared) {
    // Errors from while the bus came up mean nothing. Any write clears them; zeros also read back as cleared.
    std::ranges::fill(request.data(), 0);
    request.write(kErrorCounterRegister);
    slave.counters_cleared = true;
    return;
  }
  if (state == RequestState::Success) std::ranges::copy(request.data(), slave.error_counters.begin());
  request.read(kErrorCounterRegister);
}

void diagnose_one_slave(EcatApp& app) {
  const std::size_t tick = app.diagnosis_tick;
  app.diagnosis_tick = (tick + 1) % (kCyclesPerDiagnosis * app.network.slaves.size());
  ecat_slave_t& slave = app.network.slaves[tick / kCyclesPerDiagnosis];
  if (tick % kCyclesPerDiagnosis != 0 || !slave.state.online || !slave.row) return;
  if (slave.clock_request) poll_clock_difference(slave, *slave.clock_request);
  if (slave.counter_request) poll_error_counters(slave, *slave.counter_request);
}

/// The reference clock's reading belongs to the previous frame, so it is compared with the time at which that one was
/// really sent, not with its schedule: a late cycle does not look like drift.
void send_and_follow_reference_clock(EcatApp& app) {
  ethercat::Master& master = *app.network.master;
  const auto previous_send = static_cast<std::uint32_t>(std::exchange(app.last_send_ns, ecat_get_time_ns()));
  const std::optional<std::uint32_t> reference = master.reference_clock_time();
  master.sync_slave_clocks();
  master.send();

  if (!reference && app.cycle > kClockSettlingCycles) ++app.errors.reference_clock;
  const auto difference = static_cast<std::int32_t>(previous_send - reference.value_or(previous_send));
  g_time_base_ns += app.clock.update(difference, ECAT_COM_TIME_IN_US, app.cycle >= kClockSettlingCycles);
}

void log_changes(const ecat_diag_info_t& before, const ecat_diag_info_t& now) {
  if (now.link_up != before.link_up) now.link_up ? kEcatMessages.info(LinkUp) : kEcatMessages.error(LinkDown);
  for (int i = 0; i < now.slave_count; ++i) {
    if (now.slaves[i].operational == before.slaves[i].operational) continue;
    now.slaves[i].operational ? kEcatMessages.info(SlaveEnteredOp, i + 1) : kEcatMessages.error(SlaveLeftOp, i + 1);
  }
}

bool within_limit(const char* name, int value, int limit) {
  if (value > limit) kEcatMessages.error(BadParameter, name);
  return value <= limit;
}

}  // namespace

bool ecat_app_init() {
  ecat_app_exit();
  g_ecat_app = {};
  g_time_base_ns = 0;
  g_last_logged.reset();
  reset_touch_probes();
  ecat_probe_init();
  return within_limit("ECAT_SRV_INT_NUM", ECAT_SRV_INT_NUM, kMaxPointsPerCycle) &&
         within_limit("ECAT_SRV_INT_FIFO_LEN", ECAT_SRV_INT_FIFO_LEN, kMaxQueueLength);
}

bool ecat_app_open() {
  EcatNetwork network;
  int restarts = 0;
  // The last attempt takes the bus as it is.
  while (!net_activate(network, restarts < kCheckedAttempts) && restarts < kCheckedAttempts) {
    ++restarts;
    platform::run_shell("ethercatctl restart");
    sys_sleep_ms(kRestartPauseMs);
  }
  const std::lock_guard lock(g_mutex);
  g_ecat_app.network = std::move(network);
  g_ecat_app.restarts = restarts;
  return true;
}

void ecat_app_exit() {
  const std::lock_guard lock(g_mutex);
  net_release(g_ecat_app.network);
  g_all_in_op = false;
  g_ready = false;
}

void ecat_app_loop(std::int64_t app_time_ns) {
  const std::lock_guard lock(g_mutex);
  EcatApp& app = g_ecat_app;
  ++app.cycle;
  std::uint8_t* const process_data = app.network.process_data;
  if (!process_data) return;
  ethercat::Master& master = *app.network.master;
  PhaseTimer timer;

  master.set_application_time(static_cast<std::uint64_t>(app_time_ns));
  master.receive();
  if (!master.working_counter_complete() && g_ready) ++app.errors.working_counter;
  timer.end_phase(app.longest_ns.receive);

  supervise(app);
  timer.end_phase(app.longest_ns.state);

  ecat_io_exchange_data(process_data);
  ecat_servo_exchange_data(process_data, {.ready = g_ready, .all_in_op = g_all_in_op});
  update_touch_probe();
  diagnose_one_slave(app);
  master.queue_process_data();
  timer.end_phase(app.longest_ns.exchange);

  send_and_follow_reference_clock(app);
  timer.end_phase(app.longest_ns.clock);

  ecat_probe_sample(ecat_servo_probe_data());
  timer.end_phase(app.longest_ns.probe);
}

void ecat_loop_log_msg() {
  if (g_ready) {
    const ecat_diag_info_t now = ecat_app_get_diagnosis();
    if (g_last_logged) log_changes(*g_last_logged, now);
    g_last_logged = now;
  }
  ecat_servo_log_msg();
}

bool ecat_all_slaves_in_op() { return g_all_in_op; }

bool ecat_is_init_ok() { return g_ready; }

std::int64_t ecat_get_time_ns() {
  const long long now = sys_get_time_ns();
  const long long offset = g_time_base_ns;
  if (now >= offset) return now - offset;
  std::printf("error: system_time_base %lld greater than system time %lld\n", offset, now);
  return now;
}

void ecat_nanosleep_to_ns(std::int64_t time_ns) {
  const long long offset = g_time_base_ns;
  if (time_ns + offset >= 0) return sys_nanosleep_to_ns(time_ns + offset);
  std::printf("error: sys_time_base %lld less than system time %llu\n", offset,
              static_cast<unsigned long long>(time_ns));
  sys_nanosleep_to_ns(time_ns);
}

ecat_net_info_t ecat_app_get_network() {
  ecat_net_info_t info{.cycle_time_us = ECAT_COM_TIME_IN_US, .dc_shift_us = ecat_dc_shift_us()};
  const std::lock_guard lock(g_mutex);
  for (const ecat_slave_t& slave : g_ecat_app.network.slaves) {
    info.slaves[info.slave_count++] = {
        .name = slave.row ? device_name(*slave.row, slave.info.product_code) : "",
        .vendor_id = slave.info.vendor_id,
        .product_code = slave.info.product_code,
        .position = slave.info.position,
        .count = slave.count,
        .distributed_clock = slave.row && slave.row->distributed_clock,
        .al_state = slave.state.al_state,
        .online = slave.state.online,
        .operational = slave.state.operational,
        .clock_difference_ns = slave.clock_difference_ns,
    };
  }
  return info;
}

ecat_diag_info_t ecat_app_get_diagnosis() {
  ecat_diag_info_t info;
  const std::lock_guard lock(g_mutex);
  for (const ecat_slave_t& slave : g_ecat_app.network.slaves) {
    info.slaves[info.slave_count++] = {slave.clock_difference_ns, slave.state.online, slave.state.operational,
                                       slave.error_counters};
  }
  info.clock_difference_ns = g_ecat_app.clock.difference_ns();
  info.errors = g_ecat_app.errors;
  info.link_up = g_ecat_app.bus.link_up;
  info.bus_in_op = g_ecat_app.bus.al_states == ethercat::kAlOp;
  return info;
}

ecat_debug_info_t ecat_get_debug_info() {
  const std::lock_guard lock(g_mutex);
  return {
      .longest_ns = g_ecat_app.longest_ns,
      .errors = g_ecat_app.errors,
      .time_base_ns = static_cast<std::int32_t>(g_time_base_ns),
      .drift_correction_ns = g_ecat_app.clock.correction_ns(),
      .clock_difference_ns = g_ecat_app.clock.difference_ns(),
  };
}

}  // namespace tesmar
