// The instructions, in programs that the example cell runs.
#include <gmock/gmock.h>

#include "controller/devices/io/io.h"
#include "controller/packages/pallet/pallet_func.h"
#include "controller/script/engine/data.h"
#include "tests/support/log_watcher.h"
#include "tests/support/motion_rig.h"
#include "tests/support/programs.h"

namespace tesmar::test {
namespace {

using namespace testing;

constexpr int kGripper = 20;  // DO[21]

struct Grip {
  bool closes;
  MATH64_Vector3 where;  ///< Millimetres.
};

/// Where the gripper of the example cell opens and closes.
class GripWatch {
 public:
  explicit GripWatch(MotionRig& cell) {
    cell.every(0.002, [this, &cell] {
      const bool closed = io_read_ext_do(kGripper);
      if (closed != closed_) grips.push_back({closed, cell.pose().pos * 1000});
      closed_ = closed;
    });
  }

  /// Those at the pallet: where boxes are put down when stacking, and taken up when unstacking.
  std::vector<MATH64_Vector3> at_pallet(bool closes) const {
    std::vector<MATH64_Vector3> places;
    for (const Grip& grip : grips) {
      if (grip.closes == closes && grip.where.y < 0) places.push_back(grip.where);
    }
    return places;
  }

  std::vector<Grip> grips;

 private:
  bool closed_ = false;
};

MATCHER_P(IsNear, place, "") { return distance(arg, place) < 1.0; }

int index_of(int pallet) {
  int index = -2;
  EXPECT_TRUE(PalletGetIndex(pallet, index));
  return index;
}

/// The put point of each index of pallet 1, in the order given.
std::vector<Matcher<MATH64_Vector3>> places_of(std::initializer_list<int> indexes) {
  std::vector<Matcher<MATH64_Vector3>> places;
  for (const int index : indexes) {
    int tool = 0, user = 0;
    const PalletPoint put = PalletGetPoints(0, index, tool, user).value().put;
    places.push_back(IsNear(MATH64_Vector3{put.X, put.Y, put.Z}));
  }
  return places;
}

TEST(PalletProgram, StacksAndUnstacksTheExamplePalletAndGoesOnAfterARestart) {
  MotionRig cell;
  GripWatch watch(cell);
  open_program(cell, "PALLET");
  start_task(cell);
  ASSERT_TRUE(cell.run_until([&] { return watch.at_pallet(false).size() == 5; }, 300)) << cell.log().errors();
  // A power cut once the fifth box is counted.
  ASSERT_TRUE(cell.run_until([] { return index_of(0) == 5; }, 30));
  cell.restart();
  open_program(cell, "PALLET");
  start_task(cell);
  EXPECT_EQ(await_task(cell, kForegroundTask, 600), ran_to_end()) << cell.log().errors();

  EXPECT_THAT(watch.at_pallet(false), ElementsAreArray(places_of({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})));
  EXPECT_THAT(watch.at_pallet(true), ElementsAreArray(places_of({10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0})));
  EXPECT_EQ(std::pair(index_of(0), index_of(1)), std::pair(0, -1));
  EXPECT_THAT(cell.files().read("config/pallet_info.yml"), StartsWith("---\nitems:\n- {index: 0}\n- {index: -1}\n"));
}

TEST(PalletInstructions, ReadAndMoveTheIndexOrFailWithTheirMessages) {
  SimCell cell;
  struct Case {
    Lines lines;
    ProgramEnd end;
  };
  const Case kCases[] = {
      {{"PLTRESET ID=65"}, failed_at(1, {204001})},
      {{"PLTRESET ID=0"}, failed_at(1, {204001})},
      {{"PLTRESET ID=I[1000000]"}, failed_at(1, {204002})},
      {{"PLTRESET"}, failed_at(1)},
      {{"PLTSET ID=1 LAYER=4 POS=2"}, failed_at(1, {204004})},
      {{"PLTISFINISH ID=1 RET=R[1.3]"}, failed_at(1, {204002})},
      {{"PLTISFINISH ID=1 RE"}, failed_at(1, {204002})},
      {{"PLTGETINDEX ID=1 INDEX=S[1]"}, failed_at(1, {204002})},
      {{"PLTSTART ID=1 S=P[1] A=P[2] BTM=P[3] R=P[1001]"}, failed_at(1, {204002})},
      {{"PLTSTART ID=70 S=P[1] A=P[2] BTM=P[3] R=P[4]"}, failed_at(1, {204001})},
      {{"PLTSETINDEX ID=1 INDEX=12", "PLTSTART ID=1 S=P[1] A=P[2] BTM=P[3] R=P[4]"}, failed_at(2, {204009})},
      {{"PLTSETINDEX ID=1 INDEX=12", "PLTGET ID=1 LAYER=I[1] POS=I[2]"}, failed_at(2, {204005})},
  };
  for (const Case& row : kCases) {
    EXPECT_EQ(run_program(cell, row.lines), row.end) << row.lines.back();
  }
  EXPECT_EQ(global_value("P[1.1]"), 0);

  EXPECT_EQ(
      run_program(cell, {"PLTSET ID=1 LAYER=2 POS=1", "PLTGET ID=1 LAYER=I[5] POS=B[7]", "PLTSETINDEX ID=2 INDEX=42",
                         "PLTGETINDEX ID=2 INDEX=R[10]", "PLTRESET ID=2", "PLTGETINDEX ID=2 INDEX=LD[1]",
                         "D[3] = LD[1]", "PLTISFINISH ID=1 RET=LI[1]", "I[6] = LI[1]"}),
      ran_to_end());
  EXPECT_EQ(std::tuple(global_value("I[5]"), global_value("B[7]"), global_value("R[10]")), std::tuple(2, 1, 42));
  EXPECT_EQ(std::pair(global_value("D[3]"), global_value("I[6]")), std::pair(11.0, 0.0));
  EXPECT_THAT(cell.files().read("config/pallet_info.yml"), StartsWith("---\nitems:\n- {index: 4}\n- {index: 10}\n"));

  // Taken off to the last box and beyond: finished.
  EXPECT_EQ(run_program(cell, {"PLTSETINDEX ID=2 INDEX=1", "PLTEND ID=2", "PLTISFINISH ID=2 RET=B[1]"}), ran_to_end());
  EXPECT_EQ(std::pair(index_of(1), global_value("B[1]")), std::pair(-1, 1.0));
}

TEST(PalletInstructions, AnIndexThatCannotBeKeptStaysWhereItWasAndStopsTheProgram) {
  SimCell cell;
  ASSERT_EQ(run_program(cell, {"PLTSETINDEX ID=1 INDEX=3"}), ran_to_end());
  const std::string kept = cell.files().read("config/pallet_info.yml");
  cell.files().block_saving("config/pallet_info.yml");
  const struct {
    std::string line;
    int refusal;
  } kMoves[] = {
      {"PLTEND ID=1", 204012},
      {"PLTRESET ID=1", 204003},
      {"PLTSETINDEX ID=1 INDEX=7", 204006},
      {"PLTSET ID=1 LAYER=2 POS=1", 204004},
  };
  for (const auto& [line, refusal] : kMoves) {
    LogWatcher log;
    EXPECT_EQ(run_program(cell, {line}), failed_at(1, {refusal})) << line;
    EXPECT_TRUE(log.has(204017)) << line;  // "Save pallet status failed."
    EXPECT_EQ(index_of(0), 2) << line;
  }
  EXPECT_EQ(cell.files().read("config/pallet_info.yml"), kept);

  // Once the file can be written, the line that stopped goes on where it was.
  cell.files().block_saving("config/pallet_info.yml", false);
  ASSERT_EQ(run_program(cell, {"PLTEND ID=1"}), ran_to_end());
  EXPECT_EQ(index_of(0), 3);
  EXPECT_THAT(cell.files().read("config/pallet_info.yml"), StartsWith("---\nitems:\n- {index: 3}\n"));
}

TEST(PalletInstructions, StartWritesTheFourTargetsIntoThePoints) {
  SimCell cell;
  EXPECT_EQ(run_program(cell, {"PLTSET ID=1 LAYER=2 POS=2", "PLTSTART ID=1 S=P[1] A=P[2] BTM=P[3] R=P[4]"}),
            ran_to_end());
  int tool = 0, user = 0;
  const PalletPoints points = PalletGetPoints(0, 5, tool, user).value();
  const std::array expected{points.transit, points.approach, points.put, points.leave};
  for (int i = 0; i < 4; ++i) {
    const rpc_se_point point = se_data_get_P(i).value();
    const PalletPoint& target = expected[static_cast<std::size_t>(i)];
    EXPECT_EQ(point.robot_values, (std::array{target.X, target.Y, target.Z, target.RX, target.RY, target.RZ})) << i;
    EXPECT_EQ(std::tuple(point.tool_index, point.user_index, point.is_joint, point.config),
              std::tuple(target.tool, target.user, 0, target.CONFIG));
  }
  EXPECT_NEAR(expected[2].RZ, 90, 1e-9);
  EXPECT_EQ(expected[2].Z, 550);
}

/// A point line at x, y, z with the orientation of roll 180, pitch 0 and yaw rz, in user frame `user`.
std::string point_line(int number, double x, double rz, int user) {
  return "$LP[" + std::to_string(number) + "]=[[" + std::to_string(x) + ",0,0,180,0," + std::to_string(rz) +
         "],[0,0,0,0,0,0],[0,0,0],0," + std::to_string(user) + ",0,0]";
}

TEST(PalletInstructions, OptimisingAViaPointTurnsItInProportionToThePath) {
  SimCell cell;
  // USER[64], the last one, turned a quarter about Z: the optimised angle is the same in it.
  ASSERT_TRUE(se_data_set_USER(63, {.pose = {100, 200, 0, 0, 0, 90}}));
  struct Case {
    double via_x;
    double yaw;
  };
  for (const Case& row : {Case{100, 45}, Case{200, 90}, Case{0, 0}, Case{50, 22.5}}) {
    EXPECT_EQ(
        run_program(cell, {"PLTOPTSP P1=LP[1] P2=LP[2] P3=LP[3]", "D[1] = LP[2.6]", "D[2] = LP[2.4]", "D[3] = LP[2.1]",
                           point_line(1, 0, 0, 64), point_line(2, row.via_x, 10, 64), point_line(3, 200, 90, 64)}),
        ran_to_end());
    EXPECT_NEAR(global_value("D[1]"), row.yaw, 1e-9) << row.via_x;
    EXPECT_NEAR(std::abs(global_value("D[2]")), 180, 1e-9);
    EXPECT_EQ(global_value("D[3]"), row.via_x);
  }
  // All at one place: nothing changes.
  EXPECT_EQ(run_program(cell, {"PLTOPTSP LP[1] LP[2] LP[3]", "D[1] = LP[2.6]", "D[2] = LP[2.4]", "D[3] = LP[2.1]",
                               point_line(1, 0, 0, 0), point_line(2, 0, 10, 0), point_line(3, 0, 90, 0)}),
            ran_to_end());
  EXPECT_NEAR(global_value("D[1]"), 10, 1e-9);
  EXPECT_EQ(run_program(cell, {"PLTOPTSP LP[1] LP[2] LP[3]", point_line(1, 0, 0, 65), point_line(2, 0, 10, 0),
                               point_line(3, 0, 90, 0)}),
            failed_at(1, {204002}));
}

}  // namespace
}  // namespace tesmar::test
