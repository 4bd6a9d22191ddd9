// A cell whose disk is full, or out of inodes, under the real program: every call that saves answers failure, says so
// in the log, and loses nothing; what it may keep in memory it says it keeps and saves once there is room, and what is
// in force is what the next start reads. The folders that the controller keeps lie on small file systems of their own,
// which the test fills; they are mounted in a mount namespace of the test's own, so that nobody else sees them, and
// unmounted at the end.
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>

#include "pendant/rpc/motion_status.h"
#include "pendant/rpc/system.h"
#include "tests/system/running_cell.h"
#include "tests/system/saving_calls.h"

namespace tesmar::test {
namespace {

namespace fs = std::filesystem;

/// The folders that hold what the controller saves; temp/ keeps its room, so that the log can say what failed.
constexpr const char* kSavedFolders[] = {"config", "prog", "plc", "local"};
constexpr const char* kFiller = ".filler";

/// A disk that takes nothing more: its blocks, or its inodes, used up.
struct Exhaustion {
  const char* name;
  const char* options;  ///< Of each folder's small file system.
  /// Uses up what is left of it, and returns how much that was.
  std::uintmax_t (*fill)(const fs::path& folder);
};

/// Writes until nothing more fits.
std::uintmax_t fill_blocks(const fs::path& folder) {
  std::ofstream filler(folder / kFiller, std::ios::binary);
  const std::string block(4096, 'f');
  while (filler.write(block.data(), block.size())) filler.flush();
  filler.close();
  return fs::file_size(folder / kFiller);
}

/// Makes empty files until no name more can be made.
std::uintmax_t fill_inodes(const fs::path& folder) {
  std::uintmax_t made = 0;
  fs::create_directory(folder / kFiller);
  while (std::ofstream(folder / kFiller / std::to_string(made))) ++made;
  return made;
}

constexpr Exhaustion kExhaustions[] = {
    {"full", "size=4m", fill_blocks},
    {"out_of_inodes", "size=64m,nr_inodes=400", fill_inodes},
};

/// Each folder on a small file system of its own, with what it held.
void mount_small_disks(const TempCell& cell, const Exhaustion& disk) {
  for (const char* folder : kSavedFolders) {
    const fs::path path = cell.path(folder), aside = cell.path(std::string(folder) + ".aside");
    fs::create_directories(path);
    fs::rename(path, aside);
    fs::create_directory(path);
    if (mount("tesmar-test", path.c_str(), "tmpfs", 0, disk.options) != 0) throw std::runtime_error("mount failed");
    fs::copy(aside, path, fs::copy_options::recursive);
    fs::remove_all(aside);
  }
}

void unmount_small_disks(const TempCell& cell) {
  for (const char* folder : kSavedFolders) umount2(cell.path(folder).c_str(), MNT_DETACH);
}

/// Every file of the saved folders but the fillers, by its path in the cell.
std::map<std::string, std::string> snapshot(const TempCell& cell) {
  std::map<std::string, std::string> files;
  for (const char* folder : kSavedFolders) {
    for (const auto& entry : fs::recursive_directory_iterator(cell.path(folder))) {
      const std::string name = fs::relative(entry.path(), cell.path()).string();
      if (!entry.is_regular_file() || name.find(kFiller) != std::string::npos) continue;
      files[name] = cell.read(name);
    }
  }
  return files;
}

/// What each call that reads back has in force, by its place in the table.
std::map<std::size_t, std::string> in_force(Client* client) {
  std::map<std::size_t, std::string> values;
  for (std::size_t i = 0; i < saving_calls().size(); ++i) {
    if (saving_calls()[i].in_force) values[i] = saving_calls()[i].in_force(client);
  }
  return values;
}

/// The override is put in force at once and kept in main.yml by the housekeeping loop.
double override_in_force(Client* client) {
  rpc_mot_motion_info info{};
  return rpc_mot_get_info(client, info) ? info.vel_scale : -1;
}

class FullDisk : public testing::TestWithParam<Exhaustion> {};

TEST_P(FullDisk, EveryCallThatSavesAnswersFailureSaysWhyAndKeepsWhatIsInForceOnDisk) {
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    GTEST_SKIP() << "file systems of its own need the right to mount";
  }
  const Exhaustion& disk = GetParam();
  RunningCell cell([&](const TempCell& files) { mount_small_disks(files, disk); });
  const struct Unmount {
    const TempCell& files;
    ~Unmount() { unmount_small_disks(files); }
  } unmount{cell.files()};
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  ASSERT_TRUE(rpc_sys_set_user_prio(cell.client(), rpc_sys_user_enum::Manufacturer));

  for (const SavingCall& each : saving_calls()) {
    EXPECT_TRUE(each.call(cell.client(), 1)) << each.id << " " << each.what << " on a disk with room\n"
                                             << cell.process().log();
  }
  // The calls above may leave saves to the periodic writers; those are done before the disk fills.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  for (const char* folder : kSavedFolders) ASSERT_GT(disk.fill(cell.files().path(folder)), 0U);
  const std::map<std::string, std::string> before = snapshot(cell.files());

  // 2024: in force at once, kept in memory, and said so.
  std::size_t logged = cell.process().log().size();
  ASSERT_TRUE(rpc_mot_set_vel_scale(cell.client(), 0.37));
  EXPECT_TRUE(eventually(
      [&] { return cell.process().log().find("201143 File ../config/main.yml", logged) != std::string::npos; }, 5))
      << "the override is kept without a word\n"
      << cell.process().log().substr(logged);
  EXPECT_DOUBLE_EQ(override_in_force(cell.client()), 0.37);

  const std::map<std::size_t, std::string> kept = in_force(cell.client());
  for (std::size_t i = 0; const SavingCall& each : saving_calls()) {
    const std::string row = std::to_string(each.id) + " " + each.what;
    logged = cell.process().log().size();
    const bool answer = each.call(cell.client(), 2);
    EXPECT_FALSE(answer) << row << " answered done on a disk " << disk.name;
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
        << row << " failed without a word";
    // A file already kept in memory is not said again.
    const bool said_kept = eventually([&] { return cell.process().log().find("201143", logged) != std::string::npos; },
                                      each.keeping == Keeping::Retried ? 0.2 : 0);
    if (each.keeping == Keeping::SavedFirst) {
      EXPECT_FALSE(said_kept) << row << " said that a change is kept that it may not keep";
      if (each.in_force) {
        EXPECT_EQ(each.in_force(cell.client()), kept.at(i)) << row << " put in force what failed";
      }
    }
    said = said.substr(failure == std::string::npos ? 0 : said.rfind('\n', failure) + 1);
    said = said.substr(0, said.find('\n'));
    std::cout << each.id << " (" << each.what << "): " << (answer ? "1" : "0") << ", " << said
              << (said_kept ? ", kept in memory" : "") << "\n";
    ++i;
  }
  const std::string retried_log = cell.process().log();
  for (const char* file : {"GI.data", "GlobalTUL.data", "DEMO.prog"}) {
    EXPECT_NE(retried_log.find(std::string("201143 File ../prog/") + file), std::string::npos) << file;
  }
  EXPECT_EQ(snapshot(cell.files()), before) << "a file changed on the disk " << disk.name;
  for (const auto& [name, text] : snapshot(cell.files())) EXPECT_FALSE(name.ends_with(".tmp")) << name;

  // What is kept in memory reaches the disk once there is room again, and says so.
  for (const char* folder : kSavedFolders) fs::remove_all(cell.files().path(folder) + "/" + kFiller);
  EXPECT_TRUE(eventually([&] { return cell.files().read("prog/GI.data").find("I[5]=2\r\n") != std::string::npos; }, 20))
      << cell.files().read("prog/GI.data");
  EXPECT_TRUE(eventually(
      [&] { return cell.process().log().find("201144 File ../config/main.yml", logged) != std::string::npos; }, 5))
      << cell.process().log().substr(logged);
  EXPECT_NE(cell.files().read("config/main.yml").find("vel_scale: 0.37"), std::string::npos);

  // What is in force is what the next start reads.
  const std::map<std::size_t, std::string> saved = in_force(cell.client());
  EXPECT_EQ(cell.process().stop(), 0);
  cell.process().start();
  cell.reconnect();
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  EXPECT_DOUBLE_EQ(override_in_force(cell.client()), 0.37);
  const std::map<std::size_t, std::string> restarted = in_force(cell.client());
  for (const auto& [i, value] : saved) {
    const SavingCall& each = saving_calls()[i];
    EXPECT_EQ(restarted.at(i), value) << each.id << " " << each.what << " has another value after a restart";
    if (each.keeping == Keeping::SavedFirst) {
      EXPECT_EQ(value, kept.at(i)) << each.id << " " << each.what;
    }
  }
  EXPECT_EQ(cell.process().stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDisk, testing::ValuesIn(kExhaustions),
                         [](const testing::TestParamInfo<Exhaustion>& disk) { return std::string(disk.param.name); });

}  // namespace
}  // namespace tesmar::test
