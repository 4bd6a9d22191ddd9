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
#include "pendant/rpc/motion_status.h"
#include "pendant/rpc/pallet.h"
#include "pendant/rpc/recplay.h"
#include "pendant/rpc/remote.h"
#include "pendant/rpc/script_programs.h"
#include "pendant/rpc/script_run.h"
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

template <class Record>
std::string bytes_of(const Record& record) {
  return {reinterpret_cast<const char*>(&record), sizeof record};
}

/// What a get answers, byte for byte.
template <class Record>
std::function<std::string(Client*)> read_back(auto get) {
  return [get](Client* client) {
    Record record{};
    return get(client, record) ? bytes_of(record) : std::string("no answer");
  };
}

template <class Record>
std::function<std::string(Client*)> read_back(bool (*get)(Client*, Record&)) {
  return read_back<Record>([get](Client* client, Record& record) { return get(client, record); });
}

/// The first of a numbered record's entries.
template <class Record>
std::function<std::string(Client*)> read_first(bool (*get)(Client*, int, Record&)) {
  return read_back<Record>([get](Client* client, Record& record) { return get(client, 0, record); });
}

/// An index that a get answers.
std::function<std::string(Client*)> read_index(bool (*get)(Client*, int&)) {
  return [get](Client* client) {
    int index = -1;
    return get(client, index) ? std::to_string(index) : std::string("no answer");
  };
}

/// A program's lines, its memo and its point 4, as the pendant reads them.
std::function<std::string(Client*)> read_program(const std::string& name) {
  return [name](Client* client) {
    int count = 0;
    if (!rpc_se_file_get_ins_num(client, name, count)) return std::string("no program");
    std::string text = std::to_string(count) + " lines";
    for (int i = 0; i < count; ++i) {
      rpc_se_prog_ins line{};
      text += rpc_se_file_get_ins(client, name, i, line) ? "\n" + bytes_of(line) : "\nno line";
    }
    rpc_memo memo{};
    rpc_se_point point{};
    return text + (rpc_se_file_get_memo(client, name, memo) ? bytes_of(memo) : "no memo") +
           (rpc_se_file_get_lp_init_value(client, name, 4, point) ? bytes_of(point) : "no point");
  };
}

std::function<std::string(Client*)> read_setting(rpc_param_category_enum category, const std::string& key,
                                                 bool (*get)(Client*, rpc_param_category_enum, std::string_view,
                                                             std::string&)) {
  return [=](Client* client) {
    std::string value;
    return get(client, category, key, value) ? value : std::string("no answer");
  };
}

}  // namespace

const std::vector<SavingCall>& saving_calls() {
  using enum rpc_param_category_enum;
  static const std::vector<SavingCall> kCalls = {
      {9, "language", Keeping::SavedFirst, [](Client* c, int v) { return rpc_sys_set_lang(c, v - 1); }},
      {20, "password", Keeping::SavedFirst,
       [](Client* c, int v) {
         return rpc_sys_set_user_pwd(c, rpc_sys_user_enum::Programmer, std::to_string(v * 11111111));
       }},
      {30, "the interface addresses", Keeping::SavedFirst,
       [](Client* c, int v) {
         return static_cast<bool>(rpc_sys_set_ip(c, {{{{10, 0, 0, static_cast<std::uint8_t>(v)}}}}));
       }},
      {3073, "a background task's program", Keeping::SavedFirst,
       [](Client* c, int v) { return rpc_se_set_back_task_entry_file(c, 3, "BACK" + std::to_string(v), 0); },
       read_back<rpc_se_entry_file>(
           [](Client* c, rpc_se_entry_file& entry) { return rpc_se_get_back_task_entry_file(c, 3, entry); })},
      {53, "a setting", Keeping::SavedFirst,
       [](Client* c, int v) { return rpc_sys_set_int(c, Settings, "pe_mask", v); },
       [](Client* c) {
         int value = 0;
         return rpc_sys_get_int(c, Settings, "pe_mask", value) ? std::to_string(value) : "no answer";
       }},
      {49, "a pendant string", Keeping::SavedFirst,
       [](Client* c, int v) { return rpc_sys_set_string(c, Pendant, "count", std::to_string(v)); },
       read_setting(Pendant, "count", rpc_sys_get_string)},
      {51, "a pendant text", Keeping::SavedFirst,
       [](Client* c, int v) { return rpc_sys_set_text(c, Pendant, "note", std::string(v, 'n')); },
       read_setting(Pendant, "note", rpc_sys_get_text)},
      {13, "a download", Keeping::SavedFirst,
       [](Client* c, int v) {
         return rpc_sys_download_file(c, rpc_sys_folder_enum::Prog, "LOADED.prog", std::string(20'000 * v, 'x'));
       }},
      {2048, "the motion configuration", Keeping::SavedFirst,
       [](Client* c, int v) {
         rpc_mot_cfg cfg{};
         if (!rpc_mot_get_cfg(c, cfg)) return false;
         cfg.robot.joint[0].pos_max = v % 2 == 0 ? 1.0 : 2.9;  // Joint 1's upper limit.
         return static_cast<bool>(rpc_mot_set_cfg(c, cfg));
       },
       read_back(rpc_mot_get_cfg)},
      {2050, "the motor zeros", Keeping::SavedFirst,
       [](Client* c, int v) {
         rpc_mot_motor_zero zero{};
         if (!rpc_mot_get_motor_zero(c, zero)) return false;
         zero[0] = v % 2 == 0 ? 10.0 : 0.0;  // Joint 1's zero, moved by 10 and back.
         return static_cast<bool>(rpc_mot_set_motor_zero(c, zero));
       },
       read_back(rpc_mot_get_motor_zero)},
      {1013, "the I/O configuration", Keeping::SavedFirst,
       [](Client* c, int) { return get_and_set(c, rpc_io_get_cfg, rpc_io_set_cfg); }, read_back(rpc_io_get_cfg)},
      {4045, "the register configuration", Keeping::SavedFirst,
       [](Client* c, int) { return get_and_set(c, rpc_register_get_cfg, rpc_register_set_cfg); },
       read_back(rpc_register_get_cfg)},
      {4032, "the remote configuration", Keeping::SavedFirst,
       [](Client* c, int) { return get_and_set(c, rpc_remote_get_cfg, rpc_remote_set_cfg); },
       read_back(rpc_remote_get_cfg)},
      {4042, "the auto-tuning configuration", Keeping::SavedFirst,
       [](Client* c, int) { return get_and_set(c, rpc_autotune_get_cfg, rpc_autotune_set_cfg); },
       read_back(rpc_autotune_get_cfg)},
      {8001, "a conveyor", Keeping::SavedFirst,
       [](Client* c, int) {
         rpc_cnvtrack_cfg cfg{};
         return rpc_cnvtrack_get_cfg(c, 0, cfg) && rpc_cnvtrack_set_cfg(c, 0, cfg);
       },
       read_first(rpc_cnvtrack_get_cfg)},
      {9001, "a search configuration", Keeping::SavedFirst,
       [](Client* c, int) {
         rpc_sensor_search_cfg cfg{};
         return rpc_sensor_search_get_cfg(c, 0, cfg) && rpc_sensor_search_set_cfg(c, 0, cfg);
       },
       read_first(rpc_sensor_search_get_cfg)},
      {9003, "a search data set", Keeping::SavedFirst,
       [](Client* c, int) {
         rpc_sensor_search_data_t data{};
         return rpc_sensor_search_get_data(c, 0, 0, data) && rpc_sensor_search_set_data(c, 0, 0, data);
       },
       read_back<rpc_sensor_search_data_t>(
           [](Client* c, rpc_sensor_search_data_t& data) { return rpc_sensor_search_get_data(c, 0, 0, data); })},
      {9005, "the search data sets cleared", Keeping::SavedFirst,
       [](Client* c, int) { return static_cast<bool>(rpc_sensor_search_reset_all_data(c, 0)); }},
      {10001, "the stamping configuration", Keeping::SavedFirst,
       [](Client* c, int) {
         rpc_stamp_cfg_t cfg{};
         return rpc_stamp_get_cfg(c, cfg) && rpc_stamp_set_cfg(c, cfg);
       },
       read_back(rpc_stamp_get_cfg)},
      {5001, "the vision configuration", Keeping::SavedFirst,
       [](Client* c, int) {
         rpc_vision_system system{};
         return rpc_vision_get_cfg(c, system) && rpc_vision_set_cfg(c, system);
       }},
      {6002, "weld data", Keeping::SavedFirst,
       [](Client* c, int) {
         rpc_aw_welddata_t data{};
         return rpc_aw_get_welddata(c, 0, data) && rpc_aw_set_welddata(c, 0, data);
       },
       read_first(rpc_aw_get_welddata)},
      {6004, "weave data", Keeping::SavedFirst,
       [](Client* c, int) {
         rpc_aw_weavedata_t data{};
         return rpc_aw_get_weavedata(c, 0, data) && rpc_aw_set_weavedata(c, 0, data);
       },
       read_first(rpc_aw_get_weavedata)},
      {6006, "welder data", Keeping::SavedFirst,
       [](Client* c, int) {
         rpc_aw_welderdata_t data{};
         return rpc_aw_get_welderdata(c, aw_welder_table::User, 0, data) &&
                rpc_aw_set_welderdata(c, aw_welder_table::User, 0, data);
       },
       read_back<rpc_aw_welderdata_t>([](Client* c, rpc_aw_welderdata_t& data) {
         return rpc_aw_get_welderdata(c, aw_welder_table::User, 0, data);
       })},
      {6009, "the welding system", Keeping::SavedFirst,
       [](Client* c, int) { return get_and_set(c, rpc_aw_get_system_config, rpc_aw_set_system_config); },
       read_back(rpc_aw_get_system_config)},
      {11001, "seam sensor data", Keeping::SavedFirst,
       [](Client* c, int) {
         rpc_st_sensordata_t data{};
         return rpc_st_get_sensordata(c, 0, data) && rpc_st_set_sensordata(c, 0, data);
       },
       read_first(rpc_st_get_sensordata)},
      {11003, "seam tracking data", Keeping::SavedFirst,
       [](Client* c, int) {
         rpc_st_trackdata_t data{};
         return rpc_st_get_trackdata(c, 0, data) && rpc_st_set_trackdata(c, 0, data);
       },
       read_first(rpc_st_get_trackdata)},
      {11005, "seam search data", Keeping::SavedFirst,
       [](Client* c, int) {
         rpc_st_searchdata_t data{};
         return rpc_st_get_searchdata(c, 0, data) && rpc_st_set_searchdata(c, 0, data);
       },
       read_first(rpc_st_get_searchdata)},
      {7015, "a pallet", Keeping::SavedFirst,
       [](Client* c, int) { return static_cast<bool>(rpc_pallet_save_conf(c, 0)); }},
      {7016, "a pallet's state", Keeping::SavedFirst,
       [](Client* c, int) { return static_cast<bool>(rpc_pallet_save_info(c, 0)); }},
      {4051, "a recorded motion", Keeping::SavedFirst,
       [](Client* c, int) {
         const bool recorded = rpc_recplay_load(c, 1) && rpc_recplay_start_record(c);
         std::this_thread::sleep_for(std::chrono::milliseconds(100));
         return recorded && rpc_recplay_stop_record(c) && rpc_recplay_save(c);
       }},
      {4011, "a memo of I", Keeping::SavedFirst,
       [](Client* c, int v) { return static_cast<bool>(rpc_main_memo_gi_set(c, 4, std::string(v, 'm'))); },
       read_back(rpc_main_memo_gi_get)},
      {3087, "B", Keeping::Retried,
       [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_gb(c, 4, v == 1)); },
       read_back(rpc_se_data_get_all_gb)},
      {3032, "I", Keeping::Retried, [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_gi(c, 4, v)); },
       read_back(rpc_se_data_get_all_gi)},
      {3034, "D", Keeping::Retried,
       [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_gd(c, 4, v + 0.5)); },
       read_back(rpc_se_data_get_all_gd)},
      {3036, "P", Keeping::Retried,
       [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_gp(c, 4, {.robot_values = {1.0 * v}})); },
       read_back<rpc_se_point>([](Client* c, rpc_se_point& point) { return rpc_se_data_get_gp(c, 4, point); })},
      {3038, "S", Keeping::Retried,
       [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_gs(c, 4, std::string(v, 's'))); },
       [](Client* c) {
         std::string text;
         return rpc_se_data_get_gs(c, 4, text) ? text : "no answer";
       }},
      {3078, "CLOCK", Keeping::Retried,
       [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_clock(c, 4, v)); },
       read_back(rpc_se_data_get_all_clock)},
      {3043, "a tool", Keeping::Retried,
       [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_gtool(c, 4, {.pose = {.z = 1.0 * v}})); },
       read_back(rpc_se_data_get_all_gtool)},
      {3046, "a user frame", Keeping::Retried,
       [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_guser(c, 4, {.pose = {.z = 1.0 * v}})); },
       read_back(rpc_se_data_get_all_guser)},
      {3049, "a load", Keeping::Retried,
       [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_gload(c, 4, {.mass = 1.0 * v})); },
       read_back(rpc_se_data_get_all_gload)},
      {3056, "the active tool", Keeping::Retried,
       [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_active_tool(c, v)); },
       read_index(rpc_se_data_get_active_tool)},
      {3058, "the active user frame", Keeping::Retried,
       [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_active_user(c, v)); },
       read_index(rpc_se_data_get_active_user)},
      {3060, "the active load", Keeping::Retried,
       [](Client* c, int v) { return static_cast<bool>(rpc_se_data_set_active_load(c, v)); },
       read_index(rpc_se_data_get_active_load)},
      {3079, "the global variables cleared", Keeping::Retried,
       [](Client* c, int v) { return rpc_se_data_set_gi(c, 5, v) && rpc_se_data_reset_global_vars(c); }},
      {3080, "the frames cleared", Keeping::Retried,
       [](Client* c, int v) {
         return rpc_se_data_set_gtool(c, 5, {.pose = {.x = 1.0 * v}}) && rpc_se_data_reset_robot_vars(c);
       }},
      {3010, "a new program", Keeping::Retried,
       [](Client* c, int v) { return static_cast<bool>(rpc_se_file_new(c, "NEW" + std::to_string(v))); },
       read_program("NEW2")},
      {3083, "a program from a template", Keeping::Retried,
       [](Client* c, int v) {
         return static_cast<bool>(rpc_se_file_new_from_template(c, "TPL" + std::to_string(v), 1));
       },
       read_program("TPL2")},
      {3011, "a copy", Keeping::Retried,
       [](Client* c, int v) { return static_cast<bool>(rpc_se_file_copy(c, "DEMO", "COPY" + std::to_string(v))); },
       read_program("COPY2")},
      {3009, "a renamed program", Keeping::Retried,
       [](Client* c, int v) {
         return static_cast<bool>(rpc_se_file_rename(c, v == 1 ? "DEMO_LAMP" : "LAMP", v == 1 ? "LAMP" : "LAMP2"));
       },
       read_program("LAMP2")},
      {3016, "a changed line", Keeping::Retried,
       [](Client* c, int v) {
         return static_cast<bool>(rpc_se_file_modify_ins(c, "DEMO", 0, "// " + std::to_string(v)));
       }},
      {3017, "an inserted line", Keeping::Retried,
       [](Client* c, int) { return static_cast<bool>(rpc_se_file_insert_ins(c, "DEMO", 1, "// inserted")); }},
      {3018, "a deleted line", Keeping::Retried,
       [](Client* c, int) { return static_cast<bool>(rpc_se_file_del_ins(c, "DEMO", 1)); }, read_program("DEMO")},
      {3019, "the lines cleared", Keeping::Retried,
       [](Client* c, int) {
         return rpc_se_file_insert_ins(c, "CONVEYOR", 0, "// kept") && rpc_se_file_clear_ins(c, "CONVEYOR");
       },
       read_program("CONVEYOR")},
      {3021, "a program memo", Keeping::Retried,
       [](Client* c, int v) { return static_cast<bool>(rpc_se_file_set_memo(c, "DEMO", std::string(v, 'm'))); }},
      {3066, "a taught point", Keeping::Retried,
       [](Client* c, int v) {
         return static_cast<bool>(rpc_se_file_set_lp_init_value(c, "DEMO", 4, {.robot_values = {1.0 * v}}));
       }},
      {3105, "a local memo", Keeping::Retried,
       [](Client* c, int v) { return static_cast<bool>(rpc_se_memo_lb_set(c, "DEMO", 4, std::string(v, 'm'))); }},
      {3005, "a program saved", Keeping::Retried,
       [](Client* c, int) { return static_cast<bool>(rpc_se_save_file(c, "DEMO")); }},
      {3006, "everything saved", Keeping::Retried,
       [](Client* c, int) { return static_cast<bool>(rpc_se_save_all_file(c, true)); }},
  };
  return kCalls;
}

}  // namespace tesmar::test
