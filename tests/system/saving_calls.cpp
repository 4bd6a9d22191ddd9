#include "tests/system/saving_calls.h"

#include <chrono>
#include <string>
#include <thread>

#include "pendant/rpc/autotune.h"
#include "pendant/rpc/conveyor.h"
#include "pendant/rpc/fieldbus.h"
#include "pendant/rpc/files.h"
#include "pendant/rpc/io.h"
#include "pendant/rpc/memos.h"
#include "pendant/rpc/motion_config.h"
#include "pendant/rpc/pallet.h"
#include "pendant/rpc/recplay.h"
#include "pendant/rpc/remote.h"
#include "pendant/rpc/script_programs.h"
#include "pendant/rpc/script_variables.h"
#include "pendant/rpc/seam_tracking.h"
#include "pendant/rpc/search.h"
#include "pendant/rpc/stamping.h"
#include "pendant/rpc/system.h"
#include "pendant/rpc/vision.h"
#include "pendant/rpc/welding.h"

namespace tesmar::test {
namespace {

template <class Record>
bool get_and_set(Client* client, bool (*get)(Client*, Record&), RpcResult (*set)(Client*, const Record&)) {
  Record record{};
  return get(client, record) && set(client, record);
}

}  // namespace

const std::vector<SavingCall>& saving_calls() {
  using enum rpc_param_category_enum;
  static const std::vector<SavingCall> kCalls = {
      {9, "language", [](Client* c, int v) { return rpc_sys_set_lang(c, v - 1); }},
      {20, "password",
       [](Client* c, int v) {
         return rpc_sys_set_user_pwd(c, rpc_sys_user_enum::Programmer, std::to_string(v * 11111111));
       }},
      {53, "a setting", [](Client* c, int v) { return rpc_sys_set_int(c, Settings, "pe_mask", v); }},
      {49, "a pendant string",
       [](Client* c, int v) { return rpc_sys_set_string(c, Pendant, "count", std::to_string(v)); }},
      {51, "a pendant text",
       [](Client* c, int v) { return rpc_sys_set_text(c, Pendant, "note", std::string(v, 'n')); }},
      {13, "a download",
       [](Client* c, int v) {
         return rpc_sys_download_file(c, rpc_sys_folder_enum::Prog, "LOADED.prog", std::string(20'000 * v, 'x'));
       }},
      {2048, "the motion configuration",
       [](Client* c, int) { return get_and_set(c, rpc_mot_get_cfg, rpc_mot_set_cfg); }},
      {2050, "the motor zeros",
       [](Client* c, int) { return get_and_set(c, rpc_mot_get_motor_zero, rpc_mot_set_motor_zero); }},
      {1013, "the I/O configuration", [](Client* c, int) { return get_and_set(c, rpc_io_get_cfg, rpc_io_set_cfg); }},
      {4045, "the register configuration",
       [](Client* c, int) { return get_and_set(c, rpc_register_get_cfg, rpc_register_set_cfg); }},
      {4032, "the remote configuration",
       [](Client* c, int) { return get_and_set(c, rpc_remote_get_cfg, rpc_remote_set_cfg); }},
      {4042, "the auto-tuning configuration",
       [](Client* c, int) { return get_and_set(c, rpc_autotune_get_cfg, rpc_autotune_set_cfg); }},
      {8001, "a conveyor",
       [](Client* c, int) {
         rpc_cnvtrack_cfg cfg{};
         return rpc_cnvtrack_get_cfg(c, 0, cfg) && rpc_cnvtrack_set_cfg(c, 0, cfg);
       }},
      {9001, "a search configuration",
       [](Client* c, int) {
         rpc_sensor_search_cfg cfg{};
         return rpc_sensor_search_get_cfg(c, 0, cfg) && rpc_sensor_search_set_cfg(c, 0, cfg);
       }},
      {9003, "a search data set",
       [](Client* c, int) {
         rpc_sensor_search_data_t data{};
         return rpc_sensor_search_get_data(c, 0, 0, data) && rpc_sensor_search_set_data(c, 0, 0, data);
       }},
      {9005, "the search data sets cleared",
       [](Client* c, int) { return static_cast<bool>(rpc_sensor_search_reset_all_data(c, 0)); }},
      {10001, "the stamping configuration",
       [](Client* c, int) {
         rpc_stamp_cfg_t cfg{};
         return rpc_stamp_get_cfg(c, cfg) && rpc_stamp_set_cfg(c, cfg);
       }},
      {5001, "the vision configuration",
       [](Client* c, int) {
         rpc_vision_system system{};
         return rpc_vision_get_cfg(c, system) && rpc_vision_set_cfg(c, system);
       }},
      {6002, "weld data",
       [](Client* c, int) {
         rpc_aw_welddata_t data{};
         return rpc_aw_get_welddata(c, 0, data) && rpc_aw_set_welddata(c, 0, data);
       }},
      {6004, "weave data",
       [](Client* c, int) {
         rpc_aw_weavedata_t data{};
         return rpc_aw_get_weavedata(c, 0, data) && rpc_aw_set_weavedata(c, 0, data);
       }},
      {6006, "welder data",
       [](Client* c, int) {
         rpc_aw_welderdata_t data{};
         return rpc_aw_get_welderdata(c, aw_welder_table::User, 0, data) &&
                rpc_aw_set_welderdata(c, aw_welder_table::User, 0, data);
       }},
      {6009, "the welding system",
       [](Client* c, int) { return get_and_set(c, rpc_aw_get_system_config, rpc_aw_set_system_config); }},
      {11001, "seam sensor data",
       [](Client* c, int) {
         rpc_st_sensordata_t data{};
         return rpc_st_get_sensordata(c, 0, data) && rpc_st_set_sensordata(c, 0, data);
       }},
      {11003, "seam tracking data",
       [](Client* c, int) {
         rpc_st_trackdata_t data{};
         return rpc_st_get_trackdata(c, 0, data) && rpc_st_set_trackdata(c, 0, data);
       }},
      {11005, "seam search data",
       [](Client* c, int) {
         rpc_st_searchdata_t data{};
         return rpc_st_get_searchdata(c, 0, data) && rpc_st_set_searchdata(c, 0, data);
       }},
      {7015, "a pallet", [](Client* c, int) { return static_cast<bool>(rpc_pallet_save_conf(c, 0)); }},
      {7016, "a pallet's state", [](Client* c, int) { return static_cast<bool>(rpc_pallet_save_info(c, 0)); }},
      {4051, "a recorded motion",
       [](Client* c, int) {
         const bool recorded = rpc_recplay_load(c, 1) && rpc_recplay_start_record(c);
         std::this_thread::sleep_for(std::chrono::milliseconds(100));
         return recorded && rpc_recplay_stop_record(c) && rpc_recplay_save(c);
       }},
      {4011, "a memo of I",
       [](Client* c, int v) { return static_cast<bool>(rpc_main_memo_gi_set(c, 4, std::string(v, 'm'))); }},
      {3087, "B", [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_gb(c, 4, v == 1)); }},
      {3032, "I", [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_gi(c, 4, v)); }},
      {3034, "D", [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_gd(c, 4, v + 0.5)); }},
      {3036, "P",
       [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_gp(c, 4, {.robot_values = {1.0 * v}})); }},
      {3038, "S", [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_gs(c, 4, std::string(v, 's'))); }},
      {3078, "CLOCK", [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_clock(c, 4, v)); }},
      {3043, "a tool",
       [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_gtool(c, 4, {.pose = {.z = 1.0 * v}})); }},
      {3046, "a user frame",
       [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_guser(c, 4, {.pose = {.z = 1.0 * v}})); }},
      {3049, "a load",
       [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_gload(c, 4, {.mass = 1.0 * v})); }},
      {3056, "the active tool", [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_active_tool(c, v)); }},
      {3058, "the active user frame",
       [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_active_user(c, v)); }},
      {3060, "the active load", [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_active_load(c, v)); }},
      {3079, "the global variables cleared",
       [](Client* c, int v) { return rpc_se_data_set_gi(c, 5, v) && rpc_se_data_reset_global_vars(c); }},
      {3080, "the frames cleared",
       [](Client* c, int v) {
         return rpc_se_data_set_gtool(c, 5, {.pose = {.x = 1.0 * v}}) && rpc_se_data_reset_robot_vars(c);
       }},
      {3010, "a new program",
       [](Client* c, int v) { return static_cast<bool>(rpc_se_file_new(c, "NEW" + std::to_string(v))); }},
      {3083, "a program from a template",
       [](Client* c, int v) {
         return static_cast<bool>(rpc_se_file_new_from_template(c, "TPL" + std::to_string(v), 1));
       }},
      {3011, "a copy",
       [](Client* c, int v) { return static_cast<bool>(rpc_se_file_copy(c, "DEMO", "COPY" + std::to_string(v))); }},
      {3009, "a renamed program",
       [](Client* c, int v) {
         return static_cast<bool>(rpc_se_file_rename(c, v == 1 ? "DEMO_LAMP" : "LAMP", v == 1 ? "LAMP" : "LAMP2"));
       }},
      {3016, "a changed line",
       [](Client* c, int v) {
         return static_cast<bool>(rpc_se_file_modify_ins(c, "DEMO", 0, "// " + std::to_string(v)));
       }},
      {3017, "an inserted line",
       [](Client* c, int) { return static_cast<bool>(rpc_se_file_insert_ins(c, "DEMO", 1, "// inserted")); }},
      {3018, "a deleted line", [](Client* c, int) { return static_cast<bool>(rpc_se_file_del_ins(c, "DEMO", 1)); }},
      {3019, "the lines cleared",
       [](Client* c, int) {
         return rpc_se_file_insert_ins(c, "CONVEYOR", 0, "// kept") && rpc_se_file_clear_ins(c, "CONVEYOR");
       }},
      {3021, "a program memo",
       [](Client* c, int v) { return static_cast<bool>(rpc_se_file_set_memo(c, "DEMO", std::string(v, 'm'))); }},
      {3066, "a taught point",
       [](Client* c, int v) {
         return static_cast<bool>(rpc_se_file_set_lp_init_value(c, "DEMO", 4, {.robot_values = {1.0 * v}}));
       }},
      {3105, "a local memo",
       [](Client* c, int v) { return static_cast<bool>(rpc_se_memo_lb_set(c, "DEMO", 4, std::string(v, 'm'))); }},
      {3005, "a program saved", [](Client* c, int) { return static_cast<bool>(rpc_se_save_file(c, "DEMO")); }},
      {3006, "everything saved", [](Client* c, int) { return static_cast<bool>(rpc_se_save_all_file(c, true)); }},
  };
  return kCalls;
}

}  // namespace tesmar::test
