// What the controller answers and logs where a change cannot be kept, a file cannot be made, removed or sent, a file
// put in place is taken, held for the start that reads it or given up, or the stop ends a restore, under the real
// program: each message says what happens, and a call answered with failure has its reason in the log.
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "pendant/rpc/files.h"
#include "pendant/rpc/io.h"
#include "pendant/rpc/motion_config.h"
#include "pendant/rpc/script_run.h"
#include "pendant/rpc/script_variables.h"
#include "pendant/rpc/system.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// What has been logged since `from`, once it has reached the log.
std::string logged_since(RunningCell& cell, std::size_t from) {
  EXPECT_TRUE(cell.await_logged());
  return cell.process().log().substr(from);
}

std::size_t occurrences(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

constexpr const char* kRestoredData = "D[1]=0.5\r\n@";

/// What puts prog/ in place while a program is open, and what D[1] the next start then reads.
struct Placing {
  const char* name;
  std::function<bool(Client*)> call;
  const char* data_file;  ///< What prog/GD.data then holds.
  double first;
};

TEST(SaidOutcomes, ChangesOfADataFileThatWaitsForTheStartSayThatTheyAreNotKeptAndSettersSayWhy) {
  const Placing placings[] = {
      {"restore", rpc_sys_restore_all_files, kRestoredData, 0.5},
      {"clear", rpc_sys_clear_prog_folder, "", 0},
  };
  for (const Placing& placing : placings) {
    SCOPED_TRACE(placing.name);
    RunningCell cell([](const TempCell& files) {
      files.write("prog/STORE.prog", "WHILE 1\r\n  D[3] = D[3] + 1\r\n  TIMER T=20\r\nEND\r\n");
    });
    ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
    ASSERT_TRUE(rpc_sys_backup_all_files(cell.client())) << logged_since(cell, 0);
    cell.files().write("backup/prog/GD.data", kRestoredData);
    ASSERT_TRUE(cell.start_program("STORE")) << cell.process().log();
    // Once it has been saved, so that the placing below does not meet the first save.
    ASSERT_TRUE(eventually([&] { return cell.files().read("prog/GD.data").find("D[3]=") != std::string::npos; }, 20));

    // While it runs, the pendant's setters are refused, and say so.
    std::size_t from = cell.process().log().size();
    EXPECT_FALSE(rpc_se_data_set_gd(cell.client(), 0, 7.0));
    EXPECT_FALSE(rpc_se_data_set_gtool(cell.client(), 1, rpc_se_tool{}));
    std::string said = logged_since(cell, from);
    EXPECT_EQ(occurrences(said, " 108071 "), 2) << said;

    from = cell.process().log().size();
    ASSERT_TRUE(placing.call(cell.client())) << cell.process().log();
    const double before = global_real(cell.client(), 3);
    // The program goes on storing D[3], as the periodic save finds.
    ASSERT_TRUE(eventually([&] { return global_real(cell.client(), 3) > before + 10; }, 20));
    ASSERT_TRUE(eventually([&] { return cell.process().log().find(" 201153 ", from) != std::string::npos; }, 10));
    ASSERT_TRUE(rpc_se_pause(cell.client()));
    ASSERT_TRUE(eventually([&] { return cell.program().state == rpc_se_state_enum::Stopped; }, 10));
    EXPECT_FALSE(rpc_se_data_set_gd(cell.client(), 0, 7.0));
    said = logged_since(cell, from);
    EXPECT_TRUE(has_line(said, {" 201153 ", "../prog/GD.data", "next start"})) << said;
    EXPECT_TRUE(has_line(said, {" 201145 ", "../prog/GD.data", "next start"})) << said;
    EXPECT_THAT(said, Not(HasSubstr(" 108003 "))) << said;
    EXPECT_THAT(said, Not(HasSubstr(" 201143 "))) << said;
    EXPECT_EQ(cell.files().read("prog/GD.data"), placing.data_file);
    EXPECT_GT(global_real(cell.client(), 3), before);
    EXPECT_EQ(global_real(cell.client(), 1), 0);  // Refused before it was put in force.

    ASSERT_TRUE(rpc_se_close_prog(cell.client()));
    cell.restart();
    EXPECT_EQ(global_real(cell.client(), 1), placing.first);
    EXPECT_EQ(global_real(cell.client(), 3), 0);
  }
}

/// A folder that the controller cannot write in, and the call that finds it so.
struct Unwritable {
  const char* what;
  const char* folder;  ///< Of the cell; "" for the cell's own.
  std::function<bool(Client*)> call;
  std::vector<std::string> said;
};

TEST(SaidOutcomes, AFileThatCannotBeMadeOrRemovedIsNamedWithTheErrorOfTheCallThatFailed) {
  const std::optional<UserIds> user = user_without_rights();
  if (!user) GTEST_SKIP() << "this machine has no user but root, whom no mode keeps out";
  const Unwritable rows[] = {
      {"download to config/",
       "config",
       [](Client* c) { return rpc_sys_download_file(c, rpc_sys_folder_enum::Config, "cnvtrack.yml", "---\n...\n"); },
       {" 201004 ", "../config/cnvtrack.yml", "Permission denied"}},
      {"download to local/",
       "local",
       [](Client* c) { return rpc_sys_download_file(c, rpc_sys_folder_enum::Local, "X.txt", "x"); },
       {" 201004 ", "../local/X.txt", "Permission denied"}},
      {"download into a new folder",
       "local",
       [](Client* c) { return rpc_sys_download_file(c, rpc_sys_folder_enum::Local, "new/X.txt", "x"); },
       {" 201004 ", "../local/new/X.txt", "Permission denied"}},
      {"backup", "", rpc_sys_backup_all_files, {" 201148 ", "../backup", "Permission denied"}},
      {"removal from prog/",
       "prog",
       [](Client* c) { return rpc_sys_remove_file(c, rpc_sys_folder_enum::Prog, "DEMO.prog"); },
       {" 201156 ", "../prog/DEMO.prog", "could not be removed", "Permission denied"}},
  };
  RunningCell cell({}, "tesmar", "", user);
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  for (const Unwritable& row : rows) {
    SCOPED_TRACE(row.what);
    const fs::path folder = cell.files().path(row.folder);
    const fs::perms open = fs::status(folder).permissions();
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::size_t from = cell.process().log().size();
    EXPECT_FALSE(row.call(cell.client()));
    const std::string said = logged_since(cell, from);
    fs::permissions(folder, open);
    EXPECT_TRUE(has_line(said, row.said)) << said;
    EXPECT_THAT(said, Not(HasSubstr("No such file or directory"))) << said;
  }
  EXPECT_EQ(cell.process().stop(), 0);
}

TEST(SaidOutcomes, ALadderDownloadedIsCompiledAndRunsAtOnceAndOneThatDoesNotCompileIsRefused) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  const auto output = [&](int point) {
    bool on = false;
    EXPECT_TRUE(rpc_io_read_do(cell.client(), point, on));
    return on;
  };
  constexpr const char* kLadder = "LDI X0\nOUT Y5\nEND\n";
  std::size_t from = cell.process().log().size();
  ASSERT_TRUE(rpc_sys_download_file(cell.client(), rpc_sys_folder_enum::Plc, "plc_prg.lst", kLadder))
      << cell.process().log();
  EXPECT_TRUE(eventually([&] { return output(5); }, 10));
  ASSERT_TRUE(rpc_sys_reopen_plc(cell.client()));  // As the pendant asks after it.
  std::string said = logged_since(cell, from);
  EXPECT_THAT(said, Not(HasSubstr(" 201151 "))) << said;
  EXPECT_EQ(cell.files().read("plc/plc_prg.lst"), kLadder);

  from = cell.process().log().size();
  EXPECT_FALSE(rpc_sys_download_file(cell.client(), rpc_sys_folder_enum::Plc, "plc_prg.lst", "LD Q9\nOUT Y6\nEND\n"));
  said = logged_since(cell, from);
  EXPECT_TRUE(has_line(said, {" 201145 ", "../plc/plc_prg.lst"})) << said;
  EXPECT_EQ(cell.files().read("plc/plc_prg.lst"), kLadder);
  EXPECT_TRUE(output(5));

  // The pendant's log page shows the line and the word that were refused, in the words of the PLC's own table.
  EXPECT_FALSE(rpc_sys_download_file(cell.client(), rpc_sys_folder_enum::Plc, "plc_prg.lst", "FOO X0\nOUT Y6\nEND\n"));
  const std::vector<rpc_sys_log_info> ring = log_ring(cell.client());
  EXPECT_TRUE(std::ranges::any_of(ring, [](const rpc_sys_log_info& record) {
    return record.code == 103010 && record.text.view() == "Progam error: invalid command [line=1] [command=FOO]";
  })) << cell.process().log().substr(from);
  EXPECT_EQ(cell.files().read("plc/plc_prg.lst"), kLadder);

  cell.restart();
  EXPECT_TRUE(eventually([&] { return output(5); }, 10));
}

TEST(SaidOutcomes, AWaitingFileThatIsRemovedNoLongerWaitsAndItsSetterKeepsItAgain) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  ASSERT_TRUE(eventually([&] { return rpc_sys_set_user_prio(cell.client(), rpc_sys_user_enum::Manufacturer); }, 5));
  const std::string io = cell.files().read("config/io.yml");
  ASSERT_TRUE(rpc_sys_download_file(cell.client(), rpc_sys_folder_enum::Config, "io.yml", io));
  rpc_io_cfg cfg{};
  ASSERT_TRUE(rpc_io_get_cfg(cell.client(), cfg));
  cfg.enc_flt[0] = 3;
  EXPECT_FALSE(rpc_io_set_cfg(cell.client(), cfg));  // It waits for the start.

  const std::size_t from = cell.process().log().size();
  ASSERT_TRUE(rpc_sys_remove_file(cell.client(), rpc_sys_folder_enum::Config, "io.yml"));
  const std::string said = logged_since(cell, from);
  EXPECT_TRUE(has_line(said, {" 201154 ", "../config/io.yml", "no longer waits"})) << said;
  EXPECT_TRUE(rpc_io_set_cfg(cell.client(), cfg)) << cell.process().log().substr(from);
  EXPECT_THAT(cell.files().read("config/io.yml"), HasSubstr("enc_flt: [3,"));

  cell.restart();
  rpc_io_cfg read{};
  ASSERT_TRUE(rpc_io_get_cfg(cell.client(), read));
  EXPECT_EQ(read.enc_flt[0], 3);
}

/// A file downloaded, and what becomes of it: only put in place where no start reads it, held for the start that reads
/// it, or refused where that start would not use it.
struct Downloaded {
  rpc_sys_folder_enum folder;
  const char* name;
  const char* in_cell;
  std::string content;
  enum { Placed, Waits, Refused } outcome;
};

TEST(SaidOutcomes, AFileThatNoStartReadsIsOnlyPutInPlaceAndOneThatAStartReadsWaitsForIt) {
  using enum rpc_sys_folder_enum;
  const std::string junk(64, '\x9c');
  const Downloaded rows[] = {
      {Prog, "sub1/x", "prog/sub1/x", "x", Downloaded::Placed},
      {Plc, "q/w/e", "plc/q/w/e", "e", Downloaded::Placed},
      {Temp, "deep/er/x", "temp/deep/er/x", "x", Downloaded::Placed},
      {Config, "notes.txt", "config/notes.txt", "notes", Downloaded::Placed},
      {Config, "motion.yml", "config/motion.yml", "", Downloaded::Waits},
      {Prog, "GlobalData.data", "prog/GlobalData.data", "I[2]=7\r\nD[1]=0.5\r\n", Downloaded::Waits},
      {Config, "search_data3.dat", "config/search_data3.dat", "data_2: {is_ready: 1, bx: 0.25}\n", Downloaded::Waits},
      {Config, "search_data3.dat", "config/search_data3.dat", junk, Downloaded::Refused},
      {Prog, "GlobalData.data", "prog/GlobalData.data", junk, Downloaded::Refused},
  };
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  for (const Downloaded& row : rows) {
    SCOPED_TRACE(row.in_cell + std::string(row.outcome == Downloaded::Refused ? ", junk" : ""));
    const std::string content = row.content.empty() ? cell.files().read(row.in_cell) : row.content;
    const std::string before = cell.files().exists(row.in_cell) ? cell.files().read(row.in_cell) : "";
    std::size_t from = cell.process().log().size();
    EXPECT_EQ(rpc_sys_download_file(cell.client(), row.folder, row.name, content), row.outcome != Downloaded::Refused);
    std::string said = logged_since(cell, from);
    EXPECT_EQ(cell.files().read(row.in_cell), row.outcome == Downloaded::Refused ? before : content);
    EXPECT_EQ(has_line(said, {" 201151 ", row.name, "read at the next start"}), row.outcome == Downloaded::Waits)
        << said;
    EXPECT_EQ(has_line(said, {" 201145 ", row.name}), row.outcome == Downloaded::Refused) << said;
    if (row.outcome == Downloaded::Refused) continue;

    // Removed, it says that it no longer waits only where it waited.
    from = cell.process().log().size();
    ASSERT_TRUE(rpc_sys_remove_file(cell.client(), row.folder, row.name));
    said = logged_since(cell, from);
    EXPECT_EQ(has_line(said, {" 201154 ", row.name, "no longer waits"}), row.outcome == Downloaded::Waits) << said;
    if (!before.empty()) cell.files().write(row.in_cell, before);
  }
}

TEST(SaidOutcomes, ARestoreThatTheStopEndsSaysSoAndTheBackupRestoresAfterTheNextStart) {
  // Enough files that the stop comes while they are copied, before any is read as the start would read it.
  RunningCell cell([](const TempCell& files) {
    for (int each = 0; each < 300; ++each) files.write("prog/P" + std::to_string(each) + ".txt", "backed up\n");
  });
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  ASSERT_TRUE(rpc_sys_backup_all_files(cell.client())) << cell.process().log();
  cell.files().write("prog/LIVE.txt", "live only\n");
  bool answered = true;
  {
    const std::jthread restore([&] { answered = rpc_sys_restore_all_files(cell.client()); });
    ASSERT_TRUE(eventually([&] { return cell.files().exists("restore.tmp/prog"); }, 60));
    ASSERT_EQ(kill(cell.process().pid(), SIGTERM), 0);
  }
  EXPECT_EQ(cell.process().wait(), 0);
  EXPECT_FALSE(answered);
  const std::string log = cell.process().log();
  EXPECT_TRUE(has_line(log, {" 201157 ", "Nothing is restored", "told to stop", "../backup/config/"})) << log;
  EXPECT_THAT(log, Not(HasSubstr(" 201147 "))) << log;
  EXPECT_TRUE(cell.files().exists("prog/LIVE.txt"));

  cell.process().start();
  cell.reconnect();
  const std::size_t from = cell.process().log().size();
  EXPECT_TRUE(rpc_sys_restore_all_files(cell.client())) << logged_since(cell, from);
  EXPECT_FALSE(cell.files().exists("prog/LIVE.txt"));
}

/// A setter that the controller refuses, and what it says of why.
struct RefusedSetter {
  const char* what;
  rpc_sys_user_enum level;  ///< The client's.
  std::function<bool(Client*)> call;
  std::vector<std::string> said;
};

TEST(SaidOutcomes, ASetterRefusedForWantOfRightsOrWhileItsFileWaitsForTheStartSaysWhy) {
  using enum rpc_sys_user_enum;
  const auto password = [](rpc_sys_user_enum level) {
    return [level](Client* c) { return rpc_sys_set_user_pwd(c, level, "4321"); };
  };
  const RefusedSetter rows[] = {
      {"a password above the client's level",
       Operator,
       password(Programmer),
       {" 201158 ", "password of level 1 is not changed", "the level in force, 0, is below it"}},
      {"the manufacturer's password", Manufacturer, password(Manufacturer), {" 201158 ", "level 3", "levels 1 and 2"}},
      {"a password while main.yml waits",
       Manufacturer,
       password(Administrator),
       {" 201145 ", "../config/main.yml", "put it in place for the next start"}},
      {"the motion configuration while motion.yml waits",
       Operator,
       [](Client* c) {
         rpc_mot_cfg cfg{};
         return rpc_mot_get_cfg(c, cfg) && rpc_mot_set_cfg(c, cfg);
       },
       {" 201145 ", "../config/motion.yml", "put it in place for the next start"}},
  };
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  for (const char* name : {"main.yml", "motion.yml"}) {
    ASSERT_TRUE(rpc_sys_download_file(cell.client(), rpc_sys_folder_enum::Config, name,
                                      cell.files().read(std::string("config/") + name)));
  }
  ASSERT_TRUE(cell.await_logged());
  const std::string settings = cell.files().read("config/main.yml");
  for (const RefusedSetter& row : rows) {
    SCOPED_TRACE(row.what);
    ASSERT_TRUE(eventually([&] { return rpc_sys_set_user_prio(cell.client(), row.level); }, 5));
    const std::size_t from = cell.process().log().size();
    EXPECT_FALSE(row.call(cell.client()));
    const std::string said = logged_since(cell, from);
    EXPECT_TRUE(has_line(said, row.said)) << said;
  }
  EXPECT_EQ(cell.files().read("config/main.yml"), settings);
}

/// A sparse file of the temp folder, what an upload from `offset` brings of it, and what its size is answered as.
struct Large {
  std::uint64_t size;
  std::uint32_t offset;
  std::size_t sent;
  std::uint32_t answered;
  std::vector<std::string> said;  ///< Empty where nothing is said.
};

TEST(SaidOutcomes, AFileThatTheWireCannotCarryWholeIsRefusedAndNamed) {
  constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;
  constexpr std::uint32_t kLastChunk = 2147481600;  // The last offset that a whole 2 GiB upload asks for.
  const Large rows[] = {
      {2 * kGiB, kLastChunk, 2048, 2147483648U, {}},
      {2 * kGiB + 1, 0, 0, 2147483649U, {" 201155 ", "../temp/large.bin", "2147483649", "2147483648", "an upload"}},
      {5 * kGiB, 0, 0, 0, {" 201155 ", "../temp/large.bin", "5368709120", "4294967295", "the size answer"}},
  };
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  const std::string path = cell.files().path("temp/large.bin");
  cell.files().write("temp/large.bin", "");
  for (const Large& row : rows) {
    SCOPED_TRACE(row.size);
    fs::resize_file(path, 0);
    fs::resize_file(path, row.size);
    const std::size_t from = cell.process().log().size();
    std::array<char, kRpcFileChunk> chunk{};
    std::size_t copied = 99;
    ASSERT_TRUE(
        rpc_sys_upload_file_data(cell.client(), rpc_sys_folder_enum::Temp, "large.bin", row.offset, chunk, copied));
    EXPECT_EQ(copied, row.sent);
    std::uint32_t size = 0;
    ASSERT_TRUE(rpc_sys_get_file_size(cell.client(), rpc_sys_folder_enum::Temp, "large.bin", size));
    EXPECT_EQ(size, row.answered);
    const std::string said = logged_since(cell, from);
    EXPECT_EQ(said.find(" 201155 ") != std::string::npos, !row.said.empty()) << said;
    EXPECT_TRUE(row.said.empty() || has_line(said, row.said)) << said;
  }
  fs::remove(path);
}

}  // namespace
}  // namespace tesmar::test
