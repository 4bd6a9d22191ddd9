#include "tests/support/every_save.h"

#include "controller/core/memos.h"
#include "controller/core/pendant_store.h"
#include "controller/core/settings.h"
#include "controller/devices/io/io.h"
#include "controller/devices/io/io_config.h"
#include "controller/fieldbus/register_config.h"
#include "controller/fieldbus/register_task.h"
#include "controller/fieldbus/remote/remote_config.h"
#include "controller/motion/interface/mot_config.h"
#include "controller/packages/conveyor/cnv_track.h"
#include "controller/packages/pallet/pallet_func.h"
#include "controller/packages/seam/st_system.h"
#include "controller/packages/search/ss_system.h"
#include "controller/packages/stamping/stamp_system.h"
#include "controller/packages/tuning/auto_tune.h"
#include "controller/packages/vision/config.h"
#include "controller/packages/vision/vision.h"
#include "controller/packages/welding/aw_shared_data.h"
#include "controller/script/engine/files.h"

namespace tesmar::test {

const std::vector<Save>& every_save() {
  static const std::vector<Save> saves = {
      {"main.yml", [] { return main_set_operating_state(main_get_operating_state()); }},
      {"tpu.yml", [] { return main_set_tpu_string("count", "1"); }},
      {"memos", [] { return Arc_MemoSet(MemoTable::GI, 0, "count"); }},
      {"motion.yml", [] { return mot_save_cfg(mot_get_cfg()); }},
      {"motor_zero.conf", [] { return mot_save_motor_zero(mot_get_motor_zero()); }},
      {"compensation.conf", [] { return mot_save_compensation(mot_load_compensation().value()); }},
      {"io.yml", [] { return io_save_cfg(kIoConfigPath, io_get_cfg()); }},
      {"reg.yml", [] { return register_task_save_cfg(kRegisterConfigPath, register_task_get_cfg()); }},
      {"remote", [] { return app_remote_save_cfg(app_remote_load_cfg()); }},
      {"aw.yml", [] { return aw_set_system_config(aw_get_system_config()); }},
      {"welddata.yml", [] { return aw_set_welddata(0, aw_get_welddata(0)); }},
      {"weavedata.yml", [] { return aw_set_weavedata(0, aw_get_weavedata(0)); }},
      {"welder.yml", [] { return aw_set_welderdata(aw_welder_table::Active, 0, aw_get_welderdata()); }},
      {"welderusr.yml",
       [] { return aw_set_welderdata(aw_welder_table::User, 0, aw_get_welderdata(aw_welder_table::User)); }},
      {"seam sensors", [] { return st_set_sensordata(0, st_get_sensordata(0).value()).value_or(false); }},
      {"seam tracks", [] { return st_set_trackdata(0, st_get_trackdata(0).value()).value_or(false); }},
      {"seam searches", [] { return st_set_searchdata(0, st_get_searchdata(0).value()).value_or(false); }},
      {"search", [] { return ss_save_cfg() && ss_save_data(0); }},
      {"stamping", [] { return stamp_set_config(stamp_get_config()); }},
      {"tuning", [] { return auto_tune_save_cfg(auto_tune_get_cfg()); }},
      {"cnvtrack.yml", [] { return cnvtrack_save_cfg(); }},
      {"pallet.yml", [] { return PalletSaveConf() && PalletSaveInfo(); }},
      {"vision", [] { return write_vision_file(VisionGetConfigFile()); }},
      {"programs and data", [] { return se_file_save_all(true); }},
  };
  return saves;
}

std::vector<std::string> save_every_file() {
  std::vector<std::string> failed;
  for (const auto& [what, save] : every_save()) {
    if (!save()) failed.emplace_back(what);
  }
  return failed;
}

}  // namespace tesmar::test
