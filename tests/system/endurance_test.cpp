// What a workstation, an operator or the mains can do to the real process.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "pendant/rpc/script_variables.h"
#include "pendant/rpc/system.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

TEST(Endurance, AKillWhileSavingLeavesTheOldOrTheNewValue) {
  RunningCell cell;
  kill_while_saving(cell, 20);
}

TEST(Endurance, AKillWhileAProgramCountsLeavesNoCountBehindWhatWasAnswered) {
  RunningCell cell(add_counting_program);
  kill_while_counting(cell, 5);
}

TEST(Endurance, AKillOrAClearingLosesNoValueThatAClientWasAnswered) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  kill_while_setting_through_clearings(cell, 6);
}

TEST(Endurance, LateThreadsCostOnlyTime) {
  RunningCell cell([](const TempCell& files) {
    files.write("prog/SWING.prog",
                "ABSJ [[60,0,0,0,90,0],[0,0,0,0,0,0],[0,0,0],0,0,1,0] VJ=50 ZJ=50\r\n"
                "ABSJ [[0,20,0,0,90,0],[0,0,0,0,0,0],[0,0,0],0,0,1,0] VJ=50 ZJ=0\r\n");
  });
  ASSERT_TRUE(cell.start_program("SWING")) << cell.process().log();
  EXPECT_TRUE(eventually([&] {
    kill(cell.process().pid(), SIGSTOP);
    std::this_thread::sleep_for(150ms);
    kill(cell.process().pid(), SIGCONT);
    return cell.program().cycles == 1;
  }));
  EXPECT_THAT(cell.process().log(), testing::AllOf(Not(HasSubstr("[error]")), Not(HasSubstr("[warn ]"))));
}

TEST(Endurance, ARebootBringsAMovingRobotToRestAndTheControllerBack) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready());
  ASSERT_TRUE(cell.start_program("DEMO")) << cell.process().log();
  int status = 0;
  ASSERT_TRUE(rpc_sys_system_call(cell.client(), "reboot", status));
  ASSERT_TRUE(cell.process().await_ready());
  cell.reconnect();
  EXPECT_EQ(cell.motion().state, rpc_mot_state_enum::Disable);
  EXPECT_THAT(cell.files().read("temp/host.log"), testing::EndsWith("reboot\n"));
  EXPECT_THAT(cell.process().log(), Not(HasSubstr("[error]")));
}

int count_of(const std::string& text, std::string_view part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(OneController, ASecondOnTheCellRefusesToStartAndTheFirstGoesOnUntilAKillFreesTheCell) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready());
  ASSERT_TRUE(rpc_se_data_set_gi(cell.client(), 7, 41));
  const std::string kept = cell.files().read("prog/GI.data");
  const auto [status, said] = start_another(cell.files());
  EXPECT_EQ(status, EXIT_FAILURE);
  EXPECT_EQ(said, "Controller could not start: another controller runs on its cell " +
                      std::filesystem::canonical(cell.files().path()).string() + "\n");
  // It read and wrote nothing: no second start in the log, and the first one's files are as it saved them.
  EXPECT_EQ(count_of(cell.process().log(), "] 201059 "), 1) << cell.process().log();
  EXPECT_EQ(cell.files().read("prog/GI.data"), kept);
  ASSERT_TRUE(cell.process().running());
  ASSERT_TRUE(rpc_se_data_set_gi(cell.client(), 7, 42));
  rpc_se_block<std::int32_t> values{};
  ASSERT_TRUE(rpc_se_data_get_multi_gi(cell.client(), 7, 1, values));
  EXPECT_EQ(values[0], 42);

  // The other build finds the cell held as well; a killed controller holds it no longer.
  EXPECT_EQ(ControllerProcess(cell.files(), "tesmar_linux32").wait(), EXIT_FAILURE);
  cell.process().stop(SIGKILL);
  cell.process().start();
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  cell.reconnect();
  ASSERT_TRUE(rpc_se_data_get_multi_gi(cell.client(), 7, 1, values));
  EXPECT_EQ(values[0], 42);
}

TEST(Threads, OnlyTheX86ControllerGivesThePlcItsOwn) {
  for (const auto& [program, has_plc_thread] : {std::pair("tesmar", false), std::pair("tesmar_linux32", true)}) {
    RunningCell cell({}, program);
    std::vector<std::string> names;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(cell.process().pid()) + "/task")) {
      std::getline(std::ifstream(task.path() / "comm"), names.emplace_back());
    }
    EXPECT_THAT(names, testing::IsSupersetOf({"tesmar_ecat", "tesmar_rt", "tesmar_se", "tesmar_io", "tesmar_rpc"}));
    EXPECT_EQ(std::ranges::count(names, "tesmar_plc"), has_plc_thread ? 1 : 0);
  }
}

}  // namespace
}  // namespace tesmar::test
