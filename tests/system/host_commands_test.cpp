// What a client may ask of the host through id 0, under the real program, with a folder outside the cell whose files
// must come out as they went in: a reboot runs again the program that was started, never one that a client wrote in
// its place, and chmod gives no set-ID bit, changes no file with a second name and never opens the passwords.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "pendant/rpc/files.h"
#include "pendant/rpc/system.h"
#include "tests/support/outside_folder.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using testing::HasSubstr;

constexpr int kFailed = -1;

struct stat status_of(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status;
}

unsigned mode_of(const std::string& path) { return status_of(path).st_mode & 07777; }

/// The processes whose parent is the given one, running or waiting to be reaped: their numbers and names.
std::string children_of(pid_t pid) {
  std::string children;
  for (const auto& process : fs::directory_iterator("/proc")) {
    std::ifstream stat_file(process.path() / "stat");
    std::string line;
    if (!std::getline(stat_file, line)) continue;
    // "pid (name) state ppid ...", where the name may hold spaces and parentheses.
    const std::size_t name_end = line.rfind(')');
    if (name_end == std::string::npos) continue;
    std::istringstream rest(line.substr(name_end + 1));
    char state = 0;
    pid_t parent = 0;
    if (rest >> state >> parent && parent == pid) children += line.substr(0, name_end + 1) + "\n";
  }
  return children;
}

int run(Client* client, const std::string& command) {
  int status = 0;
  EXPECT_TRUE(rpc_sys_system_call(client, command, status)) << command;
  return status;
}

TEST(HostReboot, RunsTheProgramThatWasStartedAndOnlyNotesTheOneThatAClientWroteInItsPlace) {
  RunningCell cell;
  const OutsideFolder outside(cell.files());
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  const std::string program = cell.files().path("bin/tesmar");
  const struct stat started = status_of(program);
  const fs::path ran = outside.path("ran");
  const TreePicture before = outside.picture();
  const auto reboot = [&] {
    EXPECT_EQ(run(cell.client(), "reboot"), 255);
    rpc_sys_date_time time;
    ASSERT_TRUE(eventually([&] { return !rpc_sys_get_time(cell.client(), time); })) << "the old one still answers";
    cell.reconnect();
    ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  };
  const pid_t pid = cell.process().pid();
  const auto runs_as_started = [&] {
    // The same process runs the same image again.
    ASSERT_TRUE(cell.process().running());
    EXPECT_EQ(cell.process().pid(), pid);
    const struct stat running = status_of("/proc/" + std::to_string(pid) + "/exe");
    EXPECT_EQ(running.st_dev, started.st_dev);
    EXPECT_EQ(running.st_ino, started.st_ino);
    // And nothing beside it.
    EXPECT_EQ(children_of(pid), "");
  };

  // With the program in bin/ as it was started, a reboot notes no update.
  reboot();
  runs_as_started();
  EXPECT_EQ(cell.files().read("temp/host.log"), "sync\nreboot\n");

  // As a client may: a script in the program's place, which would leave its mark outside were it ever run.
  ASSERT_TRUE(rpc_sys_download_file(cell.client(), rpc_sys_folder_enum::Bin, "tesmar",
                                    "#!/bin/sh\nid > " + ran.string() + "\n"));
  ASSERT_NE(status_of(program).st_ino, started.st_ino);
  reboot();
  runs_as_started();
  EXPECT_FALSE(fs::exists(ran));
  EXPECT_EQ(outside.picture(), before);
  EXPECT_EQ(cell.files().read("temp/host.log"), "sync\nreboot\nsync\nupdate ../bin/tesmar\nreboot\n");
  EXPECT_EQ(cell.process().stop(), 0);
}

/// What stands in the simulated root/ for a command to name.
enum class Plant { Link, HardLink, File };

struct ModeCase {
  std::string command;
  std::string name;  ///< In root/.
  Plant plant;
  std::string target;  ///< A link's, relative to root/; a hard link's, a file of the outside folder.
  int status;
  std::string refusal;  ///< What the log says of it, after the path; empty: nothing.
  std::string changed;  ///< The file, in the cell, whose mode is then checked.
  unsigned mode;
};

TEST(HostChmod, GivesNoSetIdBitChangesNoFileOfTwoNamesAndKeepsThePasswordsTheirOwners) {
  RunningCell cell;
  const OutsideFolder outside(cell.files());
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  const std::string tail = "; what is in force stays as it was";
  const std::vector<ModeCase> cases = {
      {"chmod 6777 /tesmar_lnk", "tesmar_lnk", Plant::Link, "../bin/tesmar", kFailed,
       "no file is given a set-user-ID or set-group-ID bit", "bin/tesmar", 0755},
      {"chmod 2755 /tesmar_lnk", "tesmar_lnk", Plant::Link, "../bin/tesmar", kFailed,
       "no file is given a set-user-ID or set-group-ID bit", "bin/tesmar", 0755},
      {"chmod 666 /main_lnk", "main_lnk", Plant::Link, "../config/main.yml", kFailed,
       "it holds the passwords, which stay its owner's alone", "config/main.yml", 0600},
      {"chmod 640 /main_lnk", "main_lnk", Plant::Link, "../config/main.yml", kFailed,
       "it holds the passwords, which stay its owner's alone", "config/main.yml", 0600},
      {"chmod 644 /bad_lnk", "bad_lnk", Plant::Link, "../config/main.yml.bad", kFailed,
       "it holds the passwords, which stay its owner's alone", "config/main.yml.bad", 0600},
      {"chmod 400 /main_lnk", "main_lnk", Plant::Link, "../config/main.yml", 0, "", "config/main.yml", 0400},
      {"chmod 600 /main_lnk", "main_lnk", Plant::Link, "../config/main.yml", 0, "", "config/main.yml", 0600},
      {"chmod 777 /hardlnk", "hardlnk", Plant::HardLink, "x", kFailed,
       "it has 2 names (hard links), and the others may lie outside the cell", "", 0},
      {"chmod 777 /tool", "tool", Plant::File, "", 0, "", "root/tool", 0777},
      {"chmod 755 /tesmar_lnk", "tesmar_lnk", Plant::Link, "../bin/tesmar", 0, "", "bin/tesmar", 0755},
  };
  // A copy set aside holds the passwords as well.
  fs::copy_file(cell.files().path("config/main.yml"), cell.files().path("config/main.yml.bad"));
  for (const ModeCase& each : cases) {
    SCOPED_TRACE(each.command);
    const fs::path where = cell.files().path("root/" + each.name);
    fs::remove(where);
    switch (each.plant) {
      case Plant::Link: fs::create_symlink(each.target, where); break;
      case Plant::HardLink: fs::create_hard_link(outside.path(each.target), where); break;
      case Plant::File: std::ofstream(where) << "tool\n"; break;
    }
    const TreePicture before = outside.picture();
    const std::size_t logged = cell.process().log().size();
    EXPECT_EQ(run(cell.client(), each.command), each.status);
    ASSERT_TRUE(cell.await_logged());
    EXPECT_EQ(outside.picture(), before);
    if (!each.changed.empty()) {
      EXPECT_EQ(mode_of(cell.files().path(each.changed)), each.mode);
    }
    const std::string said = cell.process().log().substr(logged);
    if (each.refusal.empty()) {
      EXPECT_THAT(said, Not(HasSubstr("201145"))) << said;
    } else {
      EXPECT_THAT(said, HasSubstr("201145 File /" + each.name + " is not changed: " + each.refusal + tail)) << said;
    }
    fs::remove(where);
  }
}

}  // namespace
}  // namespace tesmar::test
