#include <gmock/gmock.h>

#include <csignal>

#include "controller/core/settings.h"
#include "controller/platform/sim/simulator.h"
#include "tests/support/controller_process.h"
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

}  // namespace
}  // namespace tesmar
