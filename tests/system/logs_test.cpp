// The logs that the controller writes, each replaced under the real program by what a careless copy of a cell or
// another user of the workstation may leave at its name: a FIFO with no reader, a second name of a file outside the
// cell, a link out of the cell, a link to a kept file. Nothing is written through it and nothing waits for it: it is
// named, put aside as "<log>.bad", and a fresh log takes its place, while no call of any client is held and the
// controller ends at once when it is told to.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

#include "pendant/rpc/system.h"
#include "rpc/frame.h"
#include "tests/support/outside_folder.h"
#include "tests/support/raw_rpc.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using Clock = std::chrono::steady_clock;

/// Far longer than any of these calls takes on a busy machine, and far shorter than a wait for a FIFO's reader.
constexpr auto kPromptly = 1s;
/// The bound on an ordinary end after SIGTERM.
constexpr auto kEndsAtOnce = 2s;
constexpr std::int32_t kGetTime = 7;

/// Every log that the controller writes into the cell.
constexpr const char* kLogs[] = {"temp/host.log", "temp/production.log", "temp/production_1.log", "temp/ecat.log"};

enum class Planted { Fifo, HardLinkOut, LinkOut, LinkToKeptFile };

void plant(const TempCell& cell, const OutsideFolder& outside, const std::string& name, Planted planted) {
  const fs::path at = cell.path(name);
  fs::remove(at);
  switch (planted) {
    case Planted::Fifo: ASSERT_EQ(mkfifo(at.c_str(), 0644), 0) << at; break;
    case Planted::HardLinkOut: fs::create_hard_link(outside.path("x"), at); break;
    case Planted::LinkOut: fs::create_symlink(outside.path("x"), at); break;
    case Planted::LinkToKeptFile: fs::create_symlink("../config/main.yml", at); break;
  }
}

Clock::duration timed(const std::function<void()>& act) {
  const auto start = Clock::now();
  act();
  return Clock::now() - start;
}

bool is_plain_file(const fs::path& path) {
  return fs::is_regular_file(fs::symlink_status(path)) && fs::hard_link_count(path) == 1;
}

/// A log, and a call that has the controller write the marker into it.
struct Log {
  const char* name;
  std::function<bool(Client*, const std::string& marker)> write;
};

const Log kJournal{"temp/host.log", [](Client* client, const std::string& marker) {
                     int status = -1;
                     return rpc_sys_system_call(client, "echo " + marker, status) && status == 0;
                   }};
const Log kProductionLog{"temp/production.log", [](Client* client, const std::string& marker) {
                           return rpc_sys_add_log(
                               client,
                               {.level = rpc_sys_log_level_enum::Info, .code = 0, .text = std::string_view(marker)});
                         }};

struct Case {
  Planted planted;
  const char* what;
  const char* message;  ///< The record that names the log, with its number.
  const char* reason;
};

constexpr Case kCases[] = {
    {Planted::Fifo, "a FIFO", " 201137 ", "(it is a FIFO)"},
    {Planted::HardLinkOut, "a hard link to a file outside", " 201137 ", "(it is one of the 2 names of one file"},
    {Planted::LinkOut, "a link out of the cell", " 201146 ", "leads out of its folder"},
    {Planted::LinkToKeptFile, "a link to config/main.yml", " 201137 ", "(it is a link to ../config/main.yml)"},
};

TEST(Logs, WhatIsNoPlainFileOfTheCellIsNamedAndPutAsideAndNothingIsWrittenThroughIt) {
  RunningCell cell;
  const OutsideFolder outside(cell.files());
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  const std::string kept = cell.files().read("config/main.yml");
  int marker = 0;
  for (const Log& log : {kJournal, kProductionLog}) {
    const std::string set_aside = std::string(log.name) + ".bad";
    for (const auto& [planted, what, message, reason] : kCases) {
      SCOPED_TRACE(std::string(log.name) + " as " + what);
      fs::remove(cell.files().path(set_aside));
      plant(cell.files(), outside, log.name, planted);
      const auto picture = outside.picture();
      const std::string text = "marker" + std::to_string(++marker);

      EXPECT_LT(timed([&] { EXPECT_TRUE(log.write(cell.client(), text)); }), kPromptly);
      const auto said = [&] {
        return has_line(cell.process().log(), {message, "../" + std::string(log.name), reason});
      };
      EXPECT_TRUE(eventually(said, 10)) << cell.process().log();
      EXPECT_TRUE(eventually([&] { return cell.files().read(log.name).find(text) != std::string::npos; }, 10));
      EXPECT_TRUE(is_plain_file(cell.files().path(log.name)));
      EXPECT_TRUE(fs::exists(fs::symlink_status(cell.files().path(set_aside))));
      EXPECT_EQ(outside.picture(), picture);
      EXPECT_EQ(cell.files().read("config/main.yml"), kept);
    }
  }
  EXPECT_EQ(cell.process().stop(), 0);
}

TEST(Logs, AJournalThatIsAFifoHoldsNoCallOfAnyClient) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  const OutsideFolder outside(cell.files());
  plant(cell.files(), outside, kJournal.name, Planted::Fifo);

  auto echo = std::async(std::launch::async, [&] { return timed([&] { kJournal.write(cell.client(), "first"); }); });
  RawConnection second(kRpcPort);
  EXPECT_LT(timed([&] { second.call(kGetTime); }), kPromptly);
  EXPECT_LT(echo.get(), kPromptly);
  EXPECT_THAT(cell.files().read(kJournal.name), HasSubstr("shell echo first\n"));
}

TEST(Logs, WithEveryLogAFifoTheControllerStartsAndEndsAtOnce) {
  const auto fifos = [](const TempCell& files) {
    for (const char* log : kLogs) ASSERT_EQ(mkfifo(files.path(log).c_str(), 0644), 0) << log;
  };
  RunningCell cell(fifos);
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  for (const char* log : kLogs) fs::remove(cell.files().path(log));
  fifos(cell.files());

  int status = -1;
  EXPECT_LT(timed([&] { status = cell.process().stop(); }), kEndsAtOnce);
  EXPECT_EQ(status, 0);
  EXPECT_THAT(cell.files().read("temp/production.log"), HasSubstr("Controller has stopped"));
}

TEST(Logs, ACommandWithLineBreaksIsOneLineOfTheJournal) {
  RunningCell cell;
  int status = -1;
  ASSERT_TRUE(rpc_sys_system_call(cell.client(), "ls\nreboot\r\nupdate ../bin/tesmar", status));
  std::string journal = cell.files().read(kJournal.name);
  EXPECT_THAT(journal, HasSubstr("shell ls reboot  update ../bin/tesmar\n"));
  // A carriage return alone ends a line for many a reader.
  std::ranges::replace(journal, '\r', '\n');
  for (const char* forged : {"reboot", "update ../bin/tesmar"}) {
    EXPECT_THAT("\n" + journal, Not(HasSubstr("\n" + std::string(forged) + "\n"))) << journal;
  }
}

constexpr std::uintmax_t kRotationBound = 2 << 20;

/// Lines that take the production log past its bound, as a busy controller's would.
void fill_past_bound(const TempCell& files) {
  std::ofstream log(files.path(kProductionLog.name), std::ios::app);
  log << std::string(kRotationBound, 'p') << '\n';
}

TEST(Logs, ARotationPastAFolderNamesItAndTheLogStaysWithinItsBound) {
  struct Case {
    const char* what;
    std::vector<std::string> folders;
    const char* message;
    const char* reason;
    bool rotated;
  };
  const Case cases[] = {
      {"a folder at the older name", {"temp/production_1.log"}, " 201137 ", "(it is a directory)", true},
      {"a folder there, and one at its .bad",
       {"temp/production_1.log/kept", "temp/production_1.log.bad/kept"},
       " 201150 ",
       "(../temp/production_1.log: it is a directory, and it cannot be set aside)",
       false},
  };
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  const TempCell& files = cell.files();
  int marker = 0;
  for (const auto& [what, folders, message, reason, rotated] : cases) {
    SCOPED_TRACE(what);
    for (const char* old : {"temp/production_1.log", "temp/production_1.log.bad"}) fs::remove_all(files.path(old));
    for (const std::string& folder : folders) fs::create_directories(files.path(folder));
    fill_past_bound(files);
    const std::string text = "marker" + std::to_string(++marker);
    ASSERT_TRUE(kProductionLog.write(cell.client(), text));

    const auto said = [&] { return has_line(files.read(kProductionLog.name), {message, "production_1.log", reason}); };
    EXPECT_TRUE(eventually(said, 10)) << files.read(kProductionLog.name).substr(0, 4096);
    EXPECT_THAT(files.read(kProductionLog.name), HasSubstr(text));
    EXPECT_LT(fs::file_size(files.path(kProductionLog.name)), kRotationBound);
    EXPECT_EQ(fs::is_regular_file(fs::symlink_status(files.path("temp/production_1.log"))), rotated);
    // What stood in the way is kept, renamed or where it was.
    EXPECT_TRUE(fs::exists(files.path(rotated ? "temp/production_1.log.bad" : folders.front())));
  }
  EXPECT_EQ(cell.process().stop(), 0);
}

/// What the log ring holds, as the pendant reads it.
bool ring_holds(Client* client, std::int32_t code, const std::vector<std::string>& parts) {
  std::uint32_t number = 0;
  for (std::optional<rpc_sys_log_info> record; rpc_sys_get_log(client, number, record) && record;) {
    const std::string text(record->text.view());
    if (record->code == code &&
        std::ranges::all_of(parts, [&](const std::string& part) { return text.find(part) != std::string::npos; })) {
      return true;
    }
  }
  return false;
}

TEST(Logs, ALogInAFolderClosedToTheControllerIsNamedAndGoesOnOnceItIsOpen) {
  const std::optional<UserIds> user = user_without_rights();
  if (!user) GTEST_SKIP() << "this machine has no user but root, whom no mode keeps out";
  RunningCell cell([](const TempCell& files) { fs::permissions(files.path("temp"), fs::perms::none); }, "tesmar", "",
                   user);
  const std::vector<std::string> parts = {"../temp/production.log", "Permission denied"};
  EXPECT_TRUE(eventually([&] { return ring_holds(cell.client(), 201149, parts); }, 10));
  EXPECT_FALSE(fs::exists(cell.files().path(kProductionLog.name)));

  fs::permissions(cell.files().path("temp"), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                 fs::perms::others_read | fs::perms::others_exec);
  EXPECT_TRUE(eventually([&] { return has_line(cell.files().read(kProductionLog.name), {" 201149 ", parts[0]}); }, 10));
  EXPECT_EQ(cell.process().stop(), 0);
}

}  // namespace
}  // namespace tesmar::test
