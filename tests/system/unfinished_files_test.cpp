// What is written and not yet whole, under the real program: each writer gathers its file where no other writer
// reaches it. A download of the global data is answered and in force while a background task stores into it and the
// interpreter saves it; two clients downloading one name each put their own file; a backup copies no download under
// way, nor a restore what a backup holds so named; a client that leaves mid-download leaves nothing, and a kill
// mid-download nothing after the next start, in whatever folder; and a name that can be no file makes nothing, also
// for the next start.
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "pendant/rpc/files.h"
#include "pendant/rpc/script_variables.h"
#include "tests/support/outside_folder.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// What stands in a folder of the cell with a name that only an unfinished file has.
std::vector<std::string> unfinished_in(const TempCell& files, std::string_view folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(files.path(folder))) {
    const std::string name = entry.path().filename();
    if (name.ends_with(".tmp")) found.push_back(name);
  }
  return found;
}

/// Every name in a folder of the cell and below it that only an unfinished file has, reached without following a link.
std::vector<std::string> unfinished_below(const TempCell& files, std::string_view folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(files.path(folder))) {
    if (entry.path().filename().string().ends_with(".tmp"))
      found.push_back(entry.path().lexically_relative(files.path()));
  }
  return found;
}

/// A background task that stores D[10] on every pass, so that the interpreter saves the global data all the while.
void add_storing_task(const TempCell& files) {
  files.write("prog/STORE.prog", "WHILE 1\nD[10] = D[10] + 1\nEND\n");
  files.write("config/main.yml", files.read("config/main.yml") + "se_back_file: STORE\nse_back_run: 1\n");
}

TEST(UnfinishedFiles, TwoChunkDownloadsOfTheGlobalDataAreEachInForceWhileABackgroundTaskStoresIntoItAndBackupsAreMade) {
  RunningCell cell(add_storing_task);
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  ASSERT_TRUE(eventually([&] { return global_real(cell.client(), 10) > 100; }, 10)) << cell.process().log();
  const std::size_t logged = cell.process().log().size();
  for (int download = 1; download <= 50; ++download) {
    SCOPED_TRACE(download);
    const double value = download + 0.5;
    EXPECT_EQ(send_chunk(cell.client(), rpc_sys_folder_enum::Prog, "GD.data", true, false,
                         "D[1]=" + std::to_string(value) + "\r\n"),
              1);
    // A backup while the download is unfinished, of a folder that the interpreter saves into meanwhile.
    EXPECT_TRUE(rpc_sys_backup_all_files(cell.client()));
    EXPECT_THAT(unfinished_in(cell.files(), "backup/prog"), IsEmpty());
    EXPECT_EQ(send_chunk(cell.client(), rpc_sys_folder_enum::Prog, "GD.data", false, true, "D[2]=2.25\r\n@"), 1);
    EXPECT_EQ(global_real(cell.client(), 1), value);
    EXPECT_EQ(global_real(cell.client(), 2), 2.25);
  }
  ASSERT_TRUE(cell.await_logged());
  const std::string said = cell.process().log().substr(logged);
  for (const char* failure : {"201004", "201143", "201144", "201145", "201148", "File exists"}) {
    EXPECT_THAT(said, Not(HasSubstr(failure))) << said;
  }
  // The interpreter may be saving at this moment; no download is under way.
  EXPECT_THAT(unfinished_in(cell.files(), "prog"), Each(Not(HasSubstr("client"))));
}

TEST(UnfinishedFiles, TwoClientsDownloadingOneNameEachPutTheirOwnWholeFile) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  const std::unique_ptr<Client> other(rpc_client_start("127.0.0.1", kRpcPort));
  ASSERT_NE(other, nullptr);
  constexpr auto kProg = rpc_sys_folder_enum::Prog;
  EXPECT_EQ(send_chunk(cell.client(), kProg, "notes.txt", true, false, "first "), 1);
  EXPECT_EQ(send_chunk(other.get(), kProg, "notes.txt", true, false, "second "), 1);
  EXPECT_EQ(send_chunk(cell.client(), kProg, "notes.txt", false, true, "whole"), 1);
  EXPECT_EQ(cell.files().read("prog/notes.txt"), "first whole");
  EXPECT_EQ(send_chunk(other.get(), kProg, "notes.txt", false, true, "whole"), 1) << cell.process().log();
  EXPECT_EQ(cell.files().read("prog/notes.txt"), "second whole");
  EXPECT_THAT(unfinished_in(cell.files(), "prog"), IsEmpty());
}

TEST(UnfinishedFiles, ABackupCopiesNoDownloadUnderWayNorARestoreWhatABackupHoldsSoNamed) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  constexpr auto kProg = rpc_sys_folder_enum::Prog;
  ASSERT_EQ(send_chunk(cell.client(), kProg, "notes.txt", true, false, "begun "), 1);
  ASSERT_THAT(unfinished_in(cell.files(), "prog"), Not(IsEmpty()));
  ASSERT_TRUE(rpc_sys_backup_all_files(cell.client())) << cell.process().log();
  EXPECT_THAT(unfinished_in(cell.files(), "backup/prog"), IsEmpty());
  // The download outlives the backup.
  EXPECT_EQ(send_chunk(cell.client(), kProg, "notes.txt", false, true, "ended"), 1);
  EXPECT_EQ(cell.files().read("prog/notes.txt"), "begun ended");

  cell.files().write("backup/prog/left.txt.client7.tmp", "half");
  cell.files().write("backup/config/main.yml.tmp", "half");
  ASSERT_TRUE(rpc_sys_restore_all_files(cell.client())) << cell.process().log();
  EXPECT_THAT(unfinished_in(cell.files(), "prog"), IsEmpty());
  EXPECT_THAT(unfinished_in(cell.files(), "config"), IsEmpty());
  EXPECT_EQ(cell.files().read("prog/notes.txt"), "");
}

TEST(UnfinishedFiles, AClientThatLeavesMidDownloadLeavesNothing) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  {
    const std::unique_ptr<Client> leaving(rpc_client_start("127.0.0.1", kRpcPort));
    ASSERT_NE(leaving, nullptr);
    ASSERT_EQ(send_chunk(leaving.get(), rpc_sys_folder_enum::Temp, "export.txt", true, false, "half"), 1);
    ASSERT_THAT(unfinished_in(cell.files(), "temp"), Not(IsEmpty()));
  }
  EXPECT_TRUE(eventually([&] { return unfinished_in(cell.files(), "temp").empty(); }, 10))
      << testing::PrintToString(unfinished_in(cell.files(), "temp"));
  EXPECT_FALSE(cell.files().exists("temp/export.txt"));
}

TEST(UnfinishedFiles, WhatDownloadsCutByAKillLeftInAnyFolderGoesAtTheNextStartAndNothingThatALinkReaches) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  const TempCell& files = cell.files();
  const OutsideFolder outside(files);
  files.write("root/mnt/udisk/stick.yml.tmp", "on the disk");
  fs::create_directories(files.path("prog/sub"));
  // Links that a walk through the folders would meet: out of the cell, to a folder of the cell that the start does not
  // clean, and round to a folder above.
  fs::create_symlink(outside.path(), files.path("prog/sub/out"));
  fs::create_symlink("../../root/mnt/udisk", files.path("prog/sub/usb"));
  fs::create_directories(files.path("config/deep"));
  fs::create_symlink("..", files.path("config/deep/round"));
  fs::copy_file(outside.path("x"), outside.path("left.client1.tmp"));
  const TreePicture untouched = outside.picture();
  // Deeper than a client can make folders, as a shell can.
  std::string deep = "plc";
  for (int level = 0; level < 300; ++level) deep += "/d";
  files.write(deep + "/cut.lst.tmp", "half");

  constexpr auto kProg = rpc_sys_folder_enum::Prog;
  constexpr auto kConfig = rpc_sys_folder_enum::Config;
  for (const auto& [folder, name] :
       {std::pair{kProg, "sub/x.txt"}, {kProg, "new/dir/y.txt"}, {kConfig, "deep/z.yml"}, {kProg, "top.txt"}}) {
    EXPECT_EQ(send_chunk(cell.client(), folder, name, true, false, "first chunk"), 1) << name;
  }
  ASSERT_THAT(unfinished_below(files, "prog"), testing::SizeIs(3));
  ASSERT_THAT(unfinished_below(files, "config"), testing::SizeIs(1));
  cell.process().stop(SIGKILL);
  cell.process().start();
  cell.reconnect();
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();

  for (const char* folder : {"prog", "config", "plc"}) EXPECT_THAT(unfinished_below(files, folder), IsEmpty());
  for (const char* kept :
       {"prog/sub", "prog/new/dir", "config/deep", "prog/sub/out", "prog/sub/usb", "config/deep/round"})
    EXPECT_TRUE(fs::exists(fs::symlink_status(files.path(kept)))) << kept;
  EXPECT_EQ(outside.picture(), untouched);
  EXPECT_EQ(files.read("root/mnt/udisk/stick.yml.tmp"), "on the disk");
  EXPECT_FALSE(files.exists("prog/sub/x.txt") || files.exists("prog/top.txt") || files.exists("config/deep/z.yml"));
}

TEST(UnfinishedFiles, ANameThatCanBeNoFileMakesNothingAlsoForTheNextStart) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  for (const char* folder : {"prog/sub", "config/dirname.yml", "bin/dirtool"})
    fs::create_directory(cell.files().path(folder));
  const std::pair<rpc_sys_folder_enum, const char*> kNoFiles[] = {
      {rpc_sys_folder_enum::Prog, "sub"},           {rpc_sys_folder_enum::Prog, "sub/"},
      {rpc_sys_folder_enum::Config, "dirname.yml"}, {rpc_sys_folder_enum::Bin, "dirtool"},
      {rpc_sys_folder_enum::Prog, "nosuch/"},       {rpc_sys_folder_enum::Bin, "nosuch/"},
  };
  for (const auto& [folder, name] : kNoFiles) {
    SCOPED_TRACE(name);
    EXPECT_EQ(send_chunk(cell.client(), folder, name, true, true, "x"), 0);
    EXPECT_EQ(send_chunk(cell.client(), folder, name, true, false, "x"), 0);
  }
  const auto nothing_made = [&] {
    for (const char* folder : {"prog", "config", "bin"}) EXPECT_THAT(unfinished_in(cell.files(), folder), IsEmpty());
    EXPECT_FALSE(cell.files().exists("prog/nosuch") || cell.files().exists("bin/nosuch"));
    for (const char* folder : {"prog/sub", "config/dirname.yml", "bin/dirtool"}) {
      EXPECT_TRUE(fs::is_empty(cell.files().path(folder))) << folder;
    }
  };
  nothing_made();
  cell.restart();
  nothing_made();
}

}  // namespace
}  // namespace tesmar::test
