// Whole files that a client puts in the place of kept ones, under the real program. A downloaded or restored global
// data file is in force at once, and the next start reads it together with the changes answered after it; one that
// its reader refuses leaves the old file in place and in force. A file that moves the robot waits for the start, and
// nothing writes it until then, not even a value set to the one in force. A FIFO at a download's unfinished name holds
// nobody.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "pendant/rpc/files.h"
#include "pendant/rpc/motion_config.h"
#include "pendant/rpc/motion_status.h"
#include "pendant/rpc/script_variables.h"
#include "pendant/rpc/system.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;
using testing::Not;

constexpr double kDownloaded = 0.12345678901234567;
constexpr double kRestored = 0.98765432109876543;

bool set_global_real(Client* client, int number, double value) {
  return static_cast<bool>(rpc_se_data_set_gd(client, number - 1, value));
}

TEST(PlacedFiles, ADownloadedOrRestoredDataFileIsReadAtTheStartWithTheChangesAfterIt) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  ASSERT_TRUE(rpc_sys_download_file(cell.client(), rpc_sys_folder_enum::Prog, "GD.data",
                                    "D[1]=0.12345678901234567\r\nD[2]=2.5\r\n@"))
      << cell.process().log();
  EXPECT_EQ(global_real(cell.client(), 1), kDownloaded);
  EXPECT_EQ(global_real(cell.client(), 2), 2.5);
  ASSERT_TRUE(set_global_real(cell.client(), 5, 9)) << cell.process().log();
  cell.restart();
  EXPECT_EQ(global_real(cell.client(), 1), kDownloaded) << cell.files().read("prog/GD.data");
  EXPECT_EQ(global_real(cell.client(), 2), 2.5);
  EXPECT_EQ(global_real(cell.client(), 5), 9);

  ASSERT_TRUE(rpc_sys_backup_all_files(cell.client())) << cell.process().log();
  cell.files().write("backup/prog/GD.data", "D[1]=0.98765432109876543\r\n@");
  ASSERT_TRUE(rpc_sys_restore_all_files(cell.client())) << cell.process().log();
  EXPECT_EQ(global_real(cell.client(), 1), kRestored);
  EXPECT_EQ(global_real(cell.client(), 5), 0);
  ASSERT_TRUE(set_global_real(cell.client(), 6, 4)) << cell.process().log();
  cell.restart();
  EXPECT_EQ(global_real(cell.client(), 1), kRestored) << cell.files().read("prog/GD.data");
  EXPECT_EQ(global_real(cell.client(), 5), 0);
  EXPECT_EQ(global_real(cell.client(), 6), 4);
}

TEST(PlacedFiles, ADataFileThatItsReaderRefusesLeavesTheOldOneInPlaceAndInForce) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  ASSERT_TRUE(set_global_real(cell.client(), 5, 9)) << cell.process().log();
  const std::string before = cell.files().read("prog/GD.data");
  const std::size_t logged = cell.process().log().size();
  EXPECT_FALSE(rpc_sys_download_file(cell.client(), rpc_sys_folder_enum::Prog, "GD.data", "D[1]=1.5\r\nD[2]=two\r\n@"));
  ASSERT_TRUE(cell.await_logged());
  EXPECT_THAT(cell.process().log().substr(logged), HasSubstr("201145")) << cell.process().log().substr(logged);
  EXPECT_EQ(cell.files().read("prog/GD.data"), before);
  EXPECT_EQ(global_real(cell.client(), 1), 0);
  EXPECT_EQ(global_real(cell.client(), 5), 9);
  EXPECT_FALSE(std::filesystem::exists(cell.files().path("prog/GD.data.tmp")));
}

TEST(PlacedFiles, AFileThatMovesTheRobotWaitsForTheStartAndNothingWritesItUntilThen) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  ASSERT_TRUE(eventually([&] { return rpc_sys_set_user_prio(cell.client(), rpc_sys_user_enum::Manufacturer); }, 5));
  std::string downloaded = cell.files().read("config/motion.yml");
  const std::string old_limit = "pos_max: 2.967059728";
  ASSERT_NE(downloaded.find(old_limit), std::string::npos);
  downloaded.replace(downloaded.find(old_limit), old_limit.size(), "pos_max: 2.5");

  const std::size_t logged = cell.process().log().size();
  ASSERT_TRUE(rpc_sys_download_file(cell.client(), rpc_sys_folder_enum::Config, "motion.yml", downloaded));
  rpc_mot_cfg cfg{};
  ASSERT_TRUE(rpc_mot_get_cfg(cell.client(), cfg));
  EXPECT_EQ(cfg.robot.joint[0].pos_max, 2.967059728);  // Until the start.
  cfg.robot.joint[0].pos_max = 2.9;
  EXPECT_FALSE(rpc_mot_set_cfg(cell.client(), cfg));
  ASSERT_TRUE(cell.await_logged());
  const std::string said = cell.process().log().substr(logged);
  EXPECT_THAT(said, HasSubstr("201151")) << said;
  EXPECT_THAT(said, HasSubstr("201145")) << said;
  EXPECT_THAT(said, HasSubstr("next start")) << said;
  EXPECT_EQ(cell.files().read("config/motion.yml"), downloaded);

  cell.restart();
  ASSERT_TRUE(rpc_mot_get_cfg(cell.client(), cfg));
  EXPECT_EQ(cfg.robot.joint[0].pos_max, 2.5);
  ASSERT_TRUE(eventually([&] { return rpc_sys_set_user_prio(cell.client(), rpc_sys_user_enum::Manufacturer); }, 5));
  cfg.robot.joint[0].pos_max = 2.9;
  EXPECT_TRUE(rpc_mot_set_cfg(cell.client(), cfg)) << cell.process().log();
}

// The override cannot wait for a disk: it is in force at once, and what keeps it waits for the start.
TEST(PlacedFiles, AnOverrideSetWhileItsFileWaitsForTheStartIsSaidToBeInForceOnlyUntilThen) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  std::string downloaded = cell.files().read("config/main.yml");
  const std::string old_override = "vel_scale: 0.5";
  ASSERT_NE(downloaded.find(old_override), std::string::npos);
  downloaded.replace(downloaded.find(old_override), old_override.size(), "vel_scale: 0.3");

  const std::size_t logged = cell.process().log().size();
  ASSERT_TRUE(rpc_sys_download_file(cell.client(), rpc_sys_folder_enum::Config, "main.yml", downloaded));
  ASSERT_TRUE(rpc_mot_set_vel_scale(cell.client(), 0.75));
  rpc_mot_motion_info info{};
  ASSERT_TRUE(rpc_mot_get_info(cell.client(), info));
  EXPECT_EQ(info.vel_scale, 0.75);
  const auto said = [&] { return cell.await_logged() ? cell.process().log().substr(logged) : std::string(); };
  // The housekeeping offers it once a second.
  EXPECT_TRUE(eventually([&] { return said().find("201152") != std::string::npos; }, 10)) << said();
  std::this_thread::sleep_for(2s);
  EXPECT_THAT(said(), Not(HasSubstr("201145"))) << said();
  EXPECT_EQ(cell.files().read("config/main.yml"), downloaded);

  cell.restart();
  ASSERT_TRUE(rpc_mot_get_info(cell.client(), info));
  EXPECT_EQ(info.vel_scale, 0.3);
}

/// A way of putting `main.yml` and `tpu.yml` aside while what was read of them stays in force, and what the next start
/// reads of them then unless a setter keeps them again.
struct PutAside {
  const char* how;
  bool (*put)(RunningCell& cell);
  int step_button;
  const char* count;
};

std::string replaced(std::string text, std::string_view old, std::string_view by) {
  const std::size_t at = text.find(old);
  return at == std::string::npos ? text : text.replace(at, old.size(), by);
}

const PutAside kPutAside[] = {
    {"cleared", [](RunningCell& cell) { return rpc_sys_clear_config_folder(cell.client()); }, 0, ""},
    {"downloaded",
     [](RunningCell& cell) {
       const auto download = [&](std::string_view name, std::string_view old, std::string_view by) {
         const std::string file = "config/" + std::string(name);
         return rpc_sys_download_file(cell.client(), rpc_sys_folder_enum::Config, name,
                                      replaced(cell.files().read(file), old, by));
       };
       return download("main.yml", "step_button: 1", "step_button: 2") && download("tpu.yml", "kept", "downloaded");
     },
     2, "downloaded"},
    {"removed",
     [](RunningCell& cell) {
       return rpc_sys_remove_file(cell.client(), rpc_sys_folder_enum::Config, "main.yml") &&
              rpc_sys_remove_file(cell.client(), rpc_sys_folder_enum::Config, "tpu.yml");
     },
     1, "kept"},
};

// A value set to the one in force is answered as any other: refused while its file waits for the next start, which
// reads what was put in place, and kept again once a client has removed the file, so that the next start reads it.
TEST(PlacedFiles, AValueSetToTheOneInForceIsWhatTheNextStartReads) {
  constexpr auto kSettings = rpc_param_category_enum::Settings, kPendant = rpc_param_category_enum::Pendant;
  for (const PutAside& aside : kPutAside) {
    SCOPED_TRACE(aside.how);
    RunningCell cell;
    ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
    ASSERT_TRUE(rpc_sys_set_int(cell.client(), kSettings, "step_button", 1)) << cell.process().log();
    ASSERT_TRUE(rpc_sys_set_string(cell.client(), kPendant, "count", "kept")) << cell.process().log();
    ASSERT_TRUE(aside.put(cell)) << cell.process().log();

    const std::size_t logged = cell.process().log().size();
    const bool set = rpc_sys_set_int(cell.client(), kSettings, "step_button", 1);
    const bool stored = rpc_sys_set_string(cell.client(), kPendant, "count", "kept");
    EXPECT_EQ(set, stored);
    ASSERT_TRUE(cell.await_logged());
    if (!set) {
      EXPECT_THAT(cell.process().log().substr(logged), HasSubstr("201145"));
    }

    cell.restart();
    int step_button = -1;
    std::string count;
    ASSERT_TRUE(rpc_sys_get_int(cell.client(), kSettings, "step_button", step_button));
    ASSERT_TRUE(rpc_sys_get_string(cell.client(), kPendant, "count", count));
    EXPECT_EQ(step_button, set ? 1 : aside.step_button) << "answered " << set;
    EXPECT_EQ(count, stored ? "kept" : aside.count) << "answered " << stored;
  }
}

// The housekeeping keeps the override once it has changed. Once a client has removed main.yml, the override set to the
// one in force is kept all the same, so that the next start reads what was answered.
TEST(PlacedFiles, AnOverrideSetToTheOneInForceIsKeptOnceAClientHasRemovedItsFile) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  ASSERT_TRUE(rpc_mot_set_vel_scale(cell.client(), 0.75));
  const auto kept = [&] { return cell.files().read("config/main.yml").find("vel_scale: 0.75") != std::string::npos; };
  ASSERT_TRUE(eventually(kept, 10)) << cell.files().read("config/main.yml");
  ASSERT_TRUE(rpc_sys_remove_file(cell.client(), rpc_sys_folder_enum::Config, "main.yml"));
  ASSERT_TRUE(rpc_mot_set_vel_scale(cell.client(), 0.75));

  cell.restart();
  rpc_mot_motion_info info{};
  ASSERT_TRUE(rpc_mot_get_info(cell.client(), info));
  EXPECT_EQ(info.vel_scale, 0.75) << cell.files().read("config/main.yml");
}

TEST(PlacedFiles, AFifoAtADownloadsUnfinishedNameIsAnsweredAtOnceAndHoldsNobody) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  ASSERT_EQ(mkfifo(cell.files().path("config/v.tmp").c_str(), 0644), 0);
  const rpc_sys_download_chunk chunk{
      .folder = rpc_sys_folder_enum::Config, .first = 0, .last = 0, .length = 1, .name = std::string_view("v")};
  rpc_result written = 1;
  const auto start = Clock::now();
  ASSERT_TRUE(rpc_call(cell.client(), kRpcSysDownloadFile, chunk, written, {.request = "x"}));
  // Far longer than a chunk takes, far shorter than the client waits.
  EXPECT_LT(Clock::now() - start, 10s);
  EXPECT_EQ(written, 0);
  const std::unique_ptr<Client> other(rpc_client_start("127.0.0.1", kRpcPort));
  ASSERT_NE(other, nullptr);
  rpc_sys_info info{};
  EXPECT_TRUE(rpc_sys_get_info(other.get(), info));
  EXPECT_EQ(cell.process().stop(), 0);
}

}  // namespace
}  // namespace tesmar::test
