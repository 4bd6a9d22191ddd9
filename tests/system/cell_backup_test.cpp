// The backup of the cell's folders (43) under the real program, with what a cell copied by hand or a hostile user of
// the workstation may hold: links that lead back into the cell, a tree deeper than any path, a FIFO, a name as long as
// the file system allows. A link inside is copied as a link and each file once; what cannot be copied is named at once,
// with the reason, and the failed backup leaves nothing of itself and the earlier one as it was. No call hangs, and
// nothing outside the cell changes. Killed at any moment, a backup leaves the earlier one or the new one, whole, once
// the controller has started again.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <thread>

#include "controller/platform/file_descriptor.h"
#include "pendant/rpc/files.h"
#include "tests/support/outside_folder.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Only that the call has not hung: these backups usually hold the server for 5 to 60 ms.
constexpr auto kPromptly = 10s;
constexpr int kNestedFolders = 2100;

/// Backs up, and tells how long the RPC server was held.
bool timed_backup(Client* client, Clock::duration& held) {
  const auto start = Clock::now();
  const bool made = rpc_sys_backup_all_files(client);
  held = Clock::now() - start;
  return made;
}

/// The regular files of a tree, links not followed.
int files_in(const fs::path& top) {
  return static_cast<int>(std::ranges::count_if(fs::recursive_directory_iterator(top), [](const auto& entry) {
    return entry.is_regular_file() && !entry.is_symlink();
  }));
}

/// Folder "d" in folder "d" so often: deeper than any path can name, so made and removed by descriptors.
void nest(const fs::path& top) {
  FileDescriptor folder(open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  for (int depth = 0; depth < kNestedFolders && folder; ++depth) {
    mkdirat(folder.get(), "d", 0755);
    folder = FileDescriptor(openat(folder.get(), "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  }
  ASSERT_TRUE(folder);
}

/// One level at a time from the top: what lies below "d/d" moves up into the place of "d".
void unnest(const fs::path& top) {
  const FileDescriptor folder(open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  while (renameat(folder.get(), "d/d", folder.get(), "e") == 0) {
    ASSERT_EQ(unlinkat(folder.get(), "d", AT_REMOVEDIR), 0);
    ASSERT_EQ(renameat(folder.get(), "e", folder.get(), "d"), 0);
  }
  unlinkat(folder.get(), "d", AT_REMOVEDIR);
}

TEST(CellBackup, ALinkInsideIsCopiedAsALinkAndEveryFileOnce) {
  RunningCell cell;
  const OutsideFolder outside(cell.files());
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  const auto unlinked = outside.picture();
  const std::string longest = std::string(255 - 5, 'L') + ".prog";
  cell.files().write("prog/" + longest, "MOVDONE\r\n");
  // As deep as a name of the file calls can make folders.
  std::string deepest = "prog/";
  for (int depth = 0; depth < 40; ++depth) deepest += "d/";
  deepest += "DEEP.prog";
  cell.files().write(deepest, "MOVDONE\r\n");
  fs::create_symlink("..", cell.files().path("prog/up"));
  fs::create_symlink(".", cell.files().path("prog/loop"));
  fs::create_symlink("../plc", cell.files().path("config/plc"));
  fs::create_hard_link(outside.path("x"), cell.files().path("prog/second_name"));
  const auto picture = outside.picture();

  Clock::duration held{};
  ASSERT_TRUE(timed_backup(cell.client(), held)) << cell.process().log();
  EXPECT_LT(held, kPromptly);
  EXPECT_EQ(fs::read_symlink(cell.files().path("backup/prog/up")), "..");
  EXPECT_EQ(fs::read_symlink(cell.files().path("backup/prog/loop")), ".");
  EXPECT_EQ(fs::read_symlink(cell.files().path("backup/config/plc")), "../plc");
  EXPECT_EQ(cell.files().read("backup/prog/" + longest), "MOVDONE\r\n");
  EXPECT_EQ(cell.files().read("backup/" + deepest), "MOVDONE\r\n");
  EXPECT_EQ(cell.files().read("backup/prog/second_name"), "outside x\n");
  int live = 0;
  for (const char* folder : {"config", "prog", "plc"}) live += files_in(cell.files().path(folder));
  EXPECT_EQ(files_in(cell.files().path("backup")), live);
  EXPECT_FALSE(fs::exists(fs::symlink_status(cell.files().path("backup.tmp"))));
  EXPECT_EQ(outside.picture(), picture);

  // And back, links as links. The second name goes with the rest of the folder, and is a file of its own again.
  ASSERT_TRUE(rpc_sys_restore_all_files(cell.client())) << cell.process().log();
  EXPECT_EQ(fs::read_symlink(cell.files().path("prog/up")), "..");
  EXPECT_EQ(cell.files().read("prog/" + longest), "MOVDONE\r\n");
  EXPECT_EQ(cell.files().read(deepest), "MOVDONE\r\n");
  EXPECT_EQ(cell.files().read("prog/second_name"), "outside x\n");
  EXPECT_EQ(outside.picture(), unlinked);
  EXPECT_EQ(cell.process().stop(), 0);
}

struct Unfit {
  const char* what;
  std::function<void(const TempCell&, const OutsideFolder&)> plant;
  std::vector<std::string> named;  ///< In the line that says why there is no backup.
  std::function<void(const TempCell&)> clean = [](const TempCell&) {};
};

std::vector<Unfit> unfit() {
  return {
      {"a FIFO in config/",
       [](const TempCell& cell, const OutsideFolder&) { ASSERT_EQ(mkfifo(cell.path("config/fifo").c_str(), 0644), 0); },
       {"../config/fifo: it is a FIFO"},
       [](const TempCell& cell) { cell.remove("config/fifo"); }},
      {"folders nested 2100 deep",
       [](const TempCell& cell, const OutsideFolder&) { nest(cell.path("prog")); },
       {"../prog/d/d/", "more than 64 folders deep"},
       [](const TempCell& cell) { unnest(cell.path("prog")); }},
      {"a link out of the cell",
       [](const TempCell& cell, const OutsideFolder& outside) {
         fs::create_symlink(outside.path(), cell.path("plc/out"));
       },
       {"../plc/out: it is a link to /", "which leads out of the cell"},
       [](const TempCell& cell) { cell.remove("plc/out"); }},
      {"a link to a folder of the cell that is not backed up",
       [](const TempCell& cell, const OutsideFolder&) { fs::create_symlink("../temp", cell.path("prog/logs")); },
       {"../prog/logs: in the backup it is a link to ../temp, which does not exist"},
       [](const TempCell& cell) { cell.remove("prog/logs"); }},
      {"a link to nothing",
       [](const TempCell& cell, const OutsideFolder&) { fs::create_symlink("gone", cell.path("prog/gone.prog")); },
       {"../prog/gone.prog: it is a link to gone, which does not exist"},
       [](const TempCell& cell) { cell.remove("prog/gone.prog"); }},
      {"links round in a loop",
       [](const TempCell& cell, const OutsideFolder&) {
         fs::create_symlink("b", cell.path("config/a"));
         fs::create_symlink("a", cell.path("config/b"));
       },
       {"../config/", "which leads round in a loop"},
       [](const TempCell& cell) {
         cell.remove("config/a");
         cell.remove("config/b");
       }},
  };
}

TEST(CellBackup, WhatCannotBeCopiedIsNamedAtOnceAndTheFailedBackupLeavesNothing) {
  RunningCell cell;
  const OutsideFolder outside(cell.files());
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  ASSERT_TRUE(rpc_sys_backup_all_files(cell.client()));
  const std::string earlier = cell.files().read("backup/config/main.yml");
  const int earlier_files = files_in(cell.files().path("backup"));

  for (const Unfit& each : unfit()) {
    SCOPED_TRACE(each.what);
    each.plant(cell.files(), outside);
    const auto picture = outside.picture();
    Clock::duration held{};
    EXPECT_FALSE(timed_backup(cell.client(), held));
    EXPECT_LT(held, kPromptly);
    std::vector<std::string> parts{" 201148 No backup is made, because of "};
    parts.insert(parts.end(), each.named.begin(), each.named.end());
    const auto said = [&] { return has_line(cell.process().log(), parts); };
    EXPECT_TRUE(eventually(said, 10)) << cell.process().log();
    EXPECT_FALSE(fs::exists(fs::symlink_status(cell.files().path("backup.tmp"))));
    EXPECT_EQ(cell.files().read("backup/config/main.yml"), earlier);
    EXPECT_EQ(files_in(cell.files().path("backup")), earlier_files);
    EXPECT_EQ(outside.picture(), picture);
    each.clean(cell.files());
  }
  EXPECT_EQ(cell.process().stop(), 0);
}

/// As many programs as a cell in use may hold: removing the earlier backup then takes a good part of the whole.
constexpr int kManyPrograms = 3000;

TEST(CellBackup, AKillAtAnyMomentLeavesTheEarlierBackupOrTheNewOneWholeAfterTheStart) {
  const auto write_programs = [](const TempCell& files, const std::string& content) {
    for (int each = 0; each < kManyPrograms; ++each) files.write("prog/P" + std::to_string(each) + ".txt", content);
  };
  RunningCell cell([&](const TempCell& files) { write_programs(files, "first\n"); });
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  const auto pictures = [&](const std::string& above) {
    std::vector<TreePicture> folders;
    // A folder that is gone shows as nothing.
    for (const char* folder : {"config", "prog", "plc"}) {
      const std::string path = cell.files().path(above + folder);
      folders.push_back(fs::exists(path) ? picture_of(path) : TreePicture{});
    }
    return folders;
  };
  // Measured as each kill finds it: over an earlier backup, with programs written since.
  ASSERT_TRUE(rpc_sys_backup_all_files(cell.client())) << cell.process().log();
  write_programs(cell.files(), "second\n");
  Clock::duration whole{};
  ASSERT_TRUE(timed_backup(cell.client(), whole)) << cell.process().log();
  ASSERT_EQ(pictures("backup/"), pictures(""));

  // At every twentieth of its time; and as soon as the earlier backup begins to change, and a moment later, while it
  // is removed.
  const std::vector<KillMoment> moments = kill_moments(whole, 20, cell.files().path("backup/prog"), whole / 40);
  std::array<int, 2> outcomes{};  // Earlier, new.
  for (std::size_t round = 0; round < moments.size(); ++round) {
    SCOPED_TRACE("killed at " + moments[round].what + " of the backup");
    const auto earlier = pictures("backup/");
    write_programs(cell.files(), "round " + std::to_string(round) + "\n");
    const auto live = pictures("");
    {
      const std::jthread backup([&] { static_cast<void>(rpc_sys_backup_all_files(cell.client())); });
      moments[round].wait();
      cell.process().stop(SIGKILL);
    }
    cell.process().start();
    // It answers once its start has completed or undone what the kill cut short.
    cell.reconnect();
    const auto now = pictures("backup/");
    EXPECT_TRUE(now == earlier || now == live) << files_in(cell.files().path("backup")) << " files in backup/";
    ++outcomes[now == live];
    EXPECT_FALSE(fs::exists(fs::symlink_status(cell.files().path("backup.tmp"))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(cell.files().path("backup.new"))));
  }
  std::cout << "a backup of " << std::chrono::duration<double>(whole).count() << " s killed " << moments.size()
            << " times: " << outcomes[0] << " times the earlier one stood after the start, " << outcomes[1]
            << " times the new one\n";
  EXPECT_EQ(cell.process().stop(), 0);
}

}  // namespace
}  // namespace tesmar::test
