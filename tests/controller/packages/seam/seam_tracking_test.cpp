// Seam tracking: the three kinds of sensor on a real Modbus link, the sensor search, the hand-eye calibration and the
// records.
#include <gmock/gmock.h>

#include <thread>

#include "controller/core/units.h"
#include "controller/devices/plc/plc.h"
#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_kinematics.h"
#include "controller/packages/seam/st_calib.h"
#include "controller/packages/seam/st_conf.h"
#include "controller/packages/seam/st_system.h"
#include "controller/script/engine/data.h"
#include "pendant/rpc/seam_tracking.h"
#include "pendant/rpc/system.h"
#include "tests/support/modbus_peer.h"
#include "tests/support/motion_rig.h"
#include "tests/support/programs.h"
#include "tests/support/rpc_cell.h"

namespace tesmar::test {
namespace {

using namespace testing;

constexpr rpc_st_matrix kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

struct Kind {
  const char* name;
  st_protocol protocol;
  std::uint16_t valid;
  int laser, laser_on, job;
  bool signed_offsets;
  bool tracks;  ///< Accepts the tracking mode.
};

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

constexpr Kind kGeneral{"General", st_protocol::General, 1, 101, 1, 100, true, true};
constexpr Kind kCrnt{"Crnt", st_protocol::Crnt, 255, 5, 255, 6, false, true};
constexpr Kind kFullv{"Fullv", st_protocol::Fullv, 255, 257, 255, 258, false, false};

/// A robot that is ready to move and a sensor of one kind on loopback, calibrated as if the sensor sat at the tool
/// centre point.
class SensorCell : public MotionRig {
 public:
  explicit SensorCell(const Kind& kind = kGeneral, rpc_st_matrix matrix = kIdentity) : kind_(kind) {
    rpc_st_sensordata_t sensor = st_get_sensordata(0).value();
    sensor.protocol = kind.protocol;
    sensor.host = rpc_st_text("127.0.0.1");
    sensor.port = peer.port();
    sensor.timeout = 300;
    sensor.joint_num = 4;
    sensor.mat = matrix;
    EXPECT_TRUE(st_set_sensordata(0, sensor).value());
    rpc_st_searchdata_t search{.joint_num = 7};
    EXPECT_TRUE(st_set_searchdata(2, search).value());
    search.eh = 1;
    EXPECT_TRUE(st_set_searchdata(3, search).value());
  }

  /// The sensor sees a seam at y, z millimetres.
  void see(double y, double z) {
    peer.set(2, kind_.valid);
    peer.set(3, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(y * 100))));
    peer.set(4, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(z * 100))));
  }
  void see_nothing() { peer.set(2, 0); }

  ModbusPeer peer{0, 300};

 private:
  Kind kind_;
};

class EachSensor : public TestWithParam<Kind> {};

TEST_P(EachSensor, SwitchesTheLaserAndCorrectsAPointByTheSeam) {
  const Kind kind = GetParam();
  SensorCell cell(kind);
  cell.see(-2, 3);
  const double started = cell.seconds();
  ASSERT_EQ(run_program(cell, {"SENSORON", "TRACKON ID=1", "SENSORSEARCH ID=3 P[10]", "TRACKOFF"}), ran_to_end())
      << cell.log().dump();
  EXPECT_GE(cell.seconds() - started, 1.0);
  EXPECT_EQ(cell.peer.get(kind.laser), kind.laser_on);
  EXPECT_EQ(cell.peer.get(kind.job), 7);
  if (kind.protocol == st_protocol::General) {
    EXPECT_EQ(cell.peer.get(103), 0);  // Tracking on, then off.
  }

  // Through the identity the sensor's axes are the tool's.
  const rpc_se_point point = se_data_get_P(9).value();
  const MATH64_Frame3 flange = mot_get_target_by_joint(mot_get_motion_info().joints, {});
  const MATH64_Vector3 expected = flange.pos * kMmPerMetre + flange.rot * MATH64_Vector3{0, -2, 3};
  if (kind.signed_offsets) {
    EXPECT_THAT(point.robot_values, ElementsAre(DoubleNear(expected.x, 1e-6), DoubleNear(expected.y, 1e-6),
                                                DoubleNear(expected.z, 1e-6), 0, 0, 0));
  } else {
    // These sensors read their offsets unsigned: -2 mm arrives as 653.36 mm.
    const MATH64_Vector3 unsigned_seen = flange.pos * kMmPerMetre + flange.rot * MATH64_Vector3{0, 653.36, 3};
    EXPECT_NEAR(point.robot_values[1], unsigned_seen.y, 1e-3);
  }
  EXPECT_FALSE(plc_get_sm_buffer()[kSmNoSeam]);

  // TRACKON twice fails, unless the sensor refused tracking the first time.
  const ProgramEnd twice = run_program(cell, {"TRACKON ID=1", "TRACKON ID=2", "TRACKOFF"});
  EXPECT_EQ(twice, kind.tracks ? failed_at(2, {211026}) : ran_to_end());

  // A read that fails drops the connection, and the next SENSORON makes it again.
  cell.peer.hold(true);
  EXPECT_EQ(st_get_info().state, st_sensor_state::Connected);
  cell.peer.hold(false);
  EXPECT_EQ(st_get_info().state, st_sensor_state::NotConnected);
  ASSERT_EQ(run_program(cell, {"SENSORON", "TRACKOFF", "SENSOROFF"}), ran_to_end()) << cell.log().dump();
  EXPECT_EQ(cell.peer.get(kind.laser), 0);
}

INSTANTIATE_TEST_SUITE_P(SeamSensor, EachSensor, Values(kGeneral, kCrnt, kFullv),
                         [](const auto& info) { return info.param.name; });

TEST(SeamTracking, AMissedSeamFailsOrGoesOnAsTheSearchDataSays) {
  SensorCell cell;
  cell.see_nothing();
  EXPECT_EQ(run_program(cell, {"SENSORON", "SENSORSEARCH ID=3 P[10]"}), failed_at(2, {211031}));
  EXPECT_TRUE(plc_get_sm_buffer()[kSmNoSeam]);

  // With `eh` set the program goes on, but the sensor takes no orders until the program starts again.
  EXPECT_EQ(run_program(cell, {"SENSORON", "SENSORSEARCH ID=4 P[10]", "I[1] = 1", "SENSORON"}), failed_at(4, {211031}));
  cell.log().clear();
  start_task(cell);
  EXPECT_EQ(await_task(cell), ran_to_end());
  EXPECT_FALSE(plc_get_sm_buffer()[kSmNoSeam]);

  // A link that fails in the middle counts as no seam.
  cell.see(1, 1);
  open_lines(cell, {"SENSORON", "SENSORSEARCH ID=3 P[10]"});
  start_task(cell);
  cell.run_for(0.5);
  cell.peer.hold(true);
  EXPECT_EQ(await_task(cell), failed_at(2, {211031})) << cell.log().dump();
  cell.peer.hold(false);
}

TEST(SeamTracking, InstructionsRefuseWhatTheyCannotDo) {
  SensorCell cell(kGeneral, {});
  EXPECT_EQ(run_program(cell, {"SENSOROFF", "TRACKON ID=1"}), failed_at(2, {211029}));
  EXPECT_TRUE(cell.log().has(211021));  // A warning: the laser is switched off all the same.
  const struct {
    Lines lines;
    ProgramEnd end;
  } kCases[] = {
      {{"SENSORON", "SENSORSEARCH ID=3 P[10]"}, failed_at(2, {211033})},
      {{"SENSORSEARCH ID=33 P[10]"}, failed_at(1, {211025})},
      {{"SENSORSEARCH ID=3 D[10]"}, failed_at(1, {82})},
      {{"SENSORSEARCH ID=3"}, failed_at(1)},
      {{"TRACKON ID=0"}, failed_at(1, {211022})},
      {{"TRACKON N=1"}, failed_at(1, {82})},
      {{"SENSORON", "SENSORSEARCH ID=3 LP[5]", "$LP[5]=[[0,0,0,0,0,0],[0,0,0,0,0,0],[0,0,0],65,0,0,0]"},
       failed_at(2, {82})},
  };
  for (const auto& [lines, end] : kCases) EXPECT_EQ(run_program(cell, lines), end) << lines.back();
  EXPECT_NE(cell.peer.get(100), 7) << "An uncalibrated search told the sensor its job";
}

TEST(SeamTracking, AStalledSensorKeepsNoOneButItsCallerWaiting) {
  SensorCell cell;
  ASSERT_EQ(run_program(cell, {"SENSORON", "TRACKON ID=1"}), ran_to_end());
  cell.peer.hold(true);
  const int before = cell.peer.requests();
  std::atomic<bool> returned = false;
  std::jthread caller([&] {
    st_set_param_int(kStSetJointNum, 3);  // Holds the package and the sensor for the whole time-out.
    returned = true;
  });
  while (cell.peer.requests() == before) std::this_thread::yield();
  for (int pass = 0; pass < 100; ++pass) st_loop();
  EXPECT_FALSE(returned) << "The real-time pass waited for the sensor";
  caller.join();
  cell.peer.hold(false);

  // While tracking, the real-time pass only asks for the reading that the sensor's own thread then takes.
  ASSERT_EQ(run_program(cell, {"SENSORON"}), ran_to_end());
  const int requests = cell.peer.requests();
  for (int pass = 0; pass < 100; ++pass) st_loop();
  EXPECT_EQ(cell.peer.requests(), requests);
  st_sensor_loop();
  EXPECT_EQ(cell.peer.requests(), requests + 1);
}

TEST(SeamCalibration, RecoversAPlantedMounting) {
  const MATH64_Frame3 mounting = MATH64_Frame3Init4(12, -30, 85, 0.2, -0.1, 1.2);  // mm
  rpc_st_matrix planted{};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c)
      planted[4 * static_cast<std::size_t>(r) + static_cast<std::size_t>(c)] = mounting.rot(r, c);
    planted[4 * static_cast<std::size_t>(r) + 3] = mounting.pos[r];
  }
  planted[15] = 1;
  const MATH64_Vector3 reference{800, 100, 300};
  rpc_st_calib_pairs pairs{};
  pairs[0].pose = {reference.x, reference.y, reference.z};
  for (int i = 1; i < kStCalibPairs; ++i) {
    const rpc_st_mot_frame_t turned{0, 0, 0, 170.0 + 3 * i, 5.0 * (i % 3) - 4, 20.0 * i};
    const MATH64_Vector3 seen{0, 3.0 * i - 9, 2.0 * (i % 2) - 1};  // The laser's plane: x is 0.
    const MATH64_Frame3 tool =
        MATH64_Frame3Init4(0, 0, 0, from_degrees(turned.rx), from_degrees(turned.ry), from_degrees(turned.rz));
    const MATH64_Vector3 position = reference - tool.rot * (mounting * seen);
    pairs[static_cast<std::size_t>(i)] = {
        {position.x, position.y, position.z, turned.rx, turned.ry, turned.rz}, seen.x, seen.y, seen.z};
  }
  RpcCell cell;
  rpc_st_matrix matrix{};
  double error = -1;
  ASSERT_TRUE(rpc_st_calib_sensor_in_hand(cell.client(), 0, pairs, matrix, error));
  EXPECT_NEAR(error, 0, 1e-6);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      const std::size_t at = 4 * static_cast<std::size_t>(r) + static_cast<std::size_t>(c);
      // The sensor never reports an x, so its column is not determined and comes out 0.
      EXPECT_NEAR(matrix[at], c == 0 && r < 3 ? 0 : planted[at], 1e-6) << r << "," << c;
    }
  }
  EXPECT_FALSE(rpc_st_calib_sensor_in_hand(cell.client(), 8, pairs, matrix, error).exchanged);
  rpc_st_calib_result fixed{.result = 5};
  ASSERT_TRUE(rpc_call(cell.client(), kRpcStCalibSensorToHand, {.pairs = pairs}, fixed));
  EXPECT_EQ(fixed.result, 0);

  // All samples alike: met exactly, though nothing is determined.
  rpc_st_calib_pairs alike{};
  std::ranges::fill(alike, pairs[1]);
  alike[0] = pairs[0];
  const st_calibration degenerate = la_calib_sensor_in_hand(alike);
  EXPECT_NEAR(degenerate.error, 0, 1e-6);
  EXPECT_THAT(std::span(degenerate.matrix).last<4>(), ElementsAre(0, 0, 0, DoubleNear(1, 1e-12)));
}

TEST(SeamCalibration, MapsASensorPointThroughThePose) {
  EXPECT_THAT(la_get_target_sensor_in_hand({100, 0, 0, 0, 0, 0}, {0, 5, 7}, kIdentity), ElementsAre(100, 5, 7));
  EXPECT_THAT(la_get_target_sensor_in_hand({0, 0, 0, 0, 0, 90}, {1, 0, 0}, kIdentity),
              ElementsAre(DoubleNear(0, 1e-12), DoubleNear(1, 1e-12), 0));
}

TEST(SeamRecords, ReadBackFromTheirFilesAsTheyWereSent) {
  RpcCell cell;
  Client* client = cell.client();
  rpc_st_sensordata_t sensor = st_get_sensordata(3).value();
  // The longest text that a file gives back: a field's 48 bytes without a NUL would come back one shorter.
  sensor.desc = rpc_st_text("a\"b\\c: #{[焊缝\n'" + std::string(29, 'd'));
  sensor.host = rpc_st_text("10.0.0.7");
  sensor.port = 502;
  sensor.record_pitch = 0.25F;
  sensor.tool = 3;
  sensor.user = -1;
  sensor.cps[6] = {{1, 2, 3, 4, 5, 6}, 7, 8, 9};
  sensor.mat = kIdentity;
  sensor.reserved1 = {1, 1, 1, 1};
  const rpc_st_trackdata_t track{.desc = rpc_st_text("track"), .sensitivity = 2.5F, .end_detect_do_pin = 9};
  const rpc_st_searchdata_t search{.eh = 1, .desc = rpc_st_text("search"), .dyn_search_spd = 12.5F};
  ASSERT_TRUE(rpc_st_set_sensordata(client, 3, sensor) && rpc_st_set_trackdata(client, 31, track) &&
              rpc_st_set_searchdata(client, 0, search));
  cell.restart();

  rpc_st_sensordata_t read{.reserved1 = {5, 5, 5, 5}};
  ASSERT_TRUE(rpc_st_get_sensordata(client, 3, read));
  sensor.id = 4;
  sensor.desc = rpc_st_text(sensor.desc.view());  // The file keeps 47 bytes, whole characters.
  sensor.reserved1 = {5, 5, 5, 5};
  EXPECT_EQ(read, sensor);
  rpc_st_trackdata_t read_track;
  rpc_st_searchdata_t read_search;
  ASSERT_TRUE(rpc_st_get_trackdata(client, 31, read_track) && rpc_st_get_searchdata(client, 0, read_search));
  EXPECT_EQ(read_track,
            (rpc_st_trackdata_t{.id = 32, .desc = rpc_st_text("track"), .sensitivity = 2.5F, .end_detect_do_pin = 9}));
  EXPECT_EQ(read_search,
            (rpc_st_searchdata_t{.id = 1, .eh = 1, .desc = rpc_st_text("search"), .dyn_search_spd = 12.5F}));
  EXPECT_THAT(cell.files().read("config/sensordata.yml"),
              AllOf(StartsWith("---\nitems:\n- id: 1\n  desc: \"\"\n  basic: {protocol: 0, joint_num: 0, "
                               "record_type: 0, record_pitch: 0.000000}\n  comm: {host: \"\", port: 0, timeout: 2000, "
                               "sample_rate: 30}\n"),
                    HasSubstr("\n  tool: 3\n  user: -1\n  cps:\n  - [0.000000,"),
                    HasSubstr("  - [1.000000,2.000000,3.000000,4.000000,5.000000,6.000000,7.000000,8.000000,9.000000]\n"
                              "  mat: [1.000000,0.000000,"),
                    EndsWith("...\n")));
  EXPECT_THAT(cell.files().read("config/stsearchdata.yml"),
              HasSubstr("  basic: {joint_num: 0, search_type: 0, detect_count: 0, y_bias: 0.000000, z_bias: 0.000000, "
                        "eh: 1}\n  retry: {count: 0, dir: 0, dist: 0.000000}\n"));

  // Bad indexes get the error response; a save that fails keeps the old record.
  EXPECT_FALSE(rpc_st_get_sensordata(client, 8, read));
  EXPECT_TRUE(rpc_st_get_sensordata(client, 7, read));
  EXPECT_FALSE(rpc_st_set_trackdata(client, 32, track).exchanged);
  cell.files().block_saving("config/sttrackdata.yml");
  const RpcResult refused = rpc_st_set_trackdata(client, 31, {});
  EXPECT_TRUE(refused.exchanged && !refused);
  EXPECT_TRUE(cell.log().has(211010));
  ASSERT_TRUE(rpc_st_get_trackdata(client, 31, read_track));
  EXPECT_EQ(read_track.sensitivity, 2.5F);

  // The named values go to the sensor, whatever it answers.
  EXPECT_TRUE(rpc_sys_set_int(client, rpc_param_category_enum::SeamTracking, kStSetJointNum, 3));
  EXPECT_FALSE(rpc_sys_set_int(client, rpc_param_category_enum::SeamTracking, "st_unknown", 1));
  rpc_st_info_t info;
  ASSERT_TRUE(rpc_st_get_info(client, info));
  EXPECT_EQ(std::tuple(info.valid, info.state), std::tuple(1, st_sensor_state::NotConnected));
}

TEST(SeamFiles, FillTheirTablesByPosition) {
  RpcCell cell({.prepare = [](const TempCell& files) {
    files.write("config/sensordata.yml",
                "items:\n- {id: 5, desc: one, mat: [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20]}\n- {id: 9}\n"
                "- {id: 2, cps: [[1], [2], 3, [4], [5], [6], [7], [8]]}\n");
    files.write("config/sttrackdata.yml", "- 1\n- 2\n");
  }});
  EXPECT_EQ(st_get_sensordata(0)->id, 5);
  EXPECT_EQ(st_get_sensordata(0)->tool, -1);
  EXPECT_EQ(st_get_sensordata(1)->sample_rate, 30);
  EXPECT_EQ(st_get_sensordata(2)->cps[3].pose.x, 4);
  EXPECT_EQ(st_get_sensordata(2)->cps[2].pose.x, 0);
  EXPECT_EQ(st_get_sensordata(0)->mat[15], 16);
  EXPECT_EQ(st_get_sensordata(5), st_default_sensordata());
  // A list where the file's keys belong is damage.
  EXPECT_TRUE(cell.log().has(211009));
  EXPECT_TRUE(cell.log().has(201003));
}

TEST(SeamRecords, TravelAtTheirOffsets) {
  RpcCell cell;
  const Payload sensor = Payload(800).put(0, 2).put(8, 7).put(12, 9).put(68, 25).text(72, "10.1.1.1").put(120, 502);
  EXPECT_EQ(cell.call(11001, sensor).i64(), 1);
  const Payload read = cell.call(11000, Payload(8).put(0, 2));
  // The file numbers its items by their places, and so does what is in force: the third is 3, whatever was sent.
  EXPECT_EQ(std::tuple(read.size(), read.i32(0), read.i32(4), read.i32(60), read.text_at(64), read.i32(112)),
            std::tuple(792U, 3, 0, 25, std::string("10.1.1.1"), 502));
  EXPECT_FALSE(cell.ask(11000, Payload(8).put(0, 8)));
  EXPECT_EQ(cell.call(11003, Payload(112).put(0, 31).put(12, 9)).i64(), 1);
  EXPECT_EQ(cell.call(11002, Payload(8).put(0, 31)).i32(4), 0);
  EXPECT_EQ(cell.call(11006, Payload(8)).i32(0), 1);
  EXPECT_FALSE(cell.ask(11007, Payload(512).put(0, 8)));
  EXPECT_EQ(cell.call(11007, Payload(512).put(0, 7)).i64(), 1);
  EXPECT_EQ(cell.call(11008, Payload(512)), Payload(144));
}

}  // namespace
}  // namespace tesmar::test
