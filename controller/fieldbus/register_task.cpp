#include "controller/fieldbus/register_task.h"

#include "controller/core/clock.h"
#include "controller/core/files.h"
#include "controller/core/placed_files.h"
#include "controller/core/registers.h"
#include "controller/fieldbus/eip/eip_task.h"
#include "controller/fieldbus/guarded.h"
#include "controller/fieldbus/modbus/modbus_server.h"
#include "controller/fieldbus/registers/commands.h"
#include "controller/fieldbus/registers/mappings.h"
#include "controller/fieldbus/registers/retained_registers.h"
#include "controller/fieldbus/registers/status_image.h"
#include "controller/fieldbus/s7/s7_task.h"
#include "controller/motion/interface/mot.h"

namespace tesmar {
namespace {

Guarded<register_cfg_t> g_cfg;
StatusImage g_status;
RegisterCommands g_commands;

bool has_known_layout(const register_cfg_t& cfg) {
  return cfg.version == RegisterLayout::Standard || cfg.version == RegisterLayout::RevA;
}

register_cfg_t load_or_convert() {
  register_cfg_t cfg;
  if (sys_file_exists(kRegisterConfigPath)) {
    register_task_load_cfg(kRegisterConfigPath, cfg);
  } else if (register_task_load_old_mb_cfg(kOldModbusConfigPath, cfg) &&
             register_task_save_cfg(kRegisterConfigPath, cfg)) {
    sys_file_del(kOldModbusConfigPath);
  }
  return cfg;
}

void put_in_force(const register_cfg_t& cfg) {
  g_cfg.store(cfg);
  modbus_server_set_config(cfg);
  s7_task_set_config(cfg);
  eip_task_set_config(cfg);
}

bool keep_retained(int first, std::span<const std::uint16_t> values, const RegisterWrite& write) {
  return g_cfg.load().retain_mem == 1 ? retained_registers_keep(first, values, write) : write();
}

std::optional<se_run_stacks::Frame> main_frame(const se_run_stacks& stacks) {
  return stacks.depth > 0 ? std::optional(stacks.frames[0]) : std::nullopt;
}

}  // namespace

bool register_task_init() {
  g_cfg.store({});
  g_status = {};
  g_commands = {};
  retained_registers_init([] { return g_cfg.load().retain_mem == 1; });
  sys_reg_set_keeper(keep_retained);
  // As load_or_convert reads them: the older file only where the newer one is missing.
  const auto name_of = [](std::string_view path) { return std::string(path.substr(kConfigFolder.view().size())); };
  add_file_checker(
      {.folder = kConfigFolder, .name = name_of(kRegisterConfigPath), .reads = [](const std::string& path) {
         register_cfg_t cfg;
         return register_task_load_cfg(path, cfg);
       }});
  add_file_checker({.folder = kConfigFolder,
                    .name = name_of(kOldModbusConfigPath),
                    .reads =
                        [](const std::string& path) {
                          register_cfg_t cfg;
                          return register_task_load_old_mb_cfg(path, cfg);
                        },
                    .read_without = name_of(kRegisterConfigPath)});
  return true;
}

bool register_task_open() {
  const register_cfg_t cfg = load_or_convert();
  put_in_force(cfg);
  if (cfg.retain_mem == 1) retained_registers_restore();
  return true;
}

void register_task_loop() {
  const se_last_pass engine = se_get_last_pass();
  RegisterPass pass{.now_ms = sys_get_time_msec(),
                    .cfg = g_cfg.load(),
                    .common = mot_get_common(),
                    .motion = mot_get_motion_info(),
                    .engine = engine,
                    .script = engine.info,
                    .open_program = main_frame(engine.stacks)};
  if (has_known_layout(pass.cfg)) pass.registers = g_status.publish(pass);
  if (pass.cfg.mappings_enabled != 0) apply_mappings(pass.cfg.mappings);
  if (pass.cfg.version == RegisterLayout::Standard) g_commands.register_task_cmd(pass);
  if (pass.cfg.version == RegisterLayout::RevA) g_commands.register_task_cmd_x3(pass);
  if (pass.cfg.retain_mem == 1) retained_registers_save_changes();
}

register_cfg_t register_task_get_cfg() { return g_cfg.load(); }

void register_task_set_cfg(const register_cfg_t& cfg) {
  put_in_force(cfg);
  if (cfg.retain_mem == 1) retained_registers_save();
}

}  // namespace tesmar
