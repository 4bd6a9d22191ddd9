#include "controller/fieldbus/remote/remote_app.h"

#include <bitset>
#include <utility>

#include "controller/core/clock.h"
#include "controller/core/main_messages.h"
#include "controller/core/mutex.h"
#include "controller/core/numbers.h"
#include "controller/core/placed_files.h"
#include "controller/devices/io/io.h"
#include "controller/devices/plc/plc.h"
#include "controller/fieldbus/remote/job_queue.h"
#include "controller/fieldbus/robot_control.h"
#include "controller/motion/interface/mot.h"
#include "controller/script/engine/engine.h"

namespace tesmar {
namespace {

/// The soft PLC's special relays, sixteen of each.
constexpr int kFirstWaitingRelay = 300;
constexpr int kFirstExecutingRelay = 320;
constexpr int kFirstExtraRelay = 340;

bool is_signal(int number) { return number >= 1 && number <= kIoDigitalCount; }

/// An input that acts once for each press. It has to be seen off before its first.
class Button {
 public:
  bool pressed(int input, double hold_seconds = 0) {
    const std::uint64_t now_ms = sys_get_time_msec();
    if (!is_signal(input) || !io_read_ext_di(input - 1)) {
      state_ = State::Up;
    } else if (state_ == State::Up) {
      state_ = State::Down;
      down_ms_ = now_ms;
    }
    if (state_ != State::Down || static_cast<double>(now_ms - down_ms_) < hold_seconds * 1000) return false;
    state_ = State::Spent;
    return true;
  }

 private:
  enum class State { Up, Down, Spent };

  State state_ = State::Spent;
  std::uint64_t down_ms_ = 0;
};

struct Buttons {
  Button enable, clear, start, close, pptomain, pause;
  std::array<Button, kRemoteTasks> jobs;
};

class RemoteOperation {
 public:
  void pass() {
    const mot_motion_info motion = mot_get_motion_info();
    if (!acts_in(motion)) return deactivate();
    if (!active_) activate();
    serve_inputs(motion);
    if (runs_jobs()) jobs_.advance(cfg_, has_power(motion));
    show_status(motion);
  }

  void configure(const Arc_RemoteAppCfg& cfg) {
    deactivate();
    cfg_ = cfg;
  }

  void reset() {
    jobs_.clear();
    kMainMessages.info(MainMessage::RemoteReset);
  }

  const Arc_RemoteAppCfg& cfg() const { return cfg_; }
  JobQueue& jobs() { return jobs_; }

 private:
  static bool has_power(const mot_motion_info& motion) {
    return motion.state >= MOT_STATE_ENABLE && motion.state <= MOT_STATE_STOP;
  }

  /// Not before the bus is up: an input that is on would seem to rise with it.
  bool acts_in(const mot_motion_info& motion) const {
    return (active_ || motion.ecat_ready) &&
           ((cfg_.enable == rpc_remote_enable_enum::InAuto && motion.mode == mot_op_mode::Auto) ||
            (cfg_.enable == rpc_remote_enable_enum::InRemote && motion.mode == mot_op_mode::Remote));
  }

  bool runs_jobs() const { return cfg_.mode == rpc_remote_mode_enum::Jobs; }
  bool uses(const RemoteTask& job) const { return runs_jobs() && job.enable == 1; }

  void activate() {
    active_ = true;
    buttons_ = {};
    if (cfg_.speed > 0) mot_set_vel_scale(cfg_.speed);
  }

  void deactivate() {
    if (!std::exchange(active_, false)) return;
    reset();
    show_status(std::nullopt);
  }

  /// What stops the robot comes last, and overrules a start of the same pass.
  void serve_inputs(const mot_motion_info& motion) {
    if (!motion.ecat_ready) buttons_ = {};
    if (buttons_.clear.pressed(cfg_.di.clear)) clear_error();
    if (buttons_.enable.pressed(cfg_.di.enable)) mot_auto_enable();
    if (buttons_.pptomain.pressed(cfg_.di.pptomain)) se_pptomain();
    for (int task = 0; task < kRemoteTasks; ++task) {
      const RemoteTask& job = cfg_.tasks[task];
      if (uses(job) && buttons_.jobs[task].pressed(job.di, cfg_.presstime)) jobs_.press(task);
    }

    const bool pause = buttons_.pause.pressed(cfg_.di.pause);
    const bool close = buttons_.close.pressed(cfg_.di.close);
    if (buttons_.start.pressed(cfg_.di.start, cfg_.presstime) && !pause && !close) start();
    if (pause) {
      jobs_.hold();
      se_pause();
    }
    if (close) {
      reset();
      se_close_prog();
    }
  }

  void start() {
    if (runs_jobs()) return jobs_.start();
    if (cfg_.mode != rpc_remote_mode_enum::MainProgram || is_active(se_get_info().state)) return;
    is_main_program(cfg_.program) ? se_start(false, false) : launch_program(cfg_.program, false);
  }

  /// Without a status every output goes off. Signals that share an output are combined by "or".
  void show_status(const std::optional<mot_motion_info>& motion) {
    std::bitset<kIoDigitalCount> used, on;
    const auto show = [&](int output, bool value) {
      if (!is_signal(output)) return;
      used.set(output - 1);
      if (value) on.set(output - 1);
    };
    const se_run_state program = motion ? se_get_info().state : se_run_state::Closed;
    show(cfg_.dout.error, motion && motion->state == MOT_STATE_ERROR);
    show(cfg_.dout.enabled, motion && has_power(*motion));
    show(cfg_.dout.loaded, program != se_run_state::Closed);
    show(cfg_.dout.running, is_active(program));

    const auto relays = plc_get_sm_buffer();
    for (int task = 0; task < kRemoteTasks; ++task) {
      using enum rpc_remote_task_state_enum;
      const rpc_remote_task_state_enum state = jobs_.info().state[task];
      if (uses(cfg_.tasks[task])) show(cfg_.tasks[task].dout, state != Idle);
      relays[kFirstWaitingRelay + task] = state == Waiting;
      relays[kFirstExecutingRelay + task] = state == Executing;
      relays[kFirstExtraRelay + task] = jobs_.runs_extra_program(task);
    }
    for (int point = 0; point < kIoDigitalCount; ++point) {
      if (used[point]) io_write_ext_do(point, on[point]);
    }
  }

  Arc_RemoteAppCfg cfg_;
  bool active_ = false;
  Buttons buttons_;
  JobQueue jobs_;
};

sys_mutex_t g_mutex;
RemoteOperation g_remote;

}  // namespace

bool app_remote_init() {
  const std::lock_guard lock(g_mutex);
  g_remote = {};
  // As the start reads it, once the modules are open.
  add_file_checker({.folder = kConfigFolder,
                    .name = std::string(std::string_view(kRemoteConfigPath).substr(kConfigFolder.view().size())),
                    .reads = [](const std::string& path) { return app_remote_cfg_reads_whole(path); }});
  return true;
}

void app_remote_loop() {
  const std::lock_guard lock(g_mutex);
  g_remote.pass();
}

Arc_RemoteAppCfg app_remote_get_cfg() {
  const std::lock_guard lock(g_mutex);
  return g_remote.cfg();
}

void app_remote_set_cfg(const Arc_RemoteAppCfg& cfg) {
  const std::lock_guard lock(g_mutex);
  g_remote.configure(cfg);
}

Arc_RemoteAppInfo app_remote_get_info() {
  const std::lock_guard lock(g_mutex);
  return g_remote.jobs().info();
}

void app_remote_reset() {
  const std::lock_guard lock(g_mutex);
  g_remote.reset();
}

rpc_remote_column<std::int32_t> app_remote_get_task_exe_count() {
  const std::lock_guard lock(g_mutex);
  return g_remote.jobs().counts();
}

void app_remote_reset_task_exe_count() {
  const std::lock_guard lock(g_mutex);
  g_remote.jobs().counts() = {};
}

void app_remote_set_task_exe_count(int task, int count) {
  const std::lock_guard lock(g_mutex);
  if (valid_index(task, kRemoteTasks) && count >= 0) g_remote.jobs().counts()[task] = count;
}

}  // namespace tesmar
