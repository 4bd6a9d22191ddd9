// The restore of the cell's folders (44) under the real program: from a backup whose folders are the live ones, or
// whose links would lead out of the cell once restored, it is refused and named, and nothing live changes; killed at
// any moment, it leaves each live folder the old one or the restored one, whole, once the controller has started
// again. A backup of a cell with a file that the start found damaged restores that cell, the file as it stood, which
// the next start names again; and so the pendant's way back from a restore that failed half-way puts the cell back as
// it stood, byte for byte.
#include <gmock/gmock.h>
#include <csignal>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include "pendant/rpc/files.h"
#include "tests/support/outside_folder.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::array kRestored = {"config", "prog", "plc"};
/// Enough files that a restore takes a while to copy, check and remove.
constexpr int kPrograms = 300;

using Folders = std::array<TreePicture, kRestored.size()>;

Folders pictures(const TempCell& cell, const std::string& above = "") {
  Folders folders;
  for (std::size_t each = 0; each < kRestored.size(); ++each) {
    // A folder that is gone shows as nothing.
    const std::string path = cell.path(above + kRestored[each]);
    folders[each] = fs::exists(path) ? picture_of(path) : TreePicture{};
  }
  return folders;
}

struct Refused {
  const char* what;
  std::function<void(const TempCell&)> plant;
  std::string named;  ///< In the line that says why nothing is restored.
};

TEST(CellRestore, ABackupOfTheLiveFoldersOrWithALinkThatWouldLeadOutIsRefusedAndNamed) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  cell.files().write("temp/secret.txt", "secret\n");
  const auto live_link = [](const char* folder) {
    return [folder](const TempCell& files) {
      fs::remove_all(files.path(std::string("backup/") + folder));
      fs::create_symlink(std::string("../") + folder, files.path(std::string("backup/") + folder));
    };
  };
  const std::vector<Refused> refused = {
      {"backup/config a link to ../config", live_link("config"),
       "because of ../backup/config/: it is the live folder ../config/ itself"},
      {"backup/prog a link to ../prog", live_link("prog"),
       "because of ../backup/prog/: it is the live folder ../prog/ itself"},
      {"a link that leads out from where it lands",
       [](const TempCell& files) { fs::create_symlink("../../temp/secret.txt", files.path("backup/prog/t.txt")); },
       "because of ../backup/prog/t.txt: restored as ../prog/t.txt, it is a link to ../../temp/secret.txt, which "
       "leads out of the cell"},
  };
  for (const Refused& each : refused) {
    SCOPED_TRACE(each.what);
    ASSERT_TRUE(rpc_sys_backup_all_files(cell.client())) << cell.process().log();
    each.plant(cell.files());
    const Folders live = pictures(cell.files());
    EXPECT_FALSE(rpc_sys_restore_all_files(cell.client()));
    const auto said = [&] { return has_line(cell.process().log(), {" 201147 Nothing is restored", each.named}); };
    EXPECT_TRUE(eventually(said, 10)) << cell.process().log();
    EXPECT_EQ(pictures(cell.files()), live);
    EXPECT_FALSE(cell.files().exists("restore.tmp") || cell.files().exists("restore.new"));
  }
  EXPECT_EQ(cell.process().stop(), 0);
}

/// The live files as they stand before each restore: every program of the backup with other content, one more
/// program, and a changed file in config/ and in plc/.
void change_live(const TempCell& files) {
  for (int each = 0; each < kPrograms; ++each) files.write("prog/P" + std::to_string(each) + ".txt", "live\n");
  files.write("prog/LIVE.txt", "live only\n");
  files.write("config/marker.txt", "live\n");
  files.write("plc/marker.txt", "live\n");
}

TEST(CellRestore, AKillAtAnyMomentLeavesEachLiveFolderOldOrRestoredWholeAfterTheStart) {
  RunningCell cell([](const TempCell& files) {
    for (int each = 0; each < kPrograms; ++each) {
      files.write("prog/P" + std::to_string(each) + ".txt", "restored " + std::to_string(each) + "\n");
    }
    files.write("config/marker.txt", "restored\n");
    files.write("plc/marker.txt", "restored\n");
  });
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  ASSERT_TRUE(rpc_sys_backup_all_files(cell.client())) << cell.process().log();
  const Folders restored = pictures(cell.files(), "backup/");
  change_live(cell.files());
  const Folders old = pictures(cell.files());

  const auto start = Clock::now();
  ASSERT_TRUE(rpc_sys_restore_all_files(cell.client())) << cell.process().log();
  const Clock::duration whole = Clock::now() - start;
  ASSERT_EQ(pictures(cell.files()), restored);

  // At every tenth of its time; and as soon as the live prog/ begins to change, and a moment later, while the old
  // folders give way to the restored ones.
  const std::vector<KillMoment> moments = kill_moments(whole, 10, cell.files().path("prog"), whole / 20);
  std::array<int, 2> outcomes{};  // Old, restored.
  for (const auto& [moment, wait] : moments) {
    SCOPED_TRACE("killed at " + moment + " of the restore");
    change_live(cell.files());
    ASSERT_EQ(pictures(cell.files()), old);
    {
      const std::jthread restore([&] { static_cast<void>(rpc_sys_restore_all_files(cell.client())); });
      wait();
      cell.process().stop(SIGKILL);
    }
    cell.process().start();
    // It answers once its start has completed or undone what the kill cut short.
    cell.reconnect();
    const Folders now = pictures(cell.files());
    for (std::size_t each = 0; each < kRestored.size(); ++each) {
      SCOPED_TRACE(kRestored[each]);
      EXPECT_TRUE(now[each] == old[each] || now[each] == restored[each]);
      ++outcomes[now[each] == restored[each]];
    }
    EXPECT_FALSE(cell.files().exists("restore.tmp") || cell.files().exists("restore.new"));
  }
  std::cout << "a restore of " << std::chrono::duration<double>(whole).count() << " s killed " << moments.size()
            << " times: " << outcomes[0] << " folders old, " << outcomes[1] << " restored\n";
  EXPECT_EQ(cell.process().stop(), 0);
}

/// The files of config/ that the start reads and keeps as `.bad` when it cannot use them whole. The example does
/// without a calibration; the cell gets a sound one of its arm.
constexpr const char* kReadAtStart[] = {"aw.yml",          "cnvtrack.yml", "io.yml",        "motion.yml",
                                        "motor_zero.conf", "pallet.yml",   "reg.yml",       "weavedata.yml",
                                        "welddata.yml",    "welder.yml",   "weldersys.yml", "robot_calib.conf"};
constexpr char kCalibration[] =
    "---\ntype: 601\nlength: {L1: 0.151, L2: 0.64, L3: 0.1, L4: 0, L5: 0.45, L6: 0.6, L7: 0.13, L8: 0, L9: 0, "
    "L10: 0}\n...\n";

void add_calibration(const TempCell& files) { files.write("config/robot_calib.conf", kCalibration); }

/// 3000 bytes that no reader of the cell takes for its file.
std::string garbage() {
  std::string bytes(3000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 197 + 13) % 256);
  return bytes;
}

/// The first half of the text, as an interrupted copy leaves it.
std::string cut_in_half(const std::string& text) { return text.substr(0, text.size() / 2); }

struct Damage {
  const char* what;
  std::string (*apply)(const std::string& text);
};
const Damage kDamages[] = {
    {"garbage", [](const std::string&) { return garbage(); }},
    {"cut in half", cut_in_half},
};

/// What the controller logged that names the file, each record without its time: what it said of it.
std::vector<std::string> said_of(const std::string& log, std::string_view name) {
  std::vector<std::string> said;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    // "2024-05-01 12:00:00 " comes first.
    if (line.find(std::string("config/") + std::string(name)) != std::string::npos) said.push_back(line.substr(20));
  }
  return said;
}

/// Everything that the controller has logged since its start.
std::string all_logged(RunningCell& cell) {
  EXPECT_TRUE(cell.await_logged());
  return cell.process().log();
}

/// What the start that has just become ready said of the file.
std::vector<std::string> said_at_start(RunningCell& cell, std::string_view name) {
  return said_of(all_logged(cell), name);
}

/// A row per file kind, each with every damage.
class FoundDamaged : public testing::TestWithParam<const char*> {};

TEST_P(FoundDamaged, ABackupRestoresItAsItStoodAndTheNextStartNamesItAgain) {
  const char* name = GetParam();
  const std::string file = std::string("config/") + name;
  for (const auto& [what, apply] : kDamages) {
    SCOPED_TRACE(what);
    RunningCell cell([&](const TempCell& files) {
      add_calibration(files);
      files.write(file, apply(files.read(file)));
    });
    ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
    const std::vector<std::string> first = said_at_start(cell, name);
    ASSERT_FALSE(first.empty()) << cell.process().log();
    ASSERT_TRUE(cell.files().exists(file + ".bad")) << cell.process().log();

    ASSERT_TRUE(rpc_sys_backup_all_files(cell.client())) << cell.process().log();
    ASSERT_TRUE(rpc_sys_clear_config_folder(cell.client())) << cell.process().log();
    EXPECT_TRUE(rpc_sys_restore_all_files(cell.client())) << all_logged(cell);
    EXPECT_EQ(picture_of(cell.files().path("config")), picture_of(cell.files().path("backup/config")));

    // Damaged further in the backup, after it was taken: its mark no longer holds its bytes, and nothing is restored.
    cell.files().write("backup/" + file, cell.files().read("backup/" + file) + garbage());
    const Folders live = pictures(cell.files());
    EXPECT_FALSE(rpc_sys_restore_all_files(cell.client()));
    EXPECT_TRUE(has_line(all_logged(cell), {" 201147 Nothing is restored", "../backup/" + file + ":"}))
        << cell.process().log();
    EXPECT_EQ(pictures(cell.files()), live);

    cell.restart();
    EXPECT_EQ(said_at_start(cell, name), first) << cell.process().log();
    EXPECT_EQ(cell.process().stop(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(CellRestore, FoundDamaged, testing::ValuesIn(kReadAtStart),
                         [](const testing::TestParamInfo<const char*>& kind) {
                           std::string name = kind.param;
                           std::ranges::replace(name, '.', '_');
                           return name;
                         });

/// A file that the start found damaged and whose mark has gone since, or one damaged since the start read it: a backup
/// of it would be refused by the restore, so none is made, and the one before stays.
TEST(CellRestore, ABackupThatTheRestoreWouldRefuseForADamagedFileWithoutItsMarkIsNotMade) {
  const std::vector<Refused> unmarked = {
      {"motion.yml found damaged, its .bad removed since",
       [](const TempCell& files) { fs::remove(files.path("config/motion.yml.bad")); }, "../config/motion.yml:"},
      {"io.yml damaged since the start",
       [](const TempCell& files) { files.write("config/io.yml", cut_in_half(files.read("config/io.yml"))); },
       "../config/io.yml:"},
  };
  for (const Refused& each : unmarked) {
    SCOPED_TRACE(each.what);
    RunningCell cell([](const TempCell& files) { files.write("config/motion.yml", garbage()); });
    ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
    ASSERT_TRUE(rpc_sys_backup_all_files(cell.client())) << cell.process().log();
    const TreePicture before = picture_of(cell.files().path("backup"));
    each.plant(cell.files());
    EXPECT_FALSE(rpc_sys_backup_all_files(cell.client()));
    EXPECT_TRUE(has_line(all_logged(cell), {" 201148 No backup is made", each.named})) << cell.process().log();
    EXPECT_EQ(picture_of(cell.files().path("backup")), before);
    // And so that backup still restores the cell as it was when it was taken.
    ASSERT_TRUE(rpc_sys_clear_config_folder(cell.client())) << cell.process().log();
    EXPECT_TRUE(rpc_sys_restore_all_files(cell.client())) << all_logged(cell);
    EXPECT_EQ(picture_of(cell.files().path("config")), picture_of(cell.files().path("backup/config")));
    EXPECT_EQ(cell.process().stop(), 0);
  }
}

/// Files that the start reads only where their retention is switched on, which the example leaves off.
constexpr const char* kRetainedWhenSwitchedOn[] = {"do_retain.data", "reg_retain.data"};

TEST(CellRestore, ARetainedFileThatTheStartDoesNotReadWithRetentionOffIsNoReasonToRefuseABackupOrADownload) {
  for (const char* name : kRetainedWhenSwitchedOn) {
    SCOPED_TRACE(name);
    const std::string file = std::string("config/") + name;
    RunningCell cell([&](const TempCell& files) { files.write(file, garbage()); });
    ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
    ASSERT_TRUE(said_at_start(cell, name).empty()) << cell.process().log();
    EXPECT_TRUE(rpc_sys_download_file(cell.client(), rpc_sys_folder_enum::Config, name, garbage())) << all_logged(cell);

    ASSERT_TRUE(rpc_sys_backup_all_files(cell.client())) << cell.process().log();
    ASSERT_TRUE(rpc_sys_clear_config_folder(cell.client())) << cell.process().log();
    ASSERT_TRUE(rpc_sys_restore_all_files(cell.client())) << all_logged(cell);
    EXPECT_EQ(picture_of(cell.files().path("config")), picture_of(cell.files().path("backup/config")));

    cell.restart();
    EXPECT_TRUE(said_at_start(cell, name).empty()) << cell.process().log();
    EXPECT_EQ(cell.process().stop(), 0);
  }
}

/// What the pendant uploads of a folder of a backup that it restores: each file but the two of one robot and their
/// marks, which the controller keeps through the clearing. False at the first file refused, as the pendant stops.
bool upload(Client* client, rpc_sys_folder_enum folder, const std::map<std::string, std::string>& files) {
  for (const auto& [name, bytes] : files) {
    if (name.starts_with("motor_zero.conf") || name.starts_with("robot_calib.conf")) continue;
    if (!rpc_sys_download_file(client, folder, name, bytes)) return false;
  }
  return true;
}

TEST(CellRestore, ThePendantsWayBackFromARestoreThatFailedHalfWayPutsACellWithADamagedFileBackByteForByte) {
  RunningCell cell([](const TempCell& files) { files.write("config/robot_calib.conf", garbage()); });
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  const std::vector<std::string> first = said_at_start(cell, "robot_calib.conf");
  ASSERT_FALSE(first.empty()) << cell.process().log();
  // The backup on the stick: one program and the PLC's, settings with a word of their own, and a motion configuration
  // that was damaged there, which the controller refuses to take.
  std::map<std::string, std::string> prog = {{"DEMO.prog", cell.files().read("prog/DEMO.prog")}};
  std::map<std::string, std::string> plc = {{"plc_prg.lst", cell.files().read("plc/plc_prg.lst")}};
  std::map<std::string, std::string> config;
  for (const char* name : {"aw.yml", "cnvtrack.yml", "io.yml", "main.yml", "reg.yml"}) {
    config[name] = "# from the stick\n" + cell.files().read(std::string("config/") + name);
  }
  config["motion.yml"] = garbage();
  const Folders before = pictures(cell.files());

  // As the pendant restores all three: its safety copy, then each folder cleared and uploaded, until an upload of the
  // settings is refused; then it has that copy put back.
  Client* client = cell.client();
  ASSERT_TRUE(rpc_sys_backup_all_files(client)) << cell.process().log();
  ASSERT_TRUE(rpc_sys_clear_prog_folder(client) && upload(client, rpc_sys_folder_enum::Prog, prog));
  ASSERT_TRUE(rpc_sys_clear_plc_folder(client) && upload(client, rpc_sys_folder_enum::Plc, plc));
  ASSERT_TRUE(rpc_sys_clear_config_folder(client));
  ASSERT_FALSE(upload(client, rpc_sys_folder_enum::Config, config));
  ASSERT_NE(pictures(cell.files()), before);
  EXPECT_TRUE(rpc_sys_restore_all_files(client)) << all_logged(cell);
  EXPECT_EQ(pictures(cell.files()), before);

  cell.restart();
  EXPECT_EQ(said_at_start(cell, "robot_calib.conf"), first) << cell.process().log();
  EXPECT_EQ(cell.process().stop(), 0);
}

}  // namespace
}  // namespace tesmar::test
