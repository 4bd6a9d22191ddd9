#include "controller/app/housekeeping.h"

#include <utility>

#include "controller/app/production_log.h"
#include "controller/core/files.h"
#include "controller/core/gpio.h"
#include "controller/core/kept_values.h"
#include "controller/core/main_messages.h"
#include "controller/core/settings.h"
#include "controller/devices/ethercat/ecat_app.h"
#include "controller/devices/io/retained_outputs.h"
#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_config.h"
#include "controller/packages/tuning/auto_tune.h"
#include "controller/packages/welding/aw_system.h"
#include "controller/platform/host.h"
#include "controller/script/engine/engine.h"
#include "controller/script/engine/files.h"

namespace tesmar {
namespace {

class Interval {
 public:
  explicit Interval(std::uint64_t period_ms) : period_ms_(period_ms) {}

  bool elapsed() {
    const std::uint64_t now_ms = sys_get_time_msec();
    if (now_ms < next_ms_) return false;
    next_ms_ = now_ms + period_ms_;
    return true;
  }

 private:
  std::uint64_t period_ms_;
  std::uint64_t next_ms_ = 0;
};

struct Housekeeping {
  bool looped = false;  ///< The modules are open, and what they hold in force is theirs.
  bool ready = false;
  bool led_on = false;
  bool power_lost = false;
  Interval blink{500};
  Interval save_state{1000};
  Interval save_outputs{200};
  Interval retry_saves{kSaveRetryMs};
  RetainedOutputs outputs;
  OperatingState last_offered;  ///< One whose save failed is kept, and tried again with the other kept changes.
};

Housekeeping g_state;

void open_background_programs() {
  for (int task = 0; task < kBackgroundTasks; ++task) {
    const BackgroundEntry entry = main_get_se_back_task_file(task);
    if (se_back_task_open(task, se_file_get_index_by_name(entry.file)) && entry.run != 0) se_back_task_run(task);
  }
}

void become_ready() {
  g_state.ready = true;
  kMainMessages.info(MainMessage::Ready);
  g_state.outputs.restore();
  open_background_programs();
}

void save_operating_state() {
  OperatingState state = main_get_operating_state();
  state.vel_scale = mot_get_motion_info().vel_scale;
  state.run_mode = se_get_run_mode();
  state.welding_enabled = aw_get_info().welding_enabled;
  // What has been offered is offered again where main.yml holds another state though none waits for its retry.
  if (std::exchange(g_state.last_offered, state) != state || main_operating_state_out_of_step()) {
    main_set_operating_state(state);
  }
}

void watch_power() {
  const bool lost = sys_gpio_power_state();
  if (std::exchange(g_state.power_lost, lost) || !lost) return;
  kMainMessages.warning(MainMessage::PowerLost);
  save_operating_state();
  production_log_flush();
  platform::sync_file_systems();
}

void report_kept_counts() {
  const platform::KeptCounts kept = platform::kept_counts();
  using enum platform::KeptCounts::Found;
  if (kept.found == Missing) kMainMessages.info(MainMessage::CountsMissing, kept.file);
  if (kept.found == Unreadable) {
    kMainMessages.warning(kept.copy_kept ? MainMessage::CountsSetAside : MainMessage::CountsUnreadable, kept.file,
                          kept.reason);
  }
  if (kept.found != Damaged) return;
  kMainMessages.warning(kept.copy_kept ? MainMessage::CountsDamaged : MainMessage::CountsNotKept, kept.file,
                        kept.reason);
}

/// A failed save is not offered again until the drives have moved, which would flood the log.
void keep_counts(bool closing) {
  if (const std::optional<std::string> counts = platform::counts_to_save(closing)) {
    static_cast<void>(save_file(platform::kept_counts().file, *counts));
  }
}

}  // namespace

void housekeeping_init() {
  g_state = {};
  report_kept_counts();
}

void housekeeping_loop() {
  g_state.looped = true;
  ecat_loop_log_msg();
  if (!g_state.ready && ecat_is_init_ok()) become_ready();
  mot_keep_refused_file_zeros();
  production_log_flush();
  watch_power();
  auto_tune_store_loop();
  keep_counts(false);
  if (g_state.save_state.elapsed()) save_operating_state();
  if (g_state.retry_saves.elapsed()) retry_kept_saves();
  if (g_state.ready && g_state.save_outputs.elapsed()) g_state.outputs.save();
  if (g_state.ready && g_state.blink.elapsed()) sys_gpio_run_led_set(g_state.led_on = !g_state.led_on);
}

void housekeeping_end() {
  keep_counts(true);
  // An override set in the last second is kept too: what was in force is what the next start reads.
  if (g_state.looped) save_operating_state();
  retry_kept_saves();
}

bool controller_is_ready() { return g_state.ready; }

}  // namespace tesmar
