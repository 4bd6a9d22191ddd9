// A download or a restore that the stop of the controller meets, under the real program: whenever the SIGTERM comes
// after a download's last chunk, what it answers is what the next start reads, the new file byte for byte where it
// answered 1 and the old one where it answered 0, and the log says nothing against the answer. A program, which its
// taker puts in place before it reads it; the global data, which its taker reads before; and a file that waits for the
// start, read on trial first. A restore whose folders stand in place when the stop comes is read whole by the
// interpreter, and the next start has it.
#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>

#include "pendant/rpc/files.h"
#include "pendant/rpc/motion_config.h"
#include "pendant/rpc/script_programs.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;
using testing::Not;

/// A program of more than one chunk, told apart from the other by its count of lines.
std::string program(int lines) {
  std::string text;
  for (int line = 0; line < lines; ++line) text += "TIMER T=1  // a millisecond, and then the next line\n";
  return text + "END\n";
}

/// The example's motion configuration with J1's upper limit changed.
std::string motion_config(std::string_view pos_max) {
  std::ifstream file(source_path("examples/cell/config/motion.yml"), std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(file), {}};
  const std::string_view old = "pos_max: 2.967059728";
  return text.replace(text.find(old), old.size(), "pos_max: " + std::string(pos_max));
}

/// A file downloaded in the place of the other of its two versions, again and again.
struct StoppedDownload {
  rpc_sys_folder_enum folder;
  const char* name;
  const char* in_cell;
  std::array<std::string, 2> versions;
  /// Which version the controller has in force, by what it reads; -1 for neither.
  std::function<int(Client*)> in_force;
};

int which(double read, double first, double second) { return read == first ? 0 : read == second ? 1 : -1; }

TEST(StoppedPlacings, WheneverTheStopMeetsADownloadsLastChunkTheAnswerIsWhatTheNextStartReads) {
  const StoppedDownload rows[] = {
      {rpc_sys_folder_enum::Prog,
       "KB.prog",
       "prog/KB.prog",
       {program(300), program(301)},
       [](Client* client) {
         int lines = 0;
         EXPECT_TRUE(rpc_se_file_get_ins_num(client, "KB", lines));
         return which(lines, 301, 302);
       }},
      {rpc_sys_folder_enum::Prog,
       "GD.data",
       "prog/GD.data",
       {"D[1]=1.5\r\nD[2]=7\r\n@", "D[1]=2.5\r\nD[2]=7\r\n@"},
       [](Client* client) { return which(global_real(client, 1), 1.5, 2.5); }},
      {rpc_sys_folder_enum::Config,
       "motion.yml",
       "config/motion.yml",
       {motion_config("2.5"), motion_config("2.75")},
       [](Client* client) {
         rpc_mot_cfg cfg{};
         EXPECT_TRUE(rpc_mot_get_cfg(client, cfg));
         return which(cfg.robot.joint[0].pos_max, 2.5, 2.75);
       }},
  };
  RunningCell cell([&](const TempCell& files) {
    for (const StoppedDownload& row : rows) files.write(row.in_cell, row.versions[0]);
  });
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  for (const StoppedDownload& row : rows) {
    int standing = 0;
    std::array<int, 3> outcomes{};  // Unanswered, answered 0, answered 1.
    ASSERT_EQ(row.in_force(cell.client()), standing) << row.in_cell;
    // From as soon as the last chunk is sent to after it has been answered, in steps of a quarter of a millisecond.
    for (int step = 0; step <= 16; ++step) {
      const auto delay = step * 250us;
      SCOPED_TRACE(std::string(row.in_cell) + ", SIGTERM " + std::to_string(step * 0.25) + " ms after the last chunk");
      const std::string& downloaded = row.versions[1 - standing];
      const std::size_t split = std::min(kRpcFileChunk, downloaded.size() / 2);
      ASSERT_EQ(send_chunk(cell.client(), row.folder, row.name, true, false, downloaded.substr(0, split)), 1);
      const std::size_t from = cell.process().log().size();
      std::int64_t answer = -1;
      {
        const auto sent = Clock::now();
        const std::jthread last(
            [&] { answer = send_chunk(cell.client(), row.folder, row.name, false, true, downloaded.substr(split)); });
        std::this_thread::sleep_until(sent + delay);
        ASSERT_EQ(kill(cell.process().pid(), SIGTERM), 0);
      }
      ASSERT_EQ(cell.process().wait(), 0) << cell.process().log();
      const std::string said = cell.process().log().substr(from);
      cell.process().start();
      cell.reconnect();

      const std::string now = cell.files().read(row.in_cell);
      const int stands = now == row.versions[0] ? 0 : now == row.versions[1] ? 1 : -1;
      ASSERT_NE(stands, -1) << "neither version stands, answered " << answer << "\n" << said;
      // Unanswered, either may stand.
      const int expected = answer == 1 ? 1 - standing : answer == 0 ? standing : stands;
      EXPECT_EQ(stands, expected) << "answered " << answer << "\n" << said;
      ++outcomes[answer + 1];
      standing = stands;
      EXPECT_EQ(row.in_force(cell.client()), standing) << "answered " << answer << "\n" << said;
      EXPECT_FALSE(cell.files().exists(row.in_cell + std::string(".bad")));
      // A refusal says that the stop ended the reading; nothing refuses what is answered 1.
      if (answer == 0) {
        EXPECT_TRUE(has_line(said, {" 201145 ", row.name, "told to stop"})) << said;
      } else if (answer == 1) {
        EXPECT_THAT(said, Not(HasSubstr(" 201145 "))) << said;
        EXPECT_THAT(said, Not(HasSubstr(" 108001 "))) << said;
      }
    }
    std::cout << row.in_cell << " downloaded " << outcomes[0] + outcomes[1] + outcomes[2] << " times: " << outcomes[2]
              << " answered 1, " << outcomes[1] << " answered 0, " << outcomes[0] << " unanswered\n";
  }
}

TEST(StoppedPlacings, ARestoreThatTheStopMeetsOnceItsFoldersStandReadsThemWholeAndTheNextStartHasThem) {
  // Enough programs that the stop comes while the interpreter reads them again.
  constexpr int kPrograms = 90;
  RunningCell cell([](const TempCell& files) {
    for (int each = 0; each < kPrograms; ++each) files.write("prog/P" + std::to_string(each) + ".prog", program(100));
    files.write("prog/GD.data", "D[1]=0.5\r\n@");
  });
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  ASSERT_TRUE(rpc_sys_backup_all_files(cell.client())) << cell.process().log();
  const std::string backed_up = cell.files().read("prog/GD.data");
  const auto start = Clock::now();
  ASSERT_TRUE(rpc_sys_restore_all_files(cell.client())) << cell.process().log();
  const Clock::duration whole = Clock::now() - start;

  // As soon as the live prog/ is replaced, and a moment later.
  for (const auto& [moment, wait] : kill_moments(whole, 1, cell.files().path("prog"), whole / 20)) {
    SCOPED_TRACE("SIGTERM at " + moment);
    cell.files().write("prog/GD.data", "D[1]=1.5\r\n@");
    cell.files().write("prog/LIVE.prog", program(1));
    const std::size_t from = cell.process().log().size();
    {
      const std::jthread restore([&] { static_cast<void>(rpc_sys_restore_all_files(cell.client())); });
      wait();
      ASSERT_EQ(kill(cell.process().pid(), SIGTERM), 0);
    }
    ASSERT_EQ(cell.process().wait(), 0) << cell.process().log();
    const std::string said = cell.process().log().substr(from);
    EXPECT_THAT(said, Not(HasSubstr(" 108001 "))) << said;
    EXPECT_THAT(said, Not(HasSubstr(" 201145 "))) << said;
    cell.process().start();
    cell.reconnect();
    EXPECT_EQ(cell.files().read("prog/GD.data"), backed_up);
    EXPECT_FALSE(cell.files().exists("prog/LIVE.prog"));
    EXPECT_EQ(global_real(cell.client(), 1), 0.5);
  }
}

}  // namespace
}  // namespace tesmar::test
