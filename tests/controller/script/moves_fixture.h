// A robot that moves through the quarter points of one circle, and how far it strays on the way.
#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "controller/core/units.h"
#include "controller/script/engine/data.h"
#include "controller/script/engine/files.h"
#include "tests/support/motion_rig.h"
#include "tests/support/programs.h"

namespace tesmar::test {

using Mm = MATH64_Vector3;

constexpr double kOnTarget = 0.01;  // mm
constexpr double kOnPath = 0.5;     // mm: the command filter cuts a little into every bend.

inline rpc_se_point tool_down_at(const Mm& place) { return {{place.x, place.y, place.z, 180, 0, 180}}; }
inline rpc_se_point joint_point(std::array<double, 6> degrees) { return {.robot_values = degrees, .is_joint = 1}; }

// P[1] to P[4] are the quarter points of this circle; P[5] is home and P[6] another joint point.
constexpr Mm kCentre{800, 0, 900};
constexpr double kRadius = 100;
constexpr Mm kP1{700, 0, 900}, kP2{800, 100, 900}, kP3{900, 0, 900}, kP4{800, -100, 900};

/// Each test starts with P[1] to P[6] set.
class Moves : public testing::Test {
 protected:
  explicit Moves(const MotionRigOptions& options = {}) : rig_(options) {
    se_data_reset_global_vars();
    se_data_reset_robot_vars();
    int index = 0;
    for (const Mm& place : {kP1, kP2, kP3, kP4}) se_data_set_P(index++, tool_down_at(place));
    se_data_set_P(4, joint_point({0, 0, 0, 0, 90, 0}));
    se_data_set_P(5, joint_point({20, 10, 0, 0, 80, 0}));
  }

  ProgramEnd run(const Lines& lines) {
    open_lines(rig_, lines);
    rig_.clear_trace();
    start_task(rig_);
    return await_task(rig_);
  }

  void go_to_P1() { ASSERT_EQ(run({"MOVJ P[1] VJ=100 ZJ=0"}), ran_to_end()); }

  void step(bool (*direction)()) {
    rig_.clear_trace();
    ASSERT_TRUE(direction()) << rig_.log().errors();
    EXPECT_EQ(await_task(rig_).errors, std::vector<int>());
  }

  void run_until_y_exceeds(double mm) {
    ASSERT_TRUE(rig_.run_until([&] { return place().y > mm; }));
  }

  Mm place() const { return rig_.pose().pos * kMmPerMetre; }
  double away_from(const Mm& point) const { return distance(place(), point); }
  double missed(const Mm& point) const { return to_mm(rig_.trace().closest_approach(point / kMmPerMetre)); }
  double peak(const std::function<double(const Mm&)>& measure) const {
    return rig_.trace().peak([&](int i) { return measure(rig_.trace().pose(i).pos * kMmPerMetre); });
  }
  double off_circle() const {
    return peak([](const Mm& at) { return std::abs(distance(at, kCentre) - kRadius); });
  }
  double top_speed() const {
    return to_mm(rig_.trace().peak([&](int i) { return rig_.trace().tool_speed(i); }));
  }

  MotionRig rig_;
};

}  // namespace tesmar::test
