// A cell whose disk is full, under the real program: every call that saves answers failure, says so in the log, and
// loses nothing. The folders that the controller keeps lie on small file systems of their own, which the test fills;
// they are mounted in a mount namespace of the test's own, so that nobody else sees them, and unmounted at the end.
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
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
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

namespace fs = std::filesystem;

/// The folders that hold what the controller saves; temp/ keeps its room, so that the log can say what failed.
constexpr const char* kSavedFolders[] = {"config", "prog", "plc", "local"};
constexpr const char* kFiller = ".filler";

/// Each folder on a small file system of its own, with what it held.
void mount_small_disks(const TempCell& cell) {
  for (const char* folder : kSavedFolders) {
    const fs::path path = cell.path(folder), aside = cell.path(std::string(folder) + ".aside");
    fs::create_directories(path);
    fs::rename(path, aside);
    fs::create_directory(path);
    if (mount("tesmar-test", path.c_str(), "tmpfs", 0, "size=4m") != 0) throw std::runtime_error("mount failed");
    fs::copy(aside, path, fs::copy_options::recursive);
    fs::remove_all(aside);
  }
}

void unmount_small_disks(const TempCell& cell) {
  for (const char* folder : kSavedFolders) umount2(cell.path(folder).c_str(), MNT_DETACH);
}

/// Writes until nothing more fits, and returns how much that was.
std::uintmax_t fill(const fs::path& folder) {
  std::ofstream filler(folder / kFiller, std::ios::binary);
  const std::string block(4096, 'f');
  while (filler.write(block.data(), block.size())) filler.flush();
  filler.close();
  return fs::file_size(folder / kFiller);
}

/// Every file of the saved folders but the fillers, by its path in the cell.
std::map<std::string, std::string> snapshot(const TempCell& cell) {
  std::map<std::string, std::string> files;
  for (const char* folder : kSavedFolders) {
    for (const auto& entry : fs::recursive_directory_iterator(cell.path(folder))) {
      if (!entry.is_regular_file() || entry.path().filename() == kFiller) continue;
      files[fs::relative(entry.path(), cell.path()).string()] =
          cell.read(fs::relative(entry.path(), cell.path()).string());
    }
  }
  return files;
}

/// A call that saves. `value` differs between the calls of one row, so that each has something to store.
struct SavingCall {
  int id;
  const char* what;
  std::function<bool(Client*, int value)> call;
};

template <class Record>
bool get_and_set(Client* client, bool (*get)(Client*, Record&), RpcResult (*set)(Client*, const Record&)) {
  Record record{};
  return get(client, record) && set(client, record);
}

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

TEST(FullDisk, EveryCallThatSavesAnswersFailureSaysWhyAndLosesNothing) {
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    GTEST_SKIP() << "file systems of its own need the right to mount";
  }
  RunningCell cell(mount_small_disks);
  const struct Unmount {
    const TempCell& files;
    ~Unmount() { unmount_small_disks(files); }
  } unmount{cell.files()};
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  Client* client = cell.client();
  ASSERT_TRUE(rpc_sys_set_user_prio(client, rpc_sys_user_enum::Manufacturer));

  for (const SavingCall& each : saving_calls()) {
    EXPECT_TRUE(each.call(client, 1)) << each.id << " " << each.what << " on a disk with room\n"
                                      << cell.process().log();
  }
  // The calls above may leave saves to the periodic writers; those are done before the disk fills.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  for (const char* folder : kSavedFolders) ASSERT_GT(fill(cell.files().path(folder)), 0U);
  const std::map<std::string, std::string> before = snapshot(cell.files());

  for (const SavingCall& each : saving_calls()) {
    const std::size_t logged = cell.process().log().size();
    const bool answer = each.call(client, 2);
    EXPECT_FALSE(answer) << each.id << " " << each.what << " answered done on a full disk";
    std::string said;
    // The line that says what failed, where the call also tells what it changed.
    std::size_t failure = 0;
    EXPECT_TRUE(eventually(
        [&] {
          said = cell.process().log().substr(logged);
          failure = std::min(said.find("[error]"), said.find("[warn"));
          return failure != std::string::npos;
        },
        5))
        << each.id << " " << each.what << " failed without a word";
    said = said.substr(failure == std::string::npos ? 0 : said.rfind('\n', failure) + 1);
    said = said.substr(0, said.find('\n'));
    std::cout << each.id << " (" << each.what << "): " << (answer ? "1" : "0") << ", " << said << "\n";
  }
  EXPECT_EQ(snapshot(cell.files()), before) << "a file changed on the full disk";
  for (const auto& [name, text] : snapshot(cell.files())) EXPECT_FALSE(name.ends_with(".tmp")) << name;

  // What was refused stays in force, and reaches the disk once there is room again.
  for (const char* folder : kSavedFolders) fs::remove(cell.files().path(folder) + "/" + kFiller);
  EXPECT_TRUE(eventually([&] { return cell.files().read("prog/GI.data").find("I[5]=2\r\n") != std::string::npos; }, 20))
      << cell.files().read("prog/GI.data");
  EXPECT_EQ(cell.process().stop(), 0);
}

}  // namespace
}  // namespace tesmar::test
