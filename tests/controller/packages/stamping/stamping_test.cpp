// Press tending: the templates against a simulated press and gripper, the alarms, and the configuration.
#include <gmock/gmock.h>

#include "controller/core/format.h"
#include "controller/core/units.h"
#include "controller/devices/io/io.h"
#include "controller/packages/stamping/stamp_conf.h"
#include "controller/packages/stamping/stamp_system.h"
#include "controller/script/engine/templates.h"
#include "pendant/rpc/stamping.h"
#include "tests/support/motion_rig.h"
#include "tests/support/programs.h"
#include "tests/support/rpc_cell.h"

namespace tesmar::test {
namespace {

using namespace testing;

// Pins from 0, beyond the bus terminals.
constexpr int kAttached = 130, kTop = 131, kSingle = 132, kTop2 = 133, kValve = 110, kStroke = 111, kStroke2 = 112;
constexpr int kNoStroke = 205019, kNoReturn = 205020, kSecondStroke = 205021;

/// A press that strokes when its output comes on, and a gripper that holds a blank while its valve is on.
struct Press {
  enum class Fault { None, NeverStarts, NeverReturns, StrokesTwice };

  Fault fault = Fault::None;
  double leave_after = 0.1, stroke_time = 0.3;
  int strokes = 0;
  bool at_top = true;
  bool press2_at_top = true;

  void step(double now) {
    const bool ordered = io_read_ext_do(kStroke);
    if (ordered && !was_ordered_ && fault != Fault::NeverStarts) {
      start_ = now;
      started_ = true;
    }
    was_ordered_ = ordered;
    const double t = started_ ? now - start_ : -1;
    const bool in_stroke = t >= leave_after && t < leave_after + stroke_time;
    const bool again =
        fault == Fault::StrokesTwice && t >= 2 * leave_after + stroke_time && t < 2 * leave_after + 2 * stroke_time;
    const bool down = in_stroke || again || (fault == Fault::NeverReturns && t >= leave_after);
    if (at_top && down) ++strokes;
    at_top = !down;
    io_write_ext_di(kTop, at_top);
    io_write_ext_di(kTop2, press2_at_top);
    io_write_ext_di(kSingle, true);
    io_write_ext_di(kAttached, io_read_ext_do(kValve));
  }

 private:
  bool was_ordered_ = false;
  double start_ = 0;
  bool started_ = false;
};

rpc_stamp_cfg_t press_config(int work_mode = 2) {
  return {.work_mode = work_mode,
          .object_attached = kAttached + 1,
          .press_tdc = kTop + 1,
          .press_single_mode = kSingle + 1,
          .press2_tdc = kTop2 + 1,
          .pick_valve = kValve + 1,
          .press_stamp = kStroke + 1,
          .press2_stamp = kStroke2 + 1,
          .stamp_resp = 500,
          .stamp_cycle = 1000,
          .restamp_check = 1500,
          .stamp_resp2 = 500,
          .stamp_cycle2 = 1000,
          .restamp_check2 = 1500,
          .pick = 2000,
          .place = 2000};
}

class PressCell : public MotionRig {
 public:
  explicit PressCell(int work_mode = 2) : origin_(pose()), start_(joints()) {
    EXPECT_TRUE(stamp_set_config(press_config(work_mode)));
    every(0.002, [this] { press.step(seconds()); });
    run_for(0.1);
  }

  /// A template with its eight positions taught: the first as joints, the others a few centimetres about.
  Lines taught_template(int number) const {
    Lines lines;
    for (const std::string_view line : se_prog_template_get(number)) lines.emplace_back(line);
    lines.push_back(format_text("$LP[1]=[[%f,%f,%f,%f,%f,%f],[0,0,0,0,0,0],[0,0,0],0,0,1,0]",
                                to_degrees(start_.robot[0]), to_degrees(start_.robot[1]), to_degrees(start_.robot[2]),
                                to_degrees(start_.robot[3]), to_degrees(start_.robot[4]), to_degrees(start_.robot[5]))
                        .c_str());
    const auto [roll, pitch, yaw] = MATH64_Rotation3GetRPY(origin_.rot);
    for (int n = 2; n <= 11; ++n) {
      lines.push_back(format_text("$LP[%d]=[[%f,%f,%f,%f,%f,%f],[0,0,0,0,0,0],[0,0,0],0,0,0,0]", n,
                                  to_mm(origin_.pos.x) + 10 * (n % 3), to_mm(origin_.pos.y) + 10 * (n % 4),
                                  to_mm(origin_.pos.z) - 5 * (n % 2), to_degrees(roll), to_degrees(pitch),
                                  to_degrees(yaw))
                          .c_str());
    }
    return lines;
  }

  Press press;

 private:
  MATH64_Frame3 origin_;
  mot_joints start_;
};

TEST(Stamping, TheTemplatesTendAPress) {
  PressCell cell;
  for (const int number : {1, 2, 4}) {
    cell.press.strokes = 0;
    EXPECT_EQ(run_program(cell, cell.taught_template(number)), ran_to_end()) << number << cell.log().dump();
    EXPECT_EQ(cell.press.strokes, 1) << number;
    EXPECT_FALSE(io_read_ext_do(kStroke)) << "The stroke output stays on";
  }
  EXPECT_EQ(stamp_get_phase(), stamp_phase::Placed);  // The last template ends by putting the part away.
  EXPECT_EQ(run_program(cell, cell.taught_template(3)), ran_to_end()) << cell.log().dump();
}

TEST(Stamping, APressThatMisbehavesStopsTheCycleWithItsAlarm) {
  using enum Press::Fault;
  for (const auto& [fault, alarm] : {std::pair(NeverStarts, kNoStroke), std::pair(NeverReturns, kNoReturn),
                                     std::pair(StrokesTwice, kSecondStroke)}) {
    PressCell cell;
    cell.press.fault = fault;
    const Lines lines = cell.taught_template(1);
    const int stamp_line = static_cast<int>(std::ranges::find(lines, "STAMP ID=1") - lines.begin()) + 1;
    EXPECT_EQ(run_program(cell, lines), failed_at(stamp_line, {alarm})) << alarm << cell.log().dump();
    EXPECT_FALSE(io_read_ext_do(kStroke));

    // Until the program is opened again, every stamping instruction fails.
    cell.log().clear();
    start_task(cell);
    EXPECT_EQ(await_task(cell), failed_at(stamp_line));
    cell.press.fault = None;
    EXPECT_EQ(run_program(cell, lines), ran_to_end()) << cell.log().dump();
  }
}

TEST(Stamping, InstructionsCheckThePressBeforeTheyAct) {
  PressCell cell;
  EXPECT_EQ(run_program(cell, {"PICKSTART", "PICK", "PICKEND", "STAMP ID=3"}), failed_at(4, {205026}));
  io_write_ext_do(kValve, false);
  cell.run_for(0.1);
  EXPECT_EQ(run_program(cell, {"PLACESTART"}), failed_at(1, {205015}));
  EXPECT_EQ(run_program(cell, {"PICK", "PICKEND", "STAMP ID=1"}), failed_at(3));
  EXPECT_EQ(run_program(cell, {"STAMP N=1"}), failed_at(1, {82}));
  cell.press.press2_at_top = false;
  EXPECT_EQ(run_program(cell, {"PICK", "PICKEND", "PLACE", "PLACEEND", "STAMP ID=2"}), failed_at(5, {205022}));
  EXPECT_FALSE(io_read_ext_do(kStroke2));
  cell.every(0.002, [] { io_write_ext_di(kSingle, false); });
  EXPECT_EQ(run_program(cell, {"PICKSTART"}), failed_at(1, {205011}));
}

TEST(Stamping, WorkModeOneWaitsForPermissionsThatNothingGives) {
  PressCell cell(1);
  EXPECT_EQ(run_program(cell, {"PICKSTART"}), failed_at(1, {205013}));
  // After a pick the place window opens too, and runs out in its turn.
  EXPECT_EQ(run_program(cell, {"PICK"}), failed_at(1));
  ASSERT_TRUE(stamp_set_config(press_config(3)));
  ASSERT_EQ(run_program(cell, {"PICK", "PICKEND"}), ran_to_end());
  ASSERT_TRUE(stamp_set_config(press_config(1)));
  EXPECT_EQ(run_program(cell, {"PLACESTART"}), failed_at(1, {205016}));
}

TEST(StampingRecords, ReadBackFromTheFileAsTheyWereSent) {
  RpcCell cell;
  rpc_stamp_cfg_t cfg{.reserved1 = {9, 9, 9, 9}};
  ASSERT_TRUE(rpc_stamp_get_cfg(cell.client(), cfg));
  EXPECT_EQ(cfg.work_mode, 2);  // No file yet.
  EXPECT_EQ(cfg.reserved1, (rpc_unused<4>{9, 9, 9, 9}));

  cfg = press_config();
  // A host that fills its field without a NUL would come back a byte shorter: it is refused.
  cfg.host = rpc_stamp_text::whole("a\"b\\c: #{[冲压\n'" + std::string(32, 'h'));
  EXPECT_FALSE(rpc_stamp_set_cfg(cell.client(), cfg));
  EXPECT_TRUE(cell.log().has(201'145));
  cfg.host = rpc_stamp_text("a\"b\\c: #{[冲压\n'" + std::string(31, 'h'));
  cfg.robot_ids = {1, 2, 250};
  cfg.lift_acc = 0.1F;
  cfg.sched = 7;
  cfg.reserved2 = {1, 2, 3, 4};
  ASSERT_TRUE(rpc_stamp_set_cfg(cell.client(), cfg));
  rpc_stamp_cfg_t read{};
  ASSERT_TRUE(rpc_stamp_get_cfg(cell.client(), read));
  cfg.reserved2 = {};
  EXPECT_EQ(read, cfg);  // All 47 bytes of the host.
  EXPECT_EQ(stamp_get_config().reserved2, rpc_unused<4>{});

  cell.restart();
  ASSERT_TRUE(rpc_stamp_get_cfg(cell.client(), read));
  EXPECT_EQ(read, cfg);
  EXPECT_THAT(cell.files().read("config/stamp.yml"),
              AllOf(StartsWith("---\nwork_mode: 2\nrobot_ids: [1,2,250,0,"),
                    HasSubstr("\ndi_pin: {object_attached: 131, prev_press_tdc: 0, press_tdc: 132, "),
                    HasSubstr("\nspd: {lift_acc: 0.100000, fst_model: 0.000000, max_lin: 0.000000, max_rot: 0.000000}"),
                    HasSubstr("\ntime: {stamp_resp: 500, stamp_cycle: 1000, restamp_check: 1500, stamp_resp2: 500, "),
                    EndsWith("\noutput: {sched: 7}\n...\n")));

  // A save that fails changes nothing.
  cell.files().block_saving("config/stamp.yml");
  const RpcResult refused = rpc_stamp_set_cfg(cell.client(), {});
  EXPECT_TRUE(refused.exchanged && !refused);
  EXPECT_TRUE(cell.log().has(205005));
  ASSERT_TRUE(rpc_stamp_get_cfg(cell.client(), read));
  EXPECT_EQ(read.sched, 7);

  rpc_stamp_info_t info{.enabled = 5};
  ASSERT_TRUE(rpc_stamp_get_info(cell.client(), info));
  EXPECT_EQ(info.enabled, 0);
}

TEST(StampingFiles, TakeWhatFitsAndIgnoreTheRest) {
  RpcCell cell({.prepare = [](const TempCell& files) {
    files.write("config/stamp.yml",
                "robot_ids: [300, 7, " + std::string(80, '1') + "]\ntime: 5\nspd: {max_lin: 0.1}\n");
  }});
  const rpc_stamp_cfg_t cfg = stamp_get_config();
  EXPECT_EQ(std::pair(int{cfg.robot_ids[0]}, int{cfg.robot_ids[1]}), std::pair(0, 7))
      << "300 is no byte: not wrapped to 44";
  EXPECT_THAT(cell.log().dump(), testing::HasSubstr("robot_ids[1] holds \"300\", outside 0 to 255"));
  EXPECT_EQ(cfg.work_mode, 2);
  EXPECT_EQ(cfg.max_lin, 0.1F);
  EXPECT_TRUE(cell.log().has(205003));
}

TEST(StampingRecords, TravelAtTheirOffsets) {
  RpcCell cell;
  EXPECT_EQ(cell.call(10000, Payload(8)).i32(0), 2);
  const Payload sent =
      Payload(232).put(0, 1).put(4, 9).put(76, 9).text(120, std::string(47, 'h')).put(224, 5).put(228, 9);
  EXPECT_EQ(cell.call(10001, sent).i64(), 1);
  const Payload cfg = cell.call(10000, Payload(8));
  EXPECT_EQ(std::tuple(cfg.size(), cfg.i32(0), cfg.i32(4), cfg.i32(76), cfg.i32(224), cfg.i32(228)),
            std::tuple(232U, 1, 0, 0, 5, 0));
  EXPECT_EQ(cfg.bytes.substr(120, 48), std::string(47, 'h') + '\0');
  EXPECT_EQ(cell.call(10002, Payload(8)), Payload(20));
}

}  // namespace
}  // namespace tesmar::test
