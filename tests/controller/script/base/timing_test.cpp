#include <gmock/gmock.h>

#include "controller/devices/io/io.h"
#include "controller/motion/interface/mot.h"
#include "tests/controller/script/base/each_task.h"

namespace tesmar::test {
namespace {

class Timing : public EachTask {
 protected:
  /// As the program itself measures it.
  double seconds_taken_by(const std::string& line) {
    EXPECT_EQ(run({"GETTIME D[1]", line, "GETTIME D[2]"}), ran_to_end()) << line;
    return global_value("D[2]-D[1]");
  }
};
INSTANTIATE_TEST_SUITE_P(In, Timing, kBothKindsOfTask);

constexpr double kTick = 0.0021;

TEST_P(Timing, WaitsLastAsLongAsTheySay) {
  EXPECT_NEAR(seconds_taken_by("TIMER T=250"), 0.25, kTick);
  EXPECT_NEAR(seconds_taken_by("WAIT I[9]=0 T=500"), 0, kTick);
  EXPECT_NEAR(seconds_taken_by("WAIT I[9]=1 T=500"), 0.5, kTick);
  EXPECT_NEAR(seconds_taken_by("PULSE DO[20] T=300"), 0.3, kTick);

  start({"WAIT DI[20]=1 T=0"});
  EXPECT_EQ(await_task(cell, task(), 5).kind, ProgramEnd::Kind::StillRunning);
  io_write_ext_di(19, true);
  EXPECT_EQ(await_task(cell, task()), ran_to_end());
}

TEST_P(Timing, AClockGoesOnFromWhereItWasStopped) {
  EXPECT_EQ(run({"CLOCK ID=2 RESET", "CLOCK ID=2 START", "TIMER T=100", "CLOCK ID=2 START", "CLOCK ID=2 STOP",
                 "TIMER T=500", "CLOCK ID=2 START", "TIMER T=100", "CLOCK ID=2 STOP", "CLOCK ID=2 PRINT", "PRINTTIME"}),
            ran_to_end());
  EXPECT_NEAR(global_value("CLOCK[2]"), 0.2, 2 * kTick);
  EXPECT_THAT(printed(), testing::ElementsAre(testing::MatchesRegex(R"(Clock\[2\]:0\.[0-9]{3}S)"),
                                              testing::MatchesRegex(R"([0-9]+\.[0-9]{6}s)")));
}

TEST_P(Timing, APulseOutlivesItsLineButNotItsProgram) {
  EXPECT_EQ(run({"PULSE GO[3] T=500 NWAIT", "PULSE M[1] T=9000 NWAIT"}), ran_to_end());
  EXPECT_EQ(global_value("GO[3]"), 255);
  cell.run_for(0.51);
  EXPECT_EQ(global_value("GO[3]+M[1]"), 1);

  start({"PULSE R[1.2] T=9000"});
  cell.run_for(0.1);
  EXPECT_EQ(global_value("R[1]+M[1]"), 2);
  start({"TIMER T=1"});
  EXPECT_EQ(global_value("R[1]"), 0);
}

TEST_P(Timing, APulseThatFindsTheQueueFullIsWaitedFor) {
  EXPECT_EQ(run({"FOR I[1]=1 TO 33", "PULSE M[I[1]] T=400 NWAIT", "END", "SET I[2] M[33]"}), ran_to_end());
  EXPECT_EQ(cell.log().count(108197), 1);
  EXPECT_EQ(global_value("I[2]+M[1]"), 0);
}

TEST_P(Timing, OverrideSetsTheSpeedScale) {
  EXPECT_EQ(run({"OVERRIDE 12.5", "TIMER T=50"}), ran_to_end());
  EXPECT_DOUBLE_EQ(mot_get_motion_info().vel_scale, 0.125);
}

TEST_P(Timing, SavegdataWritesEveryTableButTheBooleans) {
  constexpr const char* kTables[] = {"prog/GB.data", "prog/GI.data",     "prog/GD.data",       "prog/GP.data",
                                     "prog/GS.data", "prog/GClock.data", "prog/GlobalTUL.data"};
  cell.run_for(6);
  for (const char* file : kTables) cell.files().remove(file);
  EXPECT_EQ(run({"SAVEGDATA"}), ran_to_end());
  cell.run_for(6);
  for (const char* file : kTables) EXPECT_EQ(cell.files().exists(file), file != kTables[0]) << file;
}

TEST(HoldingForTheRobot, OnlyTheForegroundWaitsAndOnlyWithoutAsync) {
  SimCell cell;
  add_program(cell, "WATCH", {"WAIT DO[20]=1 T=0", "DOUT DO[22] 1"});
  open_lines(cell, {"ABSJ [[30,0,0,0,0,0],[0,0,0,0,0,0],[0,0,0],0,0,1,0] VJ=20 ZJ=0", "DOUT DO[20] 1 ASYNC",
                    "DOUT DO[21] 1", "GETJOINT P[1] TOOL[0] USER[0]"});
  open_program(cell, "WATCH", 1);
  start_task(cell, 1);
  start_task(cell);

  ASSERT_TRUE(cell.run_until([] { return io_read_ext_do(21); }));
  EXPECT_TRUE(mot_get_motion_info().busy);
  EXPECT_FALSE(io_read_ext_do(20));
  EXPECT_EQ(await_task(cell), ran_to_end());
  EXPECT_TRUE(io_read_ext_do(20));
  EXPECT_NEAR(global_value("P[1.1]"), 30, 0.01);
}

}  // namespace
}  // namespace tesmar::test
