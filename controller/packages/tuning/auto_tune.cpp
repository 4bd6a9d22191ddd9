#include "controller/packages/tuning/auto_tune.h"

#include "controller/core/kept_values.h"
#include "controller/core/mutex.h"
#include "controller/core/placed_files.h"
#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_config.h"
#include "controller/packages/tuning/config.h"
#include "controller/packages/tuning/tuning_run.h"

namespace tesmar {
namespace {

sys_mutex_t g_mutex;
rpc_autotune_cfg g_cfg;
TuningRun g_run;

std::optional<TuneMessage> find_obstacle(TuningRun::Kind kind, const mot_motion_info& motion) {
  using enum TuneMessage;
  const bool test = kind == TuningRun::Kind::Test;
  if (motion.state < MOT_STATE_ENABLE) return test ? TestNotEnabled : RunNotEnabled;
  if (!test && motion.mode != mot_op_mode::Auto) return RunNotAuto;
  if (motion.vel_scale < 1) return test ? TestNotFullSpeed : RunNotFullSpeed;
  if (g_run.is_active()) return test ? TestNotIdle : RunNotIdle;
  return std::nullopt;
}

bool start(TuningRun::Kind kind) {
  const mot_motion_info motion = mot_get_motion_info();
  const mot_common common = mot_get_common();
  const std::lock_guard lock(g_mutex);
  if (const std::optional<TuneMessage> obstacle = find_obstacle(kind, motion)) {
    kTuneMessages.error(*obstacle);
    return false;
  }
  if (!check_tuning_cfg(g_cfg, common)) return false;
  g_run = TuningRun(g_cfg, common);
  g_run.start(kind);
  return true;
}

/// The configuration changes only between runs. Under the mutex.
bool refuse_while_active() {
  if (g_run.is_active()) kTuneMessages.error(TuneMessage::ConfigNotIdle);
  return g_run.is_active();
}

std::optional<mot_compensation> take_table_to_store() {
  const std::lock_guard lock(g_mutex);
  return g_run.take_table_to_store();
}

}  // namespace

bool auto_tune_init() {
  g_cfg = {};
  g_run = {};
  // As auto_tune_restore reads it.
  add_file_checker({.folder = kConfigFolder,
                    .name = std::string(std::string_view(kAutoTuneConfigPath).substr(kConfigFolder.view().size())),
                    .reads = [](const std::string& path) { return auto_tune_load_whole_cfg(path).has_value(); }});
  return true;
}

void auto_tune_restore() {
  const rpc_autotune_cfg cfg = auto_tune_load_cfg().value_or(rpc_autotune_cfg{});
  const mot_common common = mot_get_common();
  const std::lock_guard lock(g_mutex);
  g_cfg = cfg;
  g_run = TuningRun(cfg, common, common.compensation);
}

void auto_tune_loop() {
  const std::lock_guard lock(g_mutex);
  g_run.update();
}

void auto_tune_store_loop() {
  const std::optional<mot_compensation> table = take_table_to_store();
  if (!table) return;
  const bool stored = mot_keep_compensation(*table);
  const std::lock_guard lock(g_mutex);
  g_run.table_stored(stored);
}

bool auto_tune_run() { return start(TuningRun::Kind::Normal); }

bool auto_tune_test_run() { return start(TuningRun::Kind::Test); }

void auto_tune_stop() {
  const std::lock_guard lock(g_mutex);
  g_run.stop();
}

rpc_autotune_probe auto_tune_get_probe() {
  const std::lock_guard lock(g_mutex);
  return g_run.probe();
}

rpc_autotune_cfg auto_tune_get_cfg() {
  const std::lock_guard lock(g_mutex);
  return g_cfg;
}

bool auto_tune_set_cfg(const rpc_autotune_cfg& cfg) {
  const std::lock_guard lock(g_mutex);
  if (refuse_while_active()) return false;
  g_cfg = cfg;
  g_cfg.reserved = {};
  return true;
}

bool auto_tune_keep_cfg(const rpc_autotune_cfg& cfg) {
  const rpc_autotune_cfg before = auto_tune_get_cfg();
  {
    const std::lock_guard lock(g_mutex);
    if (refuse_while_active()) return false;
  }
  if (!tuning_cfg_reads_back(cfg)) return false;
  return set_kept(Keeping::SavedFirst, kAutoTuneConfigPath,
                  {.apply = [&] { return auto_tune_set_cfg(cfg); },
                   .save = [&] { return auto_tune_save_cfg(cfg); },
                   .restore = [&] { return auto_tune_save_cfg(before); }});
}

}  // namespace tesmar
