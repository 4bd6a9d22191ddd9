// Files that wait for the next start, put in place by a client under the real program: each is read first by the
// reader that the start uses, and one that the start would set aside or not use whole is refused and named, with the
// old file left byte for byte, so that the next start reads the old values. A file is known by what it is, whatever
// link leads a client to it.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "controller/devices/io/io.h"
#include "pendant/rpc/autotune.h"
#include "pendant/rpc/conveyor.h"
#include "pendant/rpc/fieldbus.h"
#include "pendant/rpc/files.h"
#include "pendant/rpc/io.h"
#include "pendant/rpc/memos.h"
#include "pendant/rpc/motion_config.h"
#include "pendant/rpc/motion_moves.h"
#include "pendant/rpc/motion_status.h"
#include "pendant/rpc/pallet.h"
#include "pendant/rpc/remote.h"
#include "pendant/rpc/script_run.h"
#include "pendant/rpc/script_variables.h"
#include "pendant/rpc/search.h"
#include "pendant/rpc/system.h"
#include "pendant/rpc/vision.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using enum rpc_sys_folder_enum;

constexpr double kZeroJ5 = -127.23450247038662;
constexpr int kJ5 = 4;

struct WaitingFile {
  rpc_sys_folder_enum folder;
  const char* name;
  const char* in_cell;         ///< Where it stands in the cell.
  bool short_is_read = false;  ///< The start reads a short file, with zeros for what it lacks.
};

const std::vector<WaitingFile> kWaitingFiles = {
    {Config, "main.yml", "config/main.yml"},
    {Config, "motion.yml", "config/motion.yml"},
    {Config, "io.yml", "config/io.yml"},
    {Config, "motor_zero.conf", "config/motor_zero.conf"},
    {Config, "robot_calib.conf", "config/robot_calib.conf"},
    {Plc, "plc_prg.lst", "plc/plc_prg.lst"},
    {Config, "welder.yml", "config/welder.yml"},
    {Config, "pallet.yml", "config/pallet.yml"},
    {Config, "welddata.yml", "config/welddata.yml"},
    {Config, "aw.yml", "config/aw.yml"},
    {Config, "reg.yml", "config/reg.yml"},
    {Config, "cnvtrack.yml", "config/cnvtrack.yml"},
    {Config, "autotune.yml", "config/autotune.yml"},
    {Config, "vision.yml", "config/vision.yml"},
    {Config, "pallet_info.yml", "config/pallet_info.yml"},
    {Config, "tpu.yml", "config/tpu.yml"},
    {Config, "remote.yml", "config/remote.yml"},
    {Config, "search_cfg.yml", "config/search_cfg.yml"},
    {Config, "do_retain.data", "config/do_retain.data"},
    {Config, "reg_retain.data", "config/reg_retain.data", true},
    {Prog, "GS.memo", "prog/GS.memo", true},
    {Prog, "DO.memo", "prog/DO.memo", true},
};

constexpr int kRetainedOutput = 3;
constexpr int kRetainedRegister = 7;
/// L1 of the example arm, in m, and as it was calibrated.
constexpr double kNominalL1 = 0.15;
constexpr double kCalibratedL1 = 0.151;

/// The waiting files that the example cell does without.
void plant_waiting_files(const TempCell& files) {
  files.write("config/autotune.yml",
              "---\nwarm_up_time: 120\nhome: {j_1: 0.1, j_2: 0.2}\nmax: {j_1: 0.5, j_2: 0.6}\nmin: {j_1: -0.5, j_2: "
              "-0.6}\n...\n");
  files.write("config/vision.yml",
              "---\nitems:\n- { host: 192.168.1.5, commport: 6000}\n- { host: 192.168.1.6, commport: 6001}\n...\n");
  files.write("config/pallet_info.yml", "---\nitems:\n- {index: 3}\n- {index: 7}\n...\n");
  files.write("config/tpu.yml",
              "---\nstrings:\n- {key: count, value: \"3\"}\n- {key: mode, value: auto}\ntexts:\n- {key: note, value: "
              "hello}\n...\n");
  files.write("config/remote.yml", "---\nenable: 0\npresstime: 0.5\nspeed: 0.3\nprogram: MAINP\n...\n");
  files.write("config/search_cfg.yml",
              "---\nsearch_1:\n  search_len: 0.2\n  search_vel: 0.05\nsearch_2:\n  search_len: 0.3\n...\n");
  files.replace("config/io.yml", "retain_do: 0", "retain_do: 1");
  std::string outputs(256, '\0');
  outputs[kRetainedOutput] = 1;
  files.write("config/do_retain.data", outputs);
  files.replace("config/reg.yml", "retain_mem: 0", "retain_mem: 1");
  std::string registers(200, '\0');
  registers[2 * kRetainedRegister] = static_cast<char>(1234 & 0xff);
  registers[2 * kRetainedRegister + 1] = static_cast<char>(1234 >> 8);
  files.write("config/reg_retain.data", registers);
  files.write("prog/GS.memo", "part count\r\nlast weld\r\n");
  files.write("prog/DO.memo", "clamp\r\nlamp\r\n");
  files.write(
      "config/robot_calib.conf",
      "---\ntype: 601\nlength: {L1: 0.151, L2: 0.64, L3: 0.1, L4: 0, L5: 0.45, L6: 0.6, L7: 0.13, L8: 0, L9: 0, "
      "L10: 0}\n...\n");
}

/// 3000 bytes that no reader of the cell takes for its file.
std::string junk() {
  std::string bytes(3000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 197 + 13) % 256);
  return bytes;
}

/// The text cut short in the middle of the first word of a line in its second half, as an interrupted copy leaves it;
/// a file without lines, in its middle.
std::string cut_short(const std::string& text) {
  const std::size_t line = text.find('\n', text.size() / 2);
  if (line == std::string::npos) return text.substr(0, text.size() / 2);
  const std::size_t word = text.find_first_not_of(" -", line + 1);
  EXPECT_NE(word, std::string::npos);
  return text.substr(0, word + 1);
}

double motor_zero(Client* client, int slot) {
  rpc_mot_motor_zero zero{};
  EXPECT_TRUE(rpc_mot_get_motor_zero(client, zero));
  return zero[slot];
}

/// The old files, byte for byte, none set aside, and nothing damaged at the start.
void expect_old_files_read(RunningCell& cell, const std::vector<std::string>& before) {
  for (std::size_t each = 0; each < kWaitingFiles.size(); ++each) {
    EXPECT_EQ(cell.files().read(kWaitingFiles[each].in_cell), before[each]) << kWaitingFiles[each].in_cell;
    EXPECT_FALSE(cell.files().exists(kWaitingFiles[each].in_cell + std::string(".bad")));
  }
  cell.restart();
  const std::string log = cell.process().log();
  for (const char* damage : {" 201003 ", " 201121 ", " 201127 ", " 201128 ", " 201137 ", " 201141 "}) {
    EXPECT_THAT(log, Not(HasSubstr(damage))) << log;
  }
  EXPECT_EQ(motor_zero(cell.client(), kJ5), kZeroJ5);
  rpc_mot_cfg cfg{};
  ASSERT_TRUE(rpc_mot_get_cfg(cell.client(), cfg));
  EXPECT_EQ(cfg.robot.joint[0].pos_max, 2.967059728);
  EXPECT_EQ(cfg.robot.length[0], kCalibratedL1);
  rpc_mot_motion_info info{};
  ASSERT_TRUE(rpc_mot_get_info(cell.client(), info));
  EXPECT_EQ(info.vel_scale, 0.5);
  rpc_cnvtrack_cfg conveyor{};
  ASSERT_TRUE(rpc_cnvtrack_get_cfg(cell.client(), 0, conveyor));
  EXPECT_EQ(conveyor.cnv_track_start_pos, 0.1);
  rpc_autotune_cfg tuning{};
  ASSERT_TRUE(rpc_autotune_get_cfg(cell.client(), tuning));
  EXPECT_EQ(tuning.warm_up_time, 120);
  rpc_vision_system cameras{};
  ASSERT_TRUE(rpc_vision_get_cfg(cell.client(), cameras));
  EXPECT_EQ(cameras[1].host.view(), "192.168.1.6");
  std::array<std::int32_t, 3> pallet{};
  ASSERT_TRUE(rpc_pallet_get_info(cell.client(), 1, pallet));
  EXPECT_EQ(pallet[0], 7);
  std::string count;
  ASSERT_TRUE(rpc_sys_get_string(cell.client(), rpc_param_category_enum::Pendant, "count", count));
  EXPECT_EQ(count, "3");
  rpc_remote_cfg remote{};
  ASSERT_TRUE(rpc_remote_get_cfg(cell.client(), remote));
  EXPECT_EQ(remote.presstime, 0.5);
  rpc_sensor_search_cfg search{};
  ASSERT_TRUE(rpc_sensor_search_get_cfg(cell.client(), 0, search));
  EXPECT_EQ(search.search_len, 0.2);
  bool output = false;
  ASSERT_TRUE(rpc_io_read_do(cell.client(), kRetainedOutput, output));
  EXPECT_TRUE(output);
  std::int16_t value = 0;
  ASSERT_TRUE(rpc_sys_read_user_register(cell.client(), kRetainedRegister, value));
  EXPECT_EQ(value, 1234);
  rpc_main_memo_gs memos{};
  ASSERT_TRUE(rpc_main_memo_gs_get(cell.client(), memos));
  EXPECT_EQ(memos[1].view(), "last weld");
}

TEST(WaitingFiles, AJunkOrCutShortDownloadIsRefusedAndNamedAndTheNextStartReadsTheOldFile) {
  RunningCell cell(plant_waiting_files);
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  std::vector<std::string> before;
  for (const WaitingFile& file : kWaitingFiles) before.push_back(cell.files().read(file.in_cell));

  for (std::size_t each = 0; each < kWaitingFiles.size(); ++each) {
    const WaitingFile& file = kWaitingFiles[each];
    std::vector<std::pair<const char*, std::string>> refused = {{"junk", junk()}};
    if (!file.short_is_read) refused.emplace_back("cut short", cut_short(before[each]));
    for (const auto& [what, bytes] : refused) {
      SCOPED_TRACE(std::string(file.name) + ", " + what);
      const std::size_t logged = cell.process().log().size();
      EXPECT_FALSE(rpc_sys_download_file(cell.client(), file.folder, file.name, bytes));
      ASSERT_TRUE(cell.await_logged());
      const std::string said = cell.process().log().substr(logged);
      EXPECT_THAT(said, HasSubstr(" 201145 ")) << said;
      EXPECT_THAT(said, HasSubstr(file.name)) << said;
      EXPECT_THAT(said, Not(HasSubstr(" 201151 "))) << said;
      // Every reader names the file by what it is put in place as, not by where its bytes waited.
      EXPECT_THAT(said, Not(HasSubstr(".tmp"))) << said;
      EXPECT_EQ(cell.files().read(file.in_cell), before[each]);
    }
    // The sound file itself is taken, for the start.
    EXPECT_TRUE(rpc_sys_download_file(cell.client(), file.folder, file.name, before[each])) << file.name;
    ASSERT_TRUE(cell.await_logged());
  }
  expect_old_files_read(cell, before);
}

TEST(WaitingFiles, ARestoreOfAJunkMotionConfigurationIsRefusedAndNamedBeforeAnythingLiveChanges) {
  RunningCell cell(plant_waiting_files);
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  std::vector<std::string> before;
  for (const WaitingFile& file : kWaitingFiles) before.push_back(cell.files().read(file.in_cell));
  ASSERT_TRUE(rpc_sys_backup_all_files(cell.client())) << cell.process().log();
  cell.files().write("backup/config/motion.yml", junk());
  cell.files().write("backup/prog/NEW.prog", "");

  const std::size_t logged = cell.process().log().size();
  EXPECT_FALSE(rpc_sys_restore_all_files(cell.client()));
  ASSERT_TRUE(cell.await_logged());
  const std::string said = cell.process().log().substr(logged);
  EXPECT_THAT(said, HasSubstr(" 201147 ")) << said;
  EXPECT_THAT(said, HasSubstr("../backup/config/motion.yml")) << said;
  EXPECT_FALSE(cell.files().exists("prog/NEW.prog"));
  expect_old_files_read(cell, before);
}

/// Switches the drives on, moves J1 a little and switches them off again; false, with nothing moved, when the
/// controller refuses the drives.
bool arm_moves(RunningCell& cell) {
  Client* client = cell.client();
  const bool automatic = eventually([&] { return cell.motion().ecat_ready; }) &&
                         rpc_io_write_sys_di(client, kSysDiAutoMode, true) &&
                         eventually([&] { return cell.motion().mode == rpc_mot_mode_enum::Automatic; });
  if (!automatic || !rpc_mot_auto_enable(client)) return false;
  EXPECT_TRUE(eventually([&] { return cell.motion().state == rpc_mot_state_enum::Enable; }));
  rpc_mot_joint_target target{};
  for (std::size_t axis = 0; axis < kRpcAxes; ++axis) target[axis] = cell.motion().axis_info[axis].joint_pos;
  target.rob[0] += 0.2;
  EXPECT_TRUE(rpc_mot_get_ready(client, true) && rpc_mot_move_joint(client, target, {}));
  EXPECT_TRUE(eventually([&] {
    const rpc_mot_motion_info info = cell.motion();
    return !info.busy && std::abs(info.axis_info[0].joint_pos - target.rob[0]) < 1e-6;
  }));
  EXPECT_TRUE(rpc_mot_auto_disable(client));
  EXPECT_TRUE(eventually([&] { return cell.motion().state <= rpc_mot_state_enum::Disable; }));
  return true;
}

// A restore from a backup that has no calibration empties the file to clear the controller's: that is no calibration,
// as a missing file is, and the arm runs on the lengths of motion.yml.
TEST(WaitingFiles, AnEmptyCalibrationIsTakenAndTheNextStartMovesTheArmOnItsNominalLengths) {
  RunningCell cell(plant_waiting_files);
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  const std::size_t logged = cell.process().log().size();
  EXPECT_TRUE(rpc_sys_download_file(cell.client(), Config, "robot_calib.conf", ""));
  ASSERT_TRUE(cell.await_logged());
  EXPECT_THAT(cell.process().log().substr(logged), HasSubstr(" 201151 "));
  EXPECT_EQ(cell.files().read("config/robot_calib.conf"), "");

  cell.restart();
  EXPECT_FALSE(cell.files().exists("config/robot_calib.conf.bad"));
  rpc_mot_cfg cfg{};
  ASSERT_TRUE(rpc_mot_get_cfg(cell.client(), cfg));
  EXPECT_EQ(cfg.robot.length[0], kNominalL1);
  EXPECT_TRUE(arm_moves(cell)) << cell.process().log();
  EXPECT_THAT(cell.process().log(), Not(HasSubstr(" 107020 ")));
  EXPECT_EQ(cell.files().read("config/robot_calib.conf"), "");
}

/// Which of three values the controller has: 0, 1 or 2, and -1 for none of them.
template <class Value>
int which(const std::array<Value, 3>& values, Value value) {
  const auto found = std::ranges::find(values, value);
  return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

/// A waiting file that a link in its folder names for the start, "<name>" -> "<name>_real<ext>", and two sound files
/// that differ from the old one in a value that the controller shows.
struct LinkedFile {
  rpc_sys_folder_enum folder;
  std::string in_cell;                   ///< Its folder in the cell, "config/".
  std::string link;                      ///< The name that the start reads.
  std::string real;                      ///< Where the link leads; the same name for a file reached by its own.
  std::string value;                     ///< The old file's text that the sound ones change...
  std::array<std::string, 2> changed;    ///< ... into these.
  std::function<int(Client*)> in_force;  ///< 0 while the old file is, 1 or 2 while a sound one is.
  bool taken = false;                    ///< In force at once, through its module's reader.
  std::string planted = {};              ///< Stands at `real` before the start in place of the example's file.
  std::string sound = {};                ///< Where the start reads none: what the sound ones are made of.

  std::vector<std::string> names() const { return link == real ? std::vector{link} : std::vector{link, real}; }
  /// The old file as it stands ("" for none), then the two sound ones.
  std::array<std::string, 3> versions(const TempCell& files) const {
    const std::string old = files.read(in_cell + real);
    const auto changed_into = [&](const std::string& text) {
      std::string file = old.empty() ? sound : old;
      EXPECT_NE(file.find(value), std::string::npos) << real;
      return file.replace(file.find(value), value.size(), text);
    };
    return {old, changed_into(changed[0]), changed_into(changed[1])};
  }
};

/// A ladder that switches on the first of DO 4 to 6 and off the others, the second, or the third.
constexpr const char* kLadders[] = {"LDI X0\nOUT Y4\nLD X0\nOUT Y5\nLD X0\nOUT Y6",
                                    "LD X0\nOUT Y4\nLDI X0\nOUT Y5\nLD X0\nOUT Y6",
                                    "LD X0\nOUT Y4\nLD X0\nOUT Y5\nLDI X0\nOUT Y6"};

const std::vector<LinkedFile> kLinkedFiles = {
    {Config,
     "config/",
     "main.yml",
     "main_real.yml",
     "vel_scale: 0.5",
     {"vel_scale: 0.3", "vel_scale: 0.4"},
     [](Client* client) {
       rpc_mot_motion_info info{};
       EXPECT_TRUE(rpc_mot_get_info(client, info));
       return which({0.5, 0.3, 0.4}, info.vel_scale);
     }},
    {Config,
     "config/",
     "motion.yml",
     "motion_real.yml",
     "pos_max: 2.967059728",
     {"pos_max: 2.5", "pos_max: 2.75"},
     [](Client* client) {
       rpc_mot_cfg cfg{};
       EXPECT_TRUE(rpc_mot_get_cfg(client, cfg));
       return which({2.967059728, 2.5, 2.75}, cfg.robot.joint[0].pos_max);
     }},
    {Config,
     "config/",
     "motor_zero.conf",
     "motor_zero_real.conf",
     "J5: -127.23450247038662",
     {"J5: -127.5", "J5: -126.5"},
     [](Client* client) {
       return which({kZeroJ5, -127.5, -126.5}, motor_zero(client, kJ5));
     }},
    {Plc,
     "plc/",
     "plc_prg.lst",
     "plc_prg_real.lst",
     kLadders[0],
     {kLadders[1], kLadders[2]},
     [](Client* client) {
       std::array<bool, 3> on{};
       for (int each = 0; each < 3; ++each) EXPECT_TRUE(rpc_io_read_do(client, 4 + each, on[each]));
       return std::ranges::count(on, true) == 1 ? static_cast<int>(std::ranges::find(on, true) - on.begin()) : -1;
     },
     true,
     kLadders[0] + std::string("\nEND\n")},
    // With reg.yml missing the start reads mb.yml in its place.
    {Config,
     "config/",
     "mb.yml",
     "mb.yml",
     "timeout: 10000",
     {"timeout: 4321", "timeout: 4322"},
     [](Client* client) {
       rpc_register_cfg_t cfg{};
       EXPECT_TRUE(rpc_register_get_cfg(client, cfg));
       return which({10000, 4321, 4322}, cfg.timeout);
     },
     false,
     "",
     "---\nenabled: 0\nstart_register: 0\ntimeout: 10000\n...\n"},
};

/// Damaged files that the start of each of them sets aside or does not use whole.
std::vector<std::pair<const char*, std::string>> damaged(const LinkedFile& file, const std::string& sound) {
  std::vector<std::pair<const char*, std::string>> files = {{"junk", junk()},
                                                            {"its first half", sound.substr(0, sound.size() / 2)}};
  // An empty ladder is a program without instructions, which the PLC runs.
  if (!file.taken) files.emplace_back("empty", "");
  return files;
}

TEST(WaitingFiles, AFileThatALinkOfItsFolderNamesIsReadByTheReaderOfThatNameByEitherName) {
  RunningCell cell([](const TempCell& files) {
    for (const LinkedFile& file : kLinkedFiles) {
      if (!file.planted.empty()) files.write(file.in_cell + file.link, file.planted);
      if (file.link == file.real) continue;
      fs::rename(files.path(file.in_cell + file.link), files.path(file.in_cell + file.real));
      files.link(file.in_cell + file.link, file.in_cell + file.real);
    }
    files.remove("config/reg.yml");
  });
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  std::vector<std::array<std::string, 3>> versions;
  for (const LinkedFile& file : kLinkedFiles) versions.push_back(file.versions(cell.files()));
  const auto expect_in_force = [&](int round) {
    for (const LinkedFile& file : kLinkedFiles) {
      const int version = std::min<int>(round, file.names().size());
      EXPECT_EQ(file.in_force(cell.client()), version) << file.link << ", round " << round;
    }
  };

  for (std::size_t each = 0; each < kLinkedFiles.size(); ++each) {
    const LinkedFile& file = kLinkedFiles[each];
    for (const std::string& name : file.names()) {
      for (const auto& [what, bytes] : damaged(file, versions[each][versions[each][0].empty() ? 1 : 0])) {
        SCOPED_TRACE(name + ", " + what);
        const std::size_t logged = cell.process().log().size();
        EXPECT_FALSE(rpc_sys_download_file(cell.client(), file.folder, name, bytes));
        ASSERT_TRUE(cell.await_logged());
        const std::string said = cell.process().log().substr(logged);
        EXPECT_TRUE(has_line(said, {" 201145 ", "../" + file.in_cell + file.link})) << said;
        EXPECT_THAT(said, Not(HasSubstr(" 201151 "))) << said;
        EXPECT_TRUE(cell.files().read(file.in_cell + file.real) == versions[each][0]) << "changed";
        EXPECT_EQ(fs::is_symlink(cell.files().path(file.in_cell + file.link)), file.link != file.real);
      }
    }
  }
  cell.restart();
  const std::string said = cell.process().log();
  for (const char* damage : {" 201003 ", " 201088 ", " 201121 ", " 201127 ", " 201128 ", " 103010 "}) {
    EXPECT_THAT(said, Not(HasSubstr(damage))) << said;
  }
  expect_in_force(0);

  // A sound file by the link's name, then by the real one's.
  for (const int round : {1, 2}) {
    for (std::size_t each = 0; each < kLinkedFiles.size(); ++each) {
      const LinkedFile& file = kLinkedFiles[each];
      if (round > static_cast<int>(file.names().size())) continue;
      const std::string name = file.names()[round - 1];
      EXPECT_TRUE(rpc_sys_download_file(cell.client(), file.folder, name, versions[each][round])) << name;
      if (file.taken) {
        EXPECT_TRUE(eventually([&] { return file.in_force(cell.client()) == round; }, 10)) << name;
      }
    }
    cell.restart();
    expect_in_force(round);
  }
  // Now that mb.yml has been converted into reg.yml, the start reads no mb.yml: what is put there is only put in
  // place, and nothing says that a start reads it.
  ASSERT_TRUE(cell.files().exists("config/reg.yml"));
  const std::size_t logged = cell.process().log().size();
  EXPECT_TRUE(rpc_sys_download_file(cell.client(), Config, "mb.yml", junk()));
  ASSERT_TRUE(cell.await_logged());
  EXPECT_THAT(cell.process().log().substr(logged), Not(HasSubstr(" 201151 ")));
  cell.restart();
  EXPECT_EQ(kLinkedFiles.back().in_force(cell.client()), 1);
}

/// Makes `name` in the cell a link to "<stem>_real<ext>" beside it, which holds what the name held.
void link_to_real(const TempCell& files, const std::string& name) {
  const std::size_t dot = name.rfind('.');
  const std::string real = name.substr(0, dot) + "_real" + name.substr(dot);
  fs::rename(files.path(name), files.path(real));
  files.link(name, real);
}

TEST(WaitingFiles, AfterARestoreOrAClearingALinkedFileIsKeptAsByItsName) {
  RunningCell cell([](const TempCell& files) {
    files.write("prog/GD.data", "D[1]=0.5\r\n@");
    link_to_real(files, "prog/GD.data");
    link_to_real(files, "config/motor_zero.conf");
  });
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  const std::string zeros = cell.files().read("config/motor_zero_real.conf");
  ASSERT_TRUE(rpc_sys_backup_all_files(cell.client())) << cell.process().log();
  ASSERT_TRUE(rpc_sys_restore_all_files(cell.client())) << cell.process().log();
  // The interpreter has taken the restored data file, and keeps what changes in it.
  EXPECT_TRUE(rpc_se_data_set_gd(cell.client(), 4, 9.0)) << cell.process().log();
  // The clearing keeps the zeros, which the link names.
  ASSERT_TRUE(rpc_sys_clear_config_folder(cell.client()));
  EXPECT_EQ(cell.files().read("config/motor_zero_real.conf"), zeros);
  cell.restart();
  EXPECT_EQ(global_real(cell.client(), 1), 0.5);
  EXPECT_EQ(global_real(cell.client(), 5), 9);
  EXPECT_EQ(motor_zero(cell.client(), kJ5), kZeroJ5);
}

// The start reads the zeros and the calibration by their names, through whatever chain of links leads from them: a
// clearing keeps every link of it, and a restore brings each back as it was backed up.
TEST(WaitingFiles, AClearingKeepsEveryLinkFromAKeptNameToItsFileSoThatTheNextStartHasTheArm) {
  const std::pair<std::string, std::string> kChains[] = {{"motor_zero.conf", "mz"}, {"robot_calib.conf", "rc"}};
  RunningCell cell([&](const TempCell& files) {
    plant_waiting_files(files);
    for (const auto& [name, chain] : kChains) {
      fs::rename(files.path("config/" + name), files.path("config/" + chain + "_c.conf"));
      fs::create_symlink(chain + "_c.conf", files.path("config/" + chain + "_b.conf"));
      fs::create_symlink(chain + "_b.conf", files.path("config/" + name));
    }
  });
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  const TempCell& files = cell.files();
  const std::string motion = files.read("config/motion.yml");
  const std::string wiring = files.read("config/io.yml");
  std::vector<std::string> kept;
  for (const auto& [name, chain] : kChains) kept.push_back(files.read("config/" + name));
  ASSERT_TRUE(rpc_sys_backup_all_files(cell.client())) << cell.process().log();

  const auto link_of = [&](const std::string& name) {
    std::error_code none;
    return fs::read_symlink(files.path("config/" + name), none);
  };
  const auto expect_arm = [&] {
    for (std::size_t each = 0; each < std::size(kChains); ++each) {
      const auto& [name, chain] = kChains[each];
      EXPECT_EQ(link_of(name), chain + "_b.conf");
      EXPECT_EQ(link_of(chain + "_b.conf"), chain + "_c.conf");
      EXPECT_EQ(files.read("config/" + chain + "_c.conf"), kept[each]);
      EXPECT_FALSE(files.exists("config/" + name + ".bad")) << name;
    }
    cell.restart();
    EXPECT_EQ(motor_zero(cell.client(), kJ5), kZeroJ5);
    rpc_mot_cfg cfg{};
    ASSERT_TRUE(rpc_mot_get_cfg(cell.client(), cfg));
    EXPECT_EQ(cfg.robot.length[0], kCalibratedL1);
    EXPECT_TRUE(cell.switch_drives_on()) << cell.process().log();
    EXPECT_THAT(cell.process().log(), Not(HasSubstr(" 107020 ")));
  };
  ASSERT_TRUE(rpc_sys_clear_config_folder(cell.client()));
  EXPECT_FALSE(files.exists("config/motion.yml") || files.exists("config/io.yml"));
  // The motion configuration is checked against the zeros that the kept name leads to.
  EXPECT_TRUE(rpc_sys_download_file(cell.client(), Config, "motion.yml", motion)) << cell.process().log();
  // Without its wiring the cell's emergency stop is open.
  EXPECT_TRUE(rpc_sys_download_file(cell.client(), Config, "io.yml", wiring)) << cell.process().log();
  expect_arm();
  ASSERT_TRUE(rpc_sys_restore_all_files(cell.client())) << cell.process().log();
  expect_arm();
}

/// The sound files of the cell, as it stood before anything was damaged.
struct SoundFiles {
  std::string zeros;
  std::string calibration;
  std::string motion;
};

/// What stands at a kept name before the first start, the message that names it at a start before a clearing and
/// after one (none for a name that there is no reason to name), and how it is written anew.
struct AtAKeptName {
  std::string name;
  std::string what;
  std::function<void(const TempCell&, const std::string& path)> plant;
  const char* first;
  const char* again;
  std::string written;
  std::function<void(RunningCell&, const std::string& path, const SoundFiles&)> write_anew;
};

void put_link_to_nothing(const TempCell& files, const std::string& path) {
  files.put(path, TempCell::Impostor::LinkToNothing);
}
void put_folder(const TempCell& files, const std::string& path) { files.put(path, TempCell::Impostor::Directory); }

void set_zeros(RunningCell& cell, const std::string&, const SoundFiles&) {
  rpc_mot_motor_zero zero{};
  zero[kJ5] = kZeroJ5;
  EXPECT_TRUE(rpc_mot_set_motor_zero(cell.client(), zero)) << cell.process().log();
}
void download(RunningCell& cell, const std::string& path, const SoundFiles& sound) {
  const bool zeros = path.ends_with("motor_zero.conf");
  EXPECT_TRUE(rpc_sys_download_file(cell.client(), Config, path.substr(path.find('/') + 1),
                                    zeros ? sound.zeros : sound.calibration))
      << cell.process().log();
}
const AtAKeptName kAtKeptNames[] = {
    {"motor_zero.conf", "a link that leads nowhere", put_link_to_nothing, " 201137 ", " 201139 ", "set", set_zeros},
    {"motor_zero.conf", "a folder", put_folder, " 201120 ", " 201139 ", "set", set_zeros},
    {"robot_calib.conf", "a link that leads nowhere", put_link_to_nothing, " 201137 ", " 201139 ", "downloaded",
     download},
    {"robot_calib.conf", "a folder", put_folder, " 201120 ", " 201139 ", "downloaded", download},
    {"motor_zero.conf", "junk", [](const TempCell& files, const std::string& path) { files.write(path, junk()); },
     " 201003 ", " 201003 ", "downloaded", download},
    {"robot_calib.conf", "missing", [](const TempCell& files, const std::string& path) { files.remove(path); }, nullptr,
     nullptr, "downloaded", download},
};

void PrintTo(const AtAKeptName& row, std::ostream* out) { *out << row.name << ", " << row.what; }

class WaitingFilesAtAKeptName : public testing::TestWithParam<AtAKeptName> {};

// A kept file that the start could not use leaves no robot until it is written anew: a clearing keeps the ".bad" that
// marks it as found damaged once it was set aside, and sets a folder at its name aside so, so that the next start
// names it again. A name that was never there stays one whose zeros or calibration are not set yet.
TEST_P(WaitingFilesAtAKeptName, AFileThatTheStartFoundDamagedStaysSoThroughAClearingUntilItIsWrittenAnew) {
  const AtAKeptName& row = GetParam();
  const std::string path = "config/" + row.name;
  SoundFiles sound;
  RunningCell cell([&](const TempCell& files) {
    plant_waiting_files(files);
    sound = {files.read("config/motor_zero.conf"), files.read("config/robot_calib.conf"),
             files.read("config/motion.yml")};
    row.plant(files, path);
  });
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  // By the start that has just run.
  const auto expect_named = [&](const char* said) {
    ASSERT_TRUE(cell.await_logged());
    const std::string log = cell.process().log();
    if (said != nullptr) {
      EXPECT_TRUE(has_line(log, {said, "../" + path})) << log;
    } else {
      EXPECT_FALSE(has_line(log, {"../" + path})) << log;
    }
    EXPECT_EQ(arm_moves(cell), said == nullptr) << cell.process().log();
    ASSERT_TRUE(cell.await_logged());
    EXPECT_EQ(cell.process().log().find(" 107020 ") != std::string::npos, said != nullptr) << cell.process().log();
  };
  {
    SCOPED_TRACE("the first start");
    expect_named(row.first);
  }

  const TempCell& files = cell.files();
  const std::string wiring = files.read("config/io.yml");
  ASSERT_TRUE(rpc_sys_clear_config_folder(cell.client()));
  EXPECT_FALSE(files.exists("config/motion.yml") || files.exists("config/io.yml"));
  // A calibration found damaged is its own fault, not the motion configuration's, which comes back first.
  EXPECT_TRUE(rpc_sys_download_file(cell.client(), Config, "motion.yml", sound.motion)) << cell.process().log();
  EXPECT_TRUE(rpc_sys_download_file(cell.client(), Config, "io.yml", wiring)) << cell.process().log();
  cell.restart();
  {
    SCOPED_TRACE("after a clearing");
    expect_named(row.again);
  }

  row.write_anew(cell, path, sound);
  cell.restart();
  {
    SCOPED_TRACE("after the file was " + row.written);
    expect_named(nullptr);
  }
  // The other kept file, a sound one, has come through the clearing as it was.
  EXPECT_EQ(motor_zero(cell.client(), kJ5), kZeroJ5);
  rpc_mot_cfg cfg{};
  ASSERT_TRUE(rpc_mot_get_cfg(cell.client(), cfg));
  EXPECT_EQ(cfg.robot.length[0], kCalibratedL1);
}

INSTANTIATE_TEST_SUITE_P(BothKeptNames, WaitingFilesAtAKeptName, testing::ValuesIn(kAtKeptNames),
                         [](const testing::TestParamInfo<AtAKeptName>& info) {
                           std::string name = info.param.name + " " + info.param.what;
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

/// A calibration as the first start finds it, and the message by which a start names it (none for a sound one).
struct CalibrationAtStart {
  std::string what;
  std::function<std::string(const std::string& sound)> make;
  const char* named;
};

const CalibrationAtStart kCalibrationsAtStart[] = {
    {"sound", [](const std::string& sound) { return sound; }, nullptr},
    {"junk", [](const std::string&) { return junk(); }, " 201003 "},
    {"cut in half", [](const std::string& sound) { return sound.substr(0, sound.size() / 2); }, " 201003 "},
    {"a length beyond any real",
     [](const std::string& sound) {
       std::string text = sound;
       return text.replace(text.find("L1: 0.151"), 9, "L1: 1e999");
     },
     " 201116 "},
};

void PrintTo(const CalibrationAtStart& row, std::ostream* out) { *out << row.what; }

class WaitingFilesBesideACalibration : public testing::TestWithParam<CalibrationAtStart> {};

// Each file is judged by itself: a calibration that the start cannot use is its own fault, which every start names,
// and no motion configuration put in place beside it is refused for it. A start names each file that leaves the cell
// without a robot, whatever else does, a missing motion configuration too.
TEST_P(WaitingFilesBesideACalibration, TheMotionConfigurationComesBackAndTheStartNamesTheCalibrationUntilItIsWritten) {
  const CalibrationAtStart& row = GetParam();
  SoundFiles sound;
  RunningCell cell([&](const TempCell& files) {
    plant_waiting_files(files);
    sound = {files.read("config/motor_zero.conf"), files.read("config/robot_calib.conf"),
             files.read("config/motion.yml")};
    files.write("config/robot_calib.conf", row.make(sound.calibration));
  });
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  // By the start that has just run: the calibration as the row has it, and the motion configuration if it is missing.
  const auto expect_start = [&](bool calibrated, bool motion_missing) {
    ASSERT_TRUE(cell.await_logged());
    const std::string log = cell.process().log();
    const char* named = calibrated ? nullptr : row.named;
    if (named != nullptr) {
      EXPECT_TRUE(has_line(log, {named, "../config/robot_calib.conf"})) << log;
    } else {
      EXPECT_FALSE(has_line(log, {"../config/robot_calib.conf"})) << log;
    }
    EXPECT_EQ(has_line(log, {" 201159 ", "../config/motion.yml"}), motion_missing) << log;
    const bool robot = named == nullptr && !motion_missing;
    EXPECT_EQ(arm_moves(cell), robot) << cell.process().log();
    ASSERT_TRUE(cell.await_logged());
    EXPECT_EQ(cell.process().log().find(" 107020 ") != std::string::npos, !robot) << cell.process().log();
  };
  // Every file of config/ but the two that a clearing keeps, as it stands.
  const auto settings = [&] {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::directory_iterator(cell.files().path("config"))) {
      const std::string name = entry.path().filename();
      if (!entry.is_regular_file() || name.ends_with(".bad") || name == "motor_zero.conf" ||
          name == "robot_calib.conf") {
        continue;
      }
      files.emplace_back(name, cell.files().read("config/" + name));
    }
    return files;
  };
  const auto download_each = [&](const std::vector<std::pair<std::string, std::string>>& files) {
    for (const auto& [name, bytes] : files) {
      EXPECT_TRUE(rpc_sys_download_file(cell.client(), Config, name, bytes)) << name << cell.process().log();
    }
  };
  {
    SCOPED_TRACE("the first start");
    expect_start(false, false);
  }

  const std::size_t logged = cell.process().log().size();
  EXPECT_TRUE(rpc_sys_download_file(cell.client(), Config, "motion.yml", sound.motion)) << cell.process().log();
  ASSERT_TRUE(cell.await_logged());
  EXPECT_FALSE(has_line(cell.process().log().substr(logged), {"robot_calib.conf"})) << cell.process().log();
  const std::vector<std::pair<std::string, std::string>> before = settings();
  ASSERT_TRUE(rpc_sys_clear_config_folder(cell.client()));
  download_each(before);
  cell.restart();
  {
    SCOPED_TRACE("after a clearing and every file downloaded back");
    expect_start(false, false);
  }

  ASSERT_TRUE(rpc_sys_clear_config_folder(cell.client()));
  std::vector<std::pair<std::string, std::string>> but_motion = before;
  std::erase_if(but_motion, [](const auto& file) { return file.first == "motion.yml"; });
  download_each(but_motion);
  cell.restart();
  {
    SCOPED_TRACE("after a clearing and every file but motion.yml downloaded back");
    expect_start(false, true);
  }
  EXPECT_TRUE(rpc_sys_download_file(cell.client(), Config, "motion.yml", sound.motion)) << cell.process().log();

  for (const std::string& calibration : {std::string(), sound.calibration}) {
    SCOPED_TRACE(calibration.empty() ? "an empty calibration downloaded" : "a sound calibration downloaded");
    EXPECT_TRUE(rpc_sys_download_file(cell.client(), Config, "robot_calib.conf", calibration)) << cell.process().log();
    cell.restart();
    expect_start(true, false);
    rpc_mot_cfg cfg{};
    ASSERT_TRUE(rpc_mot_get_cfg(cell.client(), cfg));
    EXPECT_EQ(cfg.robot.length[0], calibration.empty() ? kNominalL1 : kCalibratedL1);
  }
}

INSTANTIATE_TEST_SUITE_P(EachCalibration, WaitingFilesBesideACalibration, testing::ValuesIn(kCalibrationsAtStart),
                         [](const testing::TestParamInfo<CalibrationAtStart>& info) {
                           std::string name = info.param.what;
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

/// A motion configuration as the first start finds it, and the message by which a start names it.
struct MotionAtStart {
  std::string what;
  std::function<std::string(const std::string& sound)> make;
  const char* named;
};

const MotionAtStart kMotionsAtStart[] = {
    {"junk", [](const std::string&) { return junk(); }, " 201003 "},
    {"cut in half", [](const std::string& sound) { return sound.substr(0, sound.size() / 2); }, " 201003 "},
    {"limits the wrong way round",
     [](const std::string& sound) {
       std::string text = sound;
       return text.replace(text.find("pos_max: 2.967059728"), 20, "pos_max: -2.967059728");
     },
     " 201141 "},
};

void PrintTo(const MotionAtStart& row, std::ostream* out) { *out << row.what; }

class WaitingFilesBesideAMotionConfiguration : public testing::TestWithParam<MotionAtStart> {};

// A calibration is judged by itself where the motion configuration that would say for which robot cannot: the fault of
// that one is its own, which the start names, and no calibration downloaded beside it is refused for it. One that is
// damaged itself still is.
TEST_P(WaitingFilesBesideAMotionConfiguration, ACalibrationIsTakenAndTheStartNamesTheMotionConfiguration) {
  const MotionAtStart& row = GetParam();
  SoundFiles sound;
  RunningCell cell([&](const TempCell& files) {
    plant_waiting_files(files);
    sound = {files.read("config/motor_zero.conf"), files.read("config/robot_calib.conf"),
             files.read("config/motion.yml")};
    files.write("config/motion.yml", row.make(sound.motion));
  });
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  ASSERT_TRUE(cell.await_logged());
  EXPECT_TRUE(has_line(cell.process().log(), {row.named, "motion.yml"})) << cell.process().log();

  const std::size_t logged = cell.process().log().size();
  EXPECT_FALSE(rpc_sys_download_file(cell.client(), Config, "robot_calib.conf", junk()));
  EXPECT_TRUE(rpc_sys_download_file(cell.client(), Config, "robot_calib.conf", sound.calibration))
      << cell.process().log();
  ASSERT_TRUE(cell.await_logged());
  const std::string said = cell.process().log().substr(logged);
  EXPECT_TRUE(has_line(said, {" 201145 ", "../config/robot_calib.conf"})) << said;
  EXPECT_TRUE(has_line(said, {" 201151 ", "../config/robot_calib.conf"})) << said;
  EXPECT_EQ(cell.files().read("config/robot_calib.conf"), sound.calibration);

  cell.restart();
  ASSERT_TRUE(cell.await_logged());
  EXPECT_TRUE(has_line(cell.process().log(), {row.named, "motion.yml"})) << cell.process().log();
  EXPECT_FALSE(has_line(cell.process().log(), {"robot_calib.conf"})) << cell.process().log();
  EXPECT_FALSE(arm_moves(cell));
  EXPECT_TRUE(rpc_sys_download_file(cell.client(), Config, "motion.yml", sound.motion)) << cell.process().log();
  cell.restart();
  EXPECT_TRUE(arm_moves(cell)) << cell.process().log();
  rpc_mot_cfg cfg{};
  ASSERT_TRUE(rpc_mot_get_cfg(cell.client(), cfg));
  EXPECT_EQ(cfg.robot.length[0], kCalibratedL1);
}

INSTANTIATE_TEST_SUITE_P(EachMotionConfiguration, WaitingFilesBesideAMotionConfiguration,
                         testing::ValuesIn(kMotionsAtStart), [](const testing::TestParamInfo<MotionAtStart>& info) {
                           std::string name = info.param.what;
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

/// J5's gear ratio in the motion configuration, and its motor zero in motor_zero.conf, as a backup holds them.
void put_j5(const TempCell& files, const std::string& folder, int gear_ratio, const std::string& zero) {
  files.replace(folder + "motion.yml", "gear_ratio: 81\n    enc_res: 17\n    inverse: 0\n    node_id: 5",
                "gear_ratio: " + std::to_string(gear_ratio) + "\n    enc_res: 17\n    inverse: 0\n    node_id: 5");
  files.write(folder + "motor_zero.conf", "---\nJ5: " + zero + "\n...\n");
}

// A restore is judged as the next start reads what it restores: the zeros of the backup with the motion configuration
// beside them, not with the robot in force. With the simulated motors at 0, J5 stands at -zero / gear ratio.
TEST(WaitingFiles, ARestoreJudgesItsZerosWithTheMotionConfigurationThatComesWithThem) {
  RunningCell cell(plant_waiting_files);
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  ASSERT_TRUE(eventually([&] { return cell.motion().ecat_ready; }));
  const std::string zeros = cell.files().read("config/motor_zero.conf"),
                    motion = cell.files().read("config/motion.yml");
  ASSERT_TRUE(rpc_sys_backup_all_files(cell.client())) << cell.process().log();

  // 7.4 rad with the gear in force, more than its range's width beyond J5's limits of +-2.18 rad: no zero of that
  // robot; with the backup's own gear, J5 at 90 degrees.
  put_j5(cell.files(), "backup/config/", 382, "-600");
  std::size_t logged = cell.process().log().size();
  EXPECT_TRUE(rpc_sys_restore_all_files(cell.client())) << cell.process().log();
  ASSERT_TRUE(cell.await_logged());
  EXPECT_FALSE(has_line(cell.process().log().substr(logged), {"motor_zero.conf"})) << cell.process().log();
  cell.restart();
  EXPECT_TRUE(arm_moves(cell)) << cell.process().log();
  EXPECT_FALSE(cell.files().exists("config/motor_zero.conf.bad"));
  EXPECT_NEAR(cell.motion().axis_info[kJ5].joint_pos, 600.0 / 382, 1e-9);

  // The other way round: a zero that the robot in force would take, but that with the backup's gear puts J5 at 12.7
  // rad, where the next start would refuse the drives for it.
  cell.files().write("backup/config/motion.yml", motion);
  cell.files().write("backup/config/motor_zero.conf", zeros);
  put_j5(cell.files(), "backup/config/", 10, "-127.23450247038662");
  const std::string restored_motion = cell.files().read("config/motion.yml");
  logged = cell.process().log().size();
  EXPECT_FALSE(rpc_sys_restore_all_files(cell.client()));
  ASSERT_TRUE(cell.await_logged());
  const std::string said = cell.process().log().substr(logged);
  EXPECT_TRUE(has_line(said, {" 201147 ", "../backup/config/motor_zero.conf"})) << said;
  EXPECT_EQ(cell.files().read("config/motion.yml"), restored_motion);
}

/// A cell with links planted before the start.
struct Linked {
  std::string what;
  std::function<void(const TempCell&)> plant;
  rpc_sys_folder_enum folder;
  std::string name;
  const char* real;  ///< The file that the controller reads.
};

TEST(WaitingFiles, AFileReachedThroughALinkIsHeldAsTheFileItLeadsTo) {
  const auto folder_link = [](const TempCell& files) { fs::create_symlink("../config", files.path("prog/cfglink")); };
  const auto file_link = [](const TempCell& files) {
    fs::rename(files.path("config/main.yml"), files.path("config/main_real.yml"));
    files.link("config/main.yml", "config/main_real.yml");
  };
  const std::vector<Linked> cases = {
      {"by its name", {}, Config, "main.yml", "config/main.yml"},
      {"through a link to its folder", folder_link, Prog, "cfglink/main.yml", "config/main.yml"},
      {"by the name of the file that a link leads to", file_link, Config, "main_real.yml", "config/main_real.yml"},
      {"through a link to it", file_link, Config, "main.yml", "config/main_real.yml"},
  };
  for (const Linked& each : cases) {
    SCOPED_TRACE(each.what);
    RunningCell cell(each.plant);
    ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
    std::string downloaded = cell.files().read(each.real);
    const std::string old_override = "vel_scale: 0.5";
    ASSERT_NE(downloaded.find(old_override), std::string::npos);
    downloaded.replace(downloaded.find(old_override), old_override.size(), "vel_scale: 0.3");

    ASSERT_TRUE(rpc_sys_download_file(cell.client(), each.folder, each.name, downloaded)) << cell.process().log();
    ASSERT_TRUE(rpc_mot_set_vel_scale(cell.client(), 0.9));
    EXPECT_TRUE(eventually([&] { return cell.process().log().find(" 201152 ") != std::string::npos; }, 10))
        << cell.process().log();
    EXPECT_EQ(cell.files().read(each.real), downloaded);
    EXPECT_EQ(fs::is_symlink(cell.files().path("config/main.yml")),
              each.plant != nullptr && each.real != std::string("config/main.yml"));
    cell.restart();
    rpc_mot_motion_info info{};
    ASSERT_TRUE(rpc_mot_get_info(cell.client(), info));
    EXPECT_EQ(info.vel_scale, 0.3);
  }
}

TEST(WaitingFiles, ADataFileReachedThroughALinkToItsFolderIsTakenOrRefusedAsByItsName) {
  RunningCell cell([](const TempCell& files) { fs::create_symlink("../prog", files.path("plc/proglink")); });
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  for (const auto& [folder, name] : {std::pair{Prog, "GD.data"}, {Plc, "proglink/GD.data"}}) {
    SCOPED_TRACE(name);
    const std::string before = cell.files().read("prog/GD.data");
    const std::size_t logged = cell.process().log().size();
    EXPECT_FALSE(rpc_sys_download_file(cell.client(), folder, name, "D[1]=1.5\r\nD[2]=two\r\n@"));
    ASSERT_TRUE(cell.await_logged());
    EXPECT_THAT(cell.process().log().substr(logged), HasSubstr(" 201145 "));
    EXPECT_EQ(cell.files().read("prog/GD.data"), before);

    ASSERT_TRUE(rpc_sys_download_file(cell.client(), folder, name, "D[1]=2.25\r\n@")) << cell.process().log();
    EXPECT_EQ(global_real(cell.client(), 1), 2.25);
    EXPECT_TRUE(rpc_se_data_set_gd(cell.client(), 4, 9.0)) << cell.process().log();
    cell.restart();
    EXPECT_EQ(global_real(cell.client(), 1), 2.25);
    EXPECT_EQ(global_real(cell.client(), 5), 9);
    EXPECT_TRUE(fs::is_symlink(cell.files().path("plc/proglink")));
  }
  // A program through the link is the interpreter's at once, and an open one is not replaced.
  ASSERT_TRUE(rpc_sys_download_file(cell.client(), Plc, "proglink/NEWP.prog", "// new\r\n")) << cell.process().log();
  ASSERT_TRUE(rpc_se_open_prog(cell.client(), "NEWP")) << cell.process().log();
  const std::size_t logged = cell.process().log().size();
  EXPECT_FALSE(rpc_sys_download_file(cell.client(), Plc, "proglink/NEWP.prog", "// other\r\n"));
  ASSERT_TRUE(cell.await_logged());
  EXPECT_THAT(cell.process().log().substr(logged), HasSubstr(" 108048 "));
  EXPECT_EQ(cell.files().read("prog/NEWP.prog"), "// new\r\n");
}

}  // namespace
}  // namespace tesmar::test
