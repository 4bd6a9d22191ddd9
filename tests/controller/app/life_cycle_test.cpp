#include <gmock/gmock.h>

#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "controller/app/threads.h"
#include "controller/core/settings.h"
#include "controller/platform/sim/simulator.h"
#include "tests/support/controller_process.h"
#include "tests/support/log_watcher.h"
#include "tests/support/sim_cell.h"

namespace tesmar {
namespace {

using test::ControllerProcess;
using test::SimCell;
using test::TempCell;
using testing::ContainsRegex;
using testing::HasSubstr;

TEST(LifeCycle, StartsWithoutAnyFileAndEndsCleanlyOnASignal) {
  for (const int signal : {SIGTERM, SIGINT}) {
    const TempCell cell;
    for (const char* folder : {"config", "prog", "plc", "temp", "local"}) cell.remove(folder);
    ControllerProcess controller(cell);
    ASSERT_TRUE(controller.await_ready()) << controller.log();
    EXPECT_EQ(controller.stop(signal), 0);
    EXPECT_THAT(controller.log(), ContainsRegex(R"([-0-9]{10} [:0-9]{8} \[info \] 201059 Controller type: TX41 )"));
    EXPECT_THAT(controller.log(), HasSubstr("Controller has stopped"));
  }
}

TEST(LifeCycle, AFailedStartSaysWhyAndFails) {
  const TempCell cell;
  cell.write("local/sim.yml", "listen_address: localhost");
  ControllerProcess controller(cell);
  EXPECT_EQ(controller.wait(), EXIT_FAILURE);
  EXPECT_THAT(controller.log(), ContainsRegex(R"(\[error\] 201001 .*listen_address)"));
}

/// The address space that the process has mapped, in bytes.
rlim_t mapped_bytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmSize:")) return std::stoull(line.substr(7)) * 1024;
  }
  return 0;
}

TEST(Threads, OneThatCannotBeCreatedIsLoggedAndTheOthersStart) {
  static std::atomic<int> passes;
  const Task counter{
      .name = "tesmar_count", .setup_name = "setup_count_task", .period_us = 1000, .pass = [](auto) { ++passes; }};
  test::LogWatcher log;
  Threads threads;
  rlimit earlier{};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &earlier), 0);
  rlimit no_room_for_a_stack = earlier;
  no_room_for_a_stack.rlim_cur = mapped_bytes() + (256 << 10);
  ASSERT_EQ(setrlimit(RLIMIT_AS, &no_room_for_a_stack), 0);
  threads.start({counter});
  ASSERT_EQ(setrlimit(RLIMIT_AS, &earlier), 0);

  EXPECT_EQ(log.text_of(201007), "setup_count_task create thread failed");
  threads.start({counter});
  EXPECT_TRUE(test::eventually([] { return passes > 0; }));
  EXPECT_EQ(log.count(201007), 1);
}

TEST(Housekeeping, TheProductionLogRotatesAndComesBack) {
  SimCell cell;
  cell.files().write("temp/production.log", std::string((2 << 20) + 1, 'x'));
  sys_log_text(LogLevel::Warning, LogModule::None, 5, "two\nlines");
  cell.run_for(0.02);
  EXPECT_EQ(cell.files().read("temp/production_1.log").size(), (2U << 20) + 1);
  EXPECT_THAT(cell.files().read("temp/production.log"), testing::EndsWith("[warn ] 00005 two lines\n"));

  cell.files().remove("temp/production.log");
  sys_log_text(LogLevel::Error, LogModule::Io, 1, "again");
  cell.run_for(0.02);
  EXPECT_THAT(cell.files().read("temp/production.log"), testing::EndsWith("[error] 105001 again\n"));
}

TEST(Housekeeping, ALogLinkedOutOfTheCellIsReplacedAsALinkAndThatIsSaidOnce) {
  SimCell cell;
  const std::string outside = std::filesystem::path(cell.files().path()).parent_path().string() + "-outside.log";
  std::ofstream(outside) << "outside\n";
  cell.files().remove("temp/production.log");
  std::filesystem::create_symlink(outside, cell.files().path("temp/production.log"));
  sys_log_text(LogLevel::Error, LogModule::Io, 1, "after");
  cell.run_for(0.1);
  EXPECT_EQ((std::ostringstream() << std::ifstream(outside).rdbuf()).str(), "outside\n");
  std::filesystem::remove(outside);
  EXPECT_FALSE(std::filesystem::is_symlink(cell.files().path("temp/production.log")));
  EXPECT_THAT(cell.files().read("temp/production.log"), HasSubstr("105001 after"));
  EXPECT_EQ(cell.log().count(201'146), 1);
}

TEST(Housekeeping, APowerFailureGetsTheLogOntoTheDisk) {
  SimCell cell;
  platform::sim::set_power_lost(true);
  cell.run_for(0.1);
  EXPECT_THAT(cell.files().read("temp/production.log"), HasSubstr("power supply has failed"));
  EXPECT_EQ(cell.files().read("temp/host.log"), "sync\n");
}

TEST(Restore, TheSavedAddressIsAppliedAtTheNextStart) {
  SimCell cell;
  ASSERT_TRUE(main_set_sys_ip({{{10, 0, 0, 7}}}));
  EXPECT_EQ(cell.files().read("temp/host.log"), "");
  cell.restart();
  EXPECT_EQ(cell.files().read("temp/host.log"), "address eth1 10.0.0.7\n");
}

TEST(LifeCycle, WhatAnInterruptedSaveLeftIsRemovedAndNeverTaken) {
  const char* kLeftovers[] = {"config/main.yml.tmp",         "config/tpu.yml.tmp", "prog/DEMO.prog.tmp",
                              "prog/GD.data.client3.tmp",    "local/sim.yml.tmp",  "backup.tmp/config/main.yml",
                              "config/main.yml.client12.tmp"};
  SimCell cell({.prepare = [&](const TempCell& files) {
    for (const char* name : kLeftovers) files.write(name, "lang: 1\n");
  }});
  for (const char* name : kLeftovers) EXPECT_FALSE(cell.files().exists(name)) << name;
  EXPECT_FALSE(cell.files().exists("backup.tmp"));
  EXPECT_EQ(sys_get_language(), Language::English);
  EXPECT_TRUE(cell.files().exists("config/main.yml"));
  EXPECT_EQ(cell.log().errors(), "");
}

}  // namespace
}  // namespace tesmar
