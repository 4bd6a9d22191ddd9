// Touch-sense search: the definitions and data sets in their files and on the wire, the search move, and the offsets.
#include <gmock/gmock.h>

#include <fstream>

#include "controller/core/format.h"
#include "controller/core/units.h"
#include "controller/devices/io/io.h"
#include "controller/math/circle.h"
#include "controller/packages/search/ss_offsets.h"
#include "controller/packages/search/ss_system.h"
#include "controller/script/engine/data.h"
#include "pendant/rpc/search.h"
#include "tests/support/motion_rig.h"
#include "tests/support/programs.h"
#include "tests/support/rpc_cell.h"

namespace tesmar::test {
namespace {

using namespace testing;

constexpr int kTouchInput = 120;  // DI 121 of a program, from 0: beyond the bus terminals.
constexpr int kNoSearch = 212011, kRange = 212009, kSyntax = 212008, kTooMany = 212015;

/// A corner of two walls, 30 mm ahead of the tool in +x and in +y, that can be pushed about.
class CornerCell : public MotionRig {
 public:
  CornerCell() : origin_(pose()) {
    ss_set_cfg(0, {.di_pin = kTouchInput + 1, .search_len = 0.05, .search_vel = 0.005});
    every(0.001, [this] {
      const MATH64_Vector3 at = pose().pos - origin_.pos;
      io_write_ext_di(kTouchInput, at.x >= from_mm(30 + shift_x) || at.y >= from_mm(30 + shift_y));
    });
  }

  std::string point(int number, double x, double y) const {
    const auto [roll, pitch, yaw] = MATH64_Rotation3GetRPY(origin_.rot);
    return std::string(format_text("$LP[%d]=[[%f,%f,%f,%f,%f,%f],[0,0,0,0,0,0],[0,0,0],0,0,0,0]", number,
                                   to_mm(origin_.pos.x) + x, to_mm(origin_.pos.y) + y, to_mm(origin_.pos.z),
                                   to_degrees(roll), to_degrees(pitch), to_degrees(yaw)));
  }
  /// Where the tool is, in millimetres from where it started.
  MATH64_Vector3 at() const { return (pose().pos - origin_.pos) * kMmPerMetre; }
  /// Where search 1 found data set `set`, likewise.
  MATH64_Vector3 found(int set) const {
    const rpc_sensor_search_data_t data = ss_get_data(0, set).value();
    return (MATH64_Vector3{data.cx, data.cy, data.cz} - origin_.pos) * kMmPerMetre;
  }

  Lines probe_and_go() const {
    return {"MOVL LP[1] V=100 Z=0",
            "SEARCHON ID=1",
            "SEARCHL SP[1] DIR=+X",
            "MOVL LP[1] V=100 Z=0",
            "SEARCHL SP[2] DIR=Y V=4",
            "MOVL LP[1] V=100 Z=0",
            "SEARCHOFF",
            "OFFSET2D ID=1 SP[1] SP[2]",
            "MOVL LP[2] V=100 Z=0",
            "OFFSETGET P[7]",
            "OFFSETOFF",
            point(1, 0, 0),
            point(2, 10, 10)};
  }

  double shift_x = 0, shift_y = 0;

 private:
  MATH64_Frame3 origin_;
};

TEST(Search, FindsAShiftedCornerAndMovesThePathByTheShift) {
  CornerCell cell;
  ASSERT_EQ(run_program(cell, cell.probe_and_go()), ran_to_end()) << cell.log().dump();
  const rpc_sensor_search_data_t first = ss_get_data(0, 0).value();
  EXPECT_EQ(first.is_ready, 1);
  EXPECT_NEAR(to_mm(first.bx - first.cx), 0, 1e-9);
  EXPECT_THAT(cell.at().x, DoubleNear(10, 0.01));
  EXPECT_TRUE(cell.log().has(212014));

  cell.shift_x = 4;
  cell.shift_y = -3;
  ASSERT_EQ(run_program(cell, cell.probe_and_go()), ran_to_end()) << cell.log().dump();
  EXPECT_THAT(cell.at().x, DoubleNear(14, 0.01));
  EXPECT_THAT(cell.at().y, DoubleNear(7, 0.01));
  const rpc_sensor_search_data_t along_y = ss_get_data(0, 1).value();
  EXPECT_NEAR(to_mm(along_y.cy - along_y.by), -3, 0.1);
  const rpc_se_point offset = se_data_get_P(6).value();
  EXPECT_THAT(offset.robot_values, ElementsAre(DoubleNear(4, 0.01), DoubleNear(-3, 0.01), 0, 0, 0, 0));

  // The data sets were saved with the search, and come back after a restart.
  cell.restart();
  EXPECT_NEAR(ss_get_data(0, 1)->cy, along_y.cy, 1e-6);
}

TEST(Search, APoseThatCannotBeKeptIsNotInForceAndTheLineSearchesAgain) {
  CornerCell cell;
  cell.shift_x = 0;
  cell.files().block_saving("config/search_data1.dat");
  open_lines(cell, {"SEARCHON ID=1", "SEARCHL SP[1] DIR=+X", "SEARCHOFF", cell.point(1, 0, 0)});
  start_task(cell);
  ASSERT_EQ(await_task(cell), failed_at(2, {201004, 212006})) << cell.log().dump();
  EXPECT_EQ(ss_get_data(0, 0), rpc_sensor_search_data_t{});

  cell.files().block_saving("config/search_data1.dat", false);
  cell.log().clear();
  start_task(cell);
  ASSERT_EQ(await_task(cell), ran_to_end()) << cell.log().dump();
  EXPECT_NEAR(cell.found(0).x, 30, 0.1);
  cell.restart();
  EXPECT_EQ(ss_get_data(0, 0)->is_ready, 1);
}

TEST(Search, AnInputThatNeverFiresLeavesTheRobotAtTheEndOfItsTravel) {
  CornerCell cell;
  cell.shift_x = 100;
  open_lines(cell, {"SEARCHON ID=1", "SEARCHL SP[1] DIR=+X", "SEARCHOFF"});
  start_task(cell);
  cell.run_for(12);
  EXPECT_THAT(cell.at().x, DoubleNear(50, 0.01));
  EXPECT_EQ(task_status().state, se_run_state::Running);
  cell.shift_x = 10;  // The wall comes to the robot: the standing pose is recorded.
  EXPECT_EQ(await_task(cell), ran_to_end()) << cell.log().dump();
  EXPECT_NEAR(to_mm(ss_get_data(0, 0)->cx) - to_mm(ss_get_data(0, 0)->bx), 0, 1e-9);

  // A pause in the middle: the search goes on when the program does.
  cell.shift_x = 100;
  open_lines(cell, {"MOVL LP[1] V=100 Z=0", "SEARCHON ID=1", "SEARCHL SP[5] DIR=+X", "SEARCHOFF", cell.point(1, 0, 0)});
  start_task(cell);
  cell.run_for(5);
  se_pause();
  ASSERT_EQ(await_task(cell), paused_at(3));
  ASSERT_LT(cell.at().x, 25);
  cell.shift_x = 0;  // A wall at 30 mm, which the robot has not reached yet.
  start_task(cell);
  EXPECT_EQ(await_task(cell), ran_to_end()) << cell.log().dump();
  EXPECT_NEAR(cell.found(4).x, 30, 0.1);

  // NOSP searches but records nothing.
  EXPECT_EQ(run_program(cell, {"SEARCHON ID=1", "SEARCHL SP[2] DIR=-X NOSP", "SEARCHOFF"}), ran_to_end());
  EXPECT_EQ(ss_get_data(0, 1)->is_ready, 0);
}

TEST(Search, InstructionsRefuseWhatTheyCannotDo) {
  CornerCell cell;
  const struct {
    Lines lines;
    ProgramEnd end;
  } kCases[] = {
      {{"SEARCHL SP[1] DIR=X"}, failed_at(1, {kNoSearch})},
      {{"SEARCHON ID=1", "SEARCHL SP[17] DIR=X", "SEARCHOFF"}, failed_at(2, {kRange})},
      {{"SEARCHON ID=1", "SEARCHL SP[1] DIR=W", "SEARCHOFF"}, failed_at(2, {kSyntax})},
      {{"SEARCHON ID=65", "SEARCHOFF"}, failed_at(1, {kRange})},
      {{"SEARCHON ID=1 D[1]", "SEARCHOFF"}, failed_at(1, {kSyntax})},
      {{"OFFSET1D ID=1 SP[1]"}, failed_at(1, {212016})},
      {{"OFFSETLOG 1"}, failed_at(1, {kSyntax})},
      {{"OFFSET2POINT P[1] D[1]"}, failed_at(1, {kSyntax})},
  };
  for (const auto& [lines, end] : kCases) EXPECT_EQ(run_program(cell, lines), end) << lines.front();
}

TEST(Search, OffsetsStackUpToEightAndComeOffInTurn) {
  CornerCell cell;
  Lines lines{"OFFSETLOG ON"};
  for (int i = 1; i <= 9; ++i) lines.push_back(format_text("OFFSET2POINT P[1] P[%d]", i + 1).c_str());
  cell.shift_x = 0;
  for (int i = 1; i <= 10; ++i) {
    se_data_set_P(i - 1, {.robot_values = {i * 1.0, 0, 0, 0, 0, 0}, .user_index = 1});
  }
  ASSERT_EQ(run_program(cell, lines), failed_at(10, {kTooMany}));
  EXPECT_EQ(cell.log().count(212025), 8);
  ASSERT_EQ(
      run_program(cell, {"OFFSET2POINT P[1] P[1]", "OFFSET2POINT P[1] P[3]", "OFFSET2POINT P[1] P[4]", "OFFSETOFF",
                         "OFFSETGET P[20]", "OFFSETOFF", "OFFSETOFF", "OFFSETGET LP[1]", "OFFSETGET P[21]"}),
      ran_to_end());
  EXPECT_EQ(se_data_get_P(19)->robot_values[0], 2);
  EXPECT_EQ(se_data_get_P(20)->robot_values[0], 0);
}

mot_pose moved(const mot_pose& offset, const MATH64_Vector3& point) {
  const MATH64_Vector3 to = mot_pose_to_frame(offset) * point;
  return {to.x, to.y, to.z};
}

TEST(SearchOffsets, RecoverAPlantedTurnAndShift) {
  RpcCell cell;
  const mot_pose planted{0.012, -0.007, 0.003, 0.01, -0.02, 0.3};
  const MATH64_Frame3 move = mot_pose_to_frame(planted);
  // Two lines in the plane z = 0.1, and three points in it.
  const std::array<MATH64_Vector3, 7> taught{{{0.1, 0, 0.1},
                                              {0.3, 0.05, 0.1},
                                              {0, 0.2, 0.1},
                                              {0.1, 0.1, 0.1},
                                              {0.3, 0.1, 0.1},
                                              {0.2, 0, 0.1},
                                              {0.25, 0.3, 0.1}}};
  for (int set = 0; set < 7; ++set) {
    const MATH64_Vector3 from = taught[static_cast<std::size_t>(set)], to = move * from;
    ss_update_data(2, set, {from.x, from.y, from.z});
    ss_update_data(2, set, {to.x, to.y, to.z});
  }
  const auto near = [](const mot_pose& expected) {
    return AllOf(Field(&mot_pose::x, DoubleNear(expected.x, 1e-9)), Field(&mot_pose::y, DoubleNear(expected.y, 1e-9)),
                 Field(&mot_pose::z, DoubleNear(expected.z, 1e-9)), Field(&mot_pose::rx, DoubleNear(expected.rx, 1e-9)),
                 Field(&mot_pose::ry, DoubleNear(expected.ry, 1e-9)),
                 Field(&mot_pose::rz, DoubleNear(expected.rz, 1e-9)));
  };
  // Lines and plane move with the work, so both variants find the whole transform.
  EXPECT_THAT(ss_offset_2d1r(2, 0, 1, 2, 3), Optional(near(planted)));
  EXPECT_THAT(ss_offset_3d3r(2, std::array{3, 4, 5, 0, 1, 2, 6}), Optional(near(planted)));

  const MATH64_Vector3 centre = circle_through(taught[0], taught[1], taught[2])->centre;
  const MATH64_Vector3 centre_shift = move * centre - centre;
  EXPECT_THAT(ss_offset_circle(2, 0, 1, 2), Optional(near(mot_pose{centre_shift.x, centre_shift.y, centre_shift.z})));
  EXPECT_THAT(ss_offset_1d(2, 0),
              Optional(near(mot_pose{(move * taught[0] - taught[0]).x, (move * taught[0] - taught[0]).y,
                                     (move * taught[0] - taught[0]).z})));
  EXPECT_FALSE(ss_offset_1d(2, 8).has_value());  // Empty.

  // Degenerate sets give nothing.
  const MATH64_Vector3 a{0, 0, 0}, b{0.1, 0, 0}, c{0.2, 0, 0};
  EXPECT_FALSE(cal_frame_by_2d1r(a, b, a, c).has_value());  // Parallel lines.
  EXPECT_FALSE(cal_frame_by_3d3r(std::array{a, b, c}, std::array{a, b, b, c}).has_value());
  ss_reset_all_data(3);
  for (int set = 0; set < 3; ++set) ss_update_data(3, set, moved({}, std::array{a, b, c}[set]));
  EXPECT_FALSE(ss_offset_circle(3, 0, 1, 2).has_value());
  EXPECT_THAT(ss_offset_2points(planted, planted), near(mot_pose{}));
}

TEST(SearchRecords, ReadBackFromTheirFilesAndAreCheckedOnTheWire) {
  RpcCell cell;
  Client* client = cell.client();
  const rpc_sensor_search_cfg cfg{.di_pin = 0,
                                  .user_id = 64,
                                  .max_error = 0.001,
                                  .search_len = 0.1,
                                  .search_vel = 0.02,
                                  .reserved = {1, 2, 3, 4},
                                  .return_enable = 1,
                                  .return_len = 0.005,
                                  .return_vel = 0.01,
                                  .return_zone = 0.0};
  ASSERT_TRUE(rpc_sensor_search_set_cfg(client, 2, cfg));
  const rpc_sensor_search_data_t data{.is_ready = 1, .bx = 0.5, .crz = -3.141593};
  ASSERT_TRUE(rpc_sensor_search_set_data(client, 63, 15, data));
  cell.restart();

  rpc_sensor_search_cfg read_cfg;
  ASSERT_TRUE(rpc_sensor_search_get_cfg(client, 2, read_cfg));
  EXPECT_EQ(read_cfg, (rpc_sensor_search_cfg{cfg.di_pin,
                                             cfg.user_id,
                                             cfg.max_error,
                                             cfg.search_len,
                                             cfg.search_vel,
                                             {},
                                             cfg.return_enable,
                                             cfg.return_len,
                                             cfg.return_vel,
                                             0}));
  rpc_sensor_search_all_data all;
  ASSERT_TRUE(rpc_sensor_search_get_all_data(client, 63, all));
  EXPECT_EQ(all[15], data);
  EXPECT_THAT(cell.files().read("config/search_cfg.yml"),
              AllOf(StartsWith("---\nsearch_1:\n  di_pin: 0\n  user_id: 0\n  max_error: 0.000000\n"),
                    HasSubstr("search_3:\n  di_pin: 0\n  user_id: 64\n  max_error: 0.001000\n  search_len: 0.100000\n"
                              "  search_vel: 0.020000\n  return_enable: 1\n  return_len: 0.005000\n"),
                    EndsWith("  return_zone: 0.000000\n...\n")));
  EXPECT_THAT(cell.files().read("config/search_data64.dat"),
              HasSubstr("data_16:\n  is_ready: 1\n  bx: 0.500000\n  by: 0.000000\n"));

  // Bad definitions, indexes out of range, and saves that fail all answer 0.
  const auto refused = [](RpcResult result) { return result.exchanged && !result; };
  EXPECT_TRUE(refused(rpc_sensor_search_set_cfg(client, 0, {.di_pin = -1})));
  EXPECT_TRUE(cell.log().has(212007) && cell.log().has(201084));
  EXPECT_TRUE(rpc_sensor_search_set_cfg(client, 0, {.return_len = -1, .return_vel = -1}));
  EXPECT_TRUE(refused(rpc_sensor_search_set_cfg(client, 0, {.return_enable = 1, .return_len = 0.01})));
  EXPECT_TRUE(refused(rpc_sensor_search_set_data(client, 0, 16, data)));
  EXPECT_TRUE(refused(rpc_sensor_search_reset_all_data(client, 70)));
  ASSERT_TRUE(rpc_sensor_search_get_cfg(client, 64, read_cfg));
  EXPECT_EQ(read_cfg, rpc_sensor_search_cfg{});
  cell.files().block_saving("config/search_data64.dat");
  EXPECT_TRUE(refused(rpc_sensor_search_reset_all_data(client, 63)));
  EXPECT_TRUE(refused(rpc_sensor_search_set_data(client, 63, 0, data)));
  EXPECT_TRUE(cell.log().has(212006) && cell.log().has(201086));

  // Only with the drives off.
  ASSERT_TRUE(cell.make_ready());
  EXPECT_TRUE(refused(rpc_sensor_search_set_cfg(client, 1, cfg)));
  EXPECT_TRUE(cell.log().has(201015));
}

TEST(SearchFiles, TakeWhatTheyHoldAndClearTheRest) {
  RpcCell cell({.prepare = [](const TempCell& files) {
    files.write("config/search_cfg.yml",
                "---\nsearch_3: {di_pin: 7, search_len: 0.2}\nsearch_0: {di_pin: 1}\nsearch_65: {di_pin: 1}\n"
                "other: 1\n...\n");
    files.write("config/search_data2.dat", "data_1: {is_ready: 1, bx: 1.5}\ndata_17: {is_ready: 1}\n");
  }});
  EXPECT_EQ(ss_get_cfg(2)->di_pin, 7);
  EXPECT_EQ(ss_get_cfg(2)->search_len, 0.2);
  for (const int search : {0, 1, 3, 63}) EXPECT_EQ(ss_get_cfg(search), rpc_sensor_search_cfg{}) << search;
  EXPECT_EQ(ss_get_data(1, 0)->bx, 1.5);

  // The second record of an empty set fixes nothing but the found pose; a reset empties it again.
  ss_update_data(5, 3, {1, 2, 3});
  ss_update_data(5, 3, {4, 5, 6});
  EXPECT_EQ(std::tuple(ss_get_data(5, 3)->bx, ss_get_data(5, 3)->cx), std::tuple(1, 4));
  EXPECT_EQ(cell.log().count(212014), 1);
  ss_reset_all_data(5);
  ss_update_data(5, 3, {7, 8, 9});
  EXPECT_EQ(ss_get_data(5, 3)->bx, 7);
}

TEST(SearchFiles, NameEveryKeyWhoseNumberIsNoEntryAndEveryValueOutsideItsRange) {
  RpcCell cell({.prepare = [](const TempCell& files) {
    files.write("config/search_cfg.yml", "---\nsearch_1: {di_pin: -2147483648, user_id: 65, search_len: 0.2}\n...\n");
    files.write("config/search_data1.dat",
                "data_1: {is_ready: 1, bx: 1.5}\ndata_-2147483648: {bx: 2}\ndata_+2: {bx: 2}\ndata_02: {bx: 2}\n"
                "data_1e308: {bx: 2}\ndata_17: {bx: 2}\ndata_: {bx: 2}\n");
  }});
  EXPECT_EQ(std::tuple(ss_get_cfg(0)->di_pin, ss_get_cfg(0)->user_id, ss_get_cfg(0)->search_len),
            std::tuple(0, 0, 0.2));
  EXPECT_EQ(cell.log().count(201117), 2) << cell.log().errors();
  EXPECT_EQ(ss_get_data(0, 0)->bx, 1.5);
  for (int set = 1; set < kSsDataSets; ++set) EXPECT_EQ(ss_get_data(0, set)->bx, 0) << set;
  EXPECT_EQ(cell.log().count(201126), 6) << cell.log().errors();
  EXPECT_EQ(cell.log().text_of(201126),
            "File ../config/search_data1.dat: data_ holds no usable value (its key numbers no entry from 1 to 16); it "
            "is not used");
}

// A damaged data file as it was found, kept with the fuzzer's inputs below the line that names it: numbers read
// leniently where integers belong, infinities, keys that number no entry. Each is named, and the file is kept as it
// was read before the first save writes what was taken of it.
TEST(SearchFiles, AFileReadOtherThanWrittenIsKeptBeforeTheFirstSave) {
  std::ifstream input(source_path("tests/fuzz/inputs/configuration/search-data-key-numbers"), std::ios::binary);
  std::string found(std::istreambuf_iterator<char>(input), {});
  ASSERT_TRUE(found.starts_with("config/search_data1.dat\n"));
  found.erase(0, found.find('\n') + 1);
  RpcCell cell({.prepare = [&](const TempCell& files) { files.write("config/search_data1.dat", found); }});
  EXPECT_EQ(
      cell.log().text_of(201118),
      "File ../config/search_data1.dat: data_1.is_ready holds \"-2e160\", which is not a value for it; it is read "
      "as -2147483648");
  EXPECT_EQ(cell.log().count(201118), 1) << cell.log().errors();
  EXPECT_EQ(cell.log().count(201116), 1) << cell.log().errors();
  EXPECT_EQ(cell.log().count(201126), 3) << cell.log().errors();
  EXPECT_EQ(cell.files().read("config/search_data1.dat.bad"), found);
  const auto sets = [] {
    return std::tuple(ss_get_data(0, 0)->is_ready, ss_get_data(0, 1)->bry, ss_get_data(0, 3)->crx,
                      ss_get_data(0, 5)->cz, ss_get_data(0, 6)->is_ready, ss_get_data(0, 7)->is_ready,
                      ss_get_data(0, 7)->cx, ss_get_data(0, 15)->brx);
  };
  const auto as_read = std::tuple(INT32_MIN, 65536.0, 1e308, 9223372036854775807.0, INT32_MIN, 0, 1e18, 65.0);
  EXPECT_EQ(sets(), as_read);

  EXPECT_EQ(cell.call(9003, Payload(128).put(0, 0).put(4, 14).put(8, 1).put(32, 0.5)).i64(), 1);
  EXPECT_EQ(cell.files().read("config/search_data1.dat.bad"), found);
  cell.restart();
  EXPECT_EQ(cell.log().count(201128), 0) << cell.log().errors();
  EXPECT_EQ(sets(), as_read);
  EXPECT_EQ(ss_get_data(0, 14)->bx, 0.5);
}

TEST(SearchRecords, TravelAtTheirOffsets) {
  RpcCell cell;
  EXPECT_EQ(cell.call(9001, Payload(72).put(0, 5).put(8, 3).put(24, 0.05).put(40, 77)).i64(), 1);
  const Payload cfg = cell.call(9000, Payload(8).put(0, 5));
  EXPECT_EQ(std::tuple(cfg.size(), cfg.i32(0), cfg.f64(16), cfg.i32(32)), std::tuple(64U, 3, 0.05, 0));
  EXPECT_EQ(cell.call(9000, Payload(8).put(0, 64)), Payload(64));
  EXPECT_EQ(cell.call(9002, Payload(8).put(4, 16)), Payload(120));
  EXPECT_EQ(cell.call(9003, Payload(128).put(0, 63).put(4, 15).put(8, 1).put(32, 0.5)).i64(), 1);
  const Payload all = cell.call(9004, Payload(8).put(0, 63));
  EXPECT_EQ(std::tuple(all.size(), all.i32(15 * 120), all.f64(15 * 120 + 24)), std::tuple(1920U, 1, 0.5));
  EXPECT_EQ(cell.call(9005, Payload(8).put(0, 63)).i64(), 1);
  EXPECT_EQ(cell.call(9004, Payload(8).put(0, 63)), Payload(1920));
}

}  // namespace
}  // namespace tesmar::test
