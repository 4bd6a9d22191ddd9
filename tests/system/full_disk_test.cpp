// A cell whose disk is full, under the real program: every call that saves answers failure, says so in the log, and
// loses nothing. The folders that the controller keeps lie on small file systems of their own, which the test fills;
// they are mounted in a mount namespace of the test's own, so that nobody else sees them, and unmounted at the end.
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>

#include "pendant/rpc/system.h"
#include "tests/system/running_cell.h"
#include "tests/system/saving_calls.h"

namespace tesmar::test {
namespace {

namespace fs = std::filesystem;

/// The folders that hold what the controller saves; temp/ keeps its room, so that the log can say what failed.
constexpr const char* kSavedFolders[] = {"config", "prog", "plc", "local"};
constexpr const char* kFiller = ".filler";

/// Each folder on a small file system of its own, with what it held.
void mount_small_disks(const TempCell& cell) {
  for (const char* folder : kSavedFolders) {
    const fs::path path = cell.path(folder), aside = cell.path(std::string(folder) + ".aside");
    fs::create_directories(path);
    fs::rename(path, aside);
    fs::create_directory(path);
    if (mount("tesmar-test", path.c_str(), "tmpfs", 0, "size=4m") != 0) throw std::runtime_error("mount failed");
    fs::copy(aside, path, fs::copy_options::recursive);
    fs::remove_all(aside);
  }
}

void unmount_small_disks(const TempCell& cell) {
  for (const char* folder : kSavedFolders) umount2(cell.path(folder).c_str(), MNT_DETACH);
}

/// Writes until nothing more fits, and returns how much that was.
std::uintmax_t fill(const fs::path& folder) {
  std::ofstream filler(folder / kFiller, std::ios::binary);
  const std::string block(4096, 'f');
  while (filler.write(block.data(), block.size())) filler.flush();
  filler.close();
  return fs::file_size(folder / kFiller);
}

/// Every file of the saved folders but the fillers, by its path in the cell.
std::map<std::string, std::string> snapshot(const TempCell& cell) {
  std::map<std::string, std::string> files;
  for (const char* folder : kSavedFolders) {
    for (const auto& entry : fs::recursive_directory_iterator(cell.path(folder))) {
      if (!entry.is_regular_file() || entry.path().filename() == kFiller) continue;
      files[fs::relative(entry.path(), cell.path()).string()] =
          cell.read(fs::relative(entry.path(), cell.path()).string());
    }
  }
  return files;
}

TEST(FullDisk, EveryCallThatSavesAnswersFailureSaysWhyAndLosesNothing) {
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    GTEST_SKIP() << "file systems of its own need the right to mount";
  }
  RunningCell cell(mount_small_disks);
  const struct Unmount {
    const TempCell& files;
    ~Unmount() { unmount_small_disks(files); }
  } unmount{cell.files()};
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  Client* client = cell.client();
  ASSERT_TRUE(rpc_sys_set_user_prio(client, rpc_sys_user_enum::Manufacturer));

  for (const SavingCall& each : saving_calls()) {
    EXPECT_TRUE(each.call(client, 1)) << each.id << " " << each.what << " on a disk with room\n"
                                      << cell.process().log();
  }
  // The calls above may leave saves to the periodic writers; those are done before the disk fills.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  for (const char* folder : kSavedFolders) ASSERT_GT(fill(cell.files().path(folder)), 0U);
  const std::map<std::string, std::string> before = snapshot(cell.files());

  for (const SavingCall& each : saving_calls()) {
    const std::size_t logged = cell.process().log().size();
    const bool answer = each.call(client, 2);
    EXPECT_FALSE(answer) << each.id << " " << each.what << " answered done on a full disk";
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
        << each.id << " " << each.what << " failed without a word";
    said = said.substr(failure == std::string::npos ? 0 : said.rfind('\n', failure) + 1);
    said = said.substr(0, said.find('\n'));
    std::cout << each.id << " (" << each.what << "): " << (answer ? "1" : "0") << ", " << said << "\n";
  }
  EXPECT_EQ(snapshot(cell.files()), before) << "a file changed on the full disk";
  for (const auto& [name, text] : snapshot(cell.files())) EXPECT_FALSE(name.ends_with(".tmp")) << name;

  // What was refused stays in force, and reaches the disk once there is room again.
  for (const char* folder : kSavedFolders) fs::remove(cell.files().path(folder) + "/" + kFiller);
  EXPECT_TRUE(eventually([&] { return cell.files().read("prog/GI.data").find("I[5]=2\r\n") != std::string::npos; }, 20))
      << cell.files().read("prog/GI.data");
  EXPECT_EQ(cell.process().stop(), 0);
}

}  // namespace
}  // namespace tesmar::test
