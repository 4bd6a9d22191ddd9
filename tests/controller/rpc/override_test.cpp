// A new speed override over the wire reaches a continuous jog that the pendant repeats every 50 ms, and a program's
// line, within a few cycles: lowered as fast as a stop would brake, raised as fast as the start accelerated.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include "controller/core/system_info.h"
#include "controller/devices/io/io.h"
#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_kinematics.h"
#include "controller/script/engine/data.h"
#include "tests/support/motion_rig.h"
#include "tests/support/programs.h"
#include "tests/support/rpc_cell.h"

namespace tesmar::test {
namespace {

constexpr int kToolIndex = 5;
const MATH64_Frame3 kTool = MATH64_Frame3Init4(0.01, 0, 0.12, 0, 0, 0);
constexpr double kLinearLimit = 0.25, kRotLimit = 45 * std::numbers::pi / 180;
enum Code { kBaseX = 3, kToolZ = 8 };

/// The speed of the robot in each motion cycle, as its status reports it.
class SpeedLog {
 public:
  using Measure = std::function<double(const mot_joints& before, const mot_joints& after)>;
  explicit SpeedLog(Measure measure) : measure_(std::move(measure)) {}

  void sample(double time) {
    const mot_joints joints = mot_get_motion_info().joints;
    if (last_) samples_.push_back({time, measure_(*last_, joints) / ECAT_SRV_LOOP_TIME});
    last_ = joints;
  }

  /// The first time from `from` on at which the speed is within 1 % of `value`, s after `from`; infinity if never.
  double reached(double from, double value) const {
    for (const auto& [time, speed] : samples_) {
      if (time >= from && std::abs(speed - value) <= 0.01 * value) return time - from;
    }
    return std::numeric_limits<double>::infinity();
  }

  /// How long after `from` the robot last moved.
  double stopped(double from) const {
    double last = from;
    for (const auto& [time, speed] : samples_) {
      if (time >= from && speed > 1e-6) last = time;
    }
    return last - from;
  }

  double latest() const { return samples_.empty() ? 0 : samples_.back().second; }

 private:
  Measure measure_;
  std::optional<mot_joints> last_;
  std::vector<std::pair<double, double>> samples_;
};

MATH64_Frame3 tool_pose(const mot_joints& joints) { return mot_get_target_by_joint(joints, {.tool = kTool}); }

double joint_speed(const mot_joints& a, const mot_joints& b) { return std::abs(b.robot[1] - a.robot[1]); }
double travel(const mot_joints& a, const mot_joints& b) { return distance(tool_pose(a).pos, tool_pose(b).pos); }
double turn(const mot_joints& a, const mot_joints& b) {
  return MATH64_Rotation3GetRotAngle(MATH64_Rotation3Inverse(tool_pose(a).rot) * tool_pose(b).rot).angle;
}

TEST(RpcOverride, ReachesAJogAndAProgramsLineWithinTheirBrakingAndAccelerationTimes) {
  struct Case {
    const char* name;
    bool program;
    int id;  ///< Of the jog; none for the program.
    Payload request;
    SpeedLog::Measure measure;
  };
  const Case cases[] = {
      {"J2", false, 2001, Payload(96).put(4, 1).put(88, 1.0), joint_speed},
      {"base X", false, 2065, Payload(32).put(4, kBaseX).put(8, std::array{-1, kToolIndex, -1}).put(24, -kLinearLimit),
       travel},
      {"about tool Z", false, 2066,
       Payload(32).put(4, kToolZ).put(8, std::array{-1, kToolIndex, -1}).put(24, kRotLimit), turn},
      {"MOVL", true, 0, {}, travel},
  };
  constexpr double kPhase = 0.8;  // s
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    RpcCell cell;
    se_data_set_TOOL(kToolIndex, {{10, 0, 120}});
    SpeedLog log(each.measure);
    const auto set_override = [&](double ratio) { cell.call(2024, Payload(16).put(8, ratio)); };
    // The pendant's repeats every 50 ms, or the program that runs by itself.
    const auto run = [&](double seconds) {
      for (int cycle = 0; cycle * ECAT_SRV_LOOP_TIME < seconds; ++cycle) {
        if (!each.program && cycle % 3 == 0) cell.call(each.id, each.request);
        cell.run_for(ECAT_SRV_LOOP_TIME);
        log.sample(cell.seconds());
      }
    };
    if (each.program) {
      ASSERT_TRUE(cell.make_ready());
      open_lines(cell, {"MOVL [[790,600,1080,180,0,180],[0,0,0,0,0,0],[0,0,0],0,0,0,0] V=250 Z=0"});
      start_task(cell);
    } else {
      io_write_sys_di(kSysDiAutoMode, false);
      ASSERT_TRUE(switch_drives_on(cell));
      set_override(1);
      cell.call(2019, Payload(8).put(4, 1));
    }
    const double started = cell.seconds();
    run(kPhase);
    const double full = log.latest();
    ASSERT_GT(full, 0);
    const double lowered = cell.seconds();
    set_override(0.1);
    run(kPhase);
    const double raised = cell.seconds();
    set_override(1);
    run(kPhase);
    const double stopped = cell.seconds();
    cell.call(each.program ? 3028 : 2018, Payload(8).put(4, 0));
    run(0.8);

    const double acceleration_time = log.reached(started, full);
    const double braking_time = log.stopped(stopped);
    const double down = log.reached(lowered, 0.1 * full);
    const double up = log.reached(raised, full);
    EXPECT_LE(down, braking_time);
    EXPECT_LE(up, acceleration_time);
    RecordProperty(std::string(each.name) + " s: acceleration, braking, 100 to 10 %, 10 to 100 %",
                   testing::PrintToString(std::array{acceleration_time, braking_time, down, up}));
    EXPECT_EQ(cell.log().errors(), "");
  }
}

}  // namespace
}  // namespace tesmar::test
