// The restore of the cell's folders (44) under the real program: from a backup whose folders are the live ones, or
// whose links would lead out of the cell once restored, it is refused and named, and nothing live changes; killed at
// any moment, it leaves each live folder the old one or the restored one, whole, once the controller has started
// again.
#include <gmock/gmock.h>
#include <csignal>

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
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

}  // namespace
}  // namespace tesmar::test
