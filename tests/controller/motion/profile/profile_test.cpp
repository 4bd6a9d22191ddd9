// The velocity profile on hand-made points of one axis, the filters and the friction table.
#include "controller/motion/profile/profile.h"

#include <gtest/gtest.h>

#include <memory>

#include "controller/core/system_info.h"
#include "controller/motion/profile/filter.h"
#include "controller/motion/profile/friction.h"
#include "controller/motion/profile/point_limits.h"
#include "controller/motion/profile/point_queue.h"

namespace tesmar {
namespace {

/// An axis with a top speed of 1, so that path lengths are its own travel.
class Profile : public testing::Test {
 protected:
  Profile() {
    common.axis_count = common.cfg.robot.dof = common.robot.dof = 1;
    common.cfg.motion.joint_vel_rot = 1;
    common.joints[0] = {.vel_max = 1, .acc_max = 5, .jerk_max = 50, .m_vel_max = 1};
  }

  vp_point leg(double from, double to) const {
    vp_point point{.len = std::abs(to - from), .full_len = std::abs(to - from), .t1 = 1};
    point.cubic[0] = {from, to > from ? 1.0 : -1.0, 0, 0, std::min(from, to), std::max(from, to)};
    update_point_vmax_by_joint(common, nullptr, point);
    update_point_amax(common, point);
    vp_update_point_limit(point, 1, 1);
    update_point_s_time(false, point);
    return point;
  }

  vp_point pause_at(double position, double seconds) const {
    vp_point point = vp_get_point_by_point(common, leg(position, position + 1), 0, 0);
    point.time = seconds;
    return point;
  }

  /// Runs to the end of the points and answers every set-point.
  std::vector<double> run(double start, double s_start = 0) {
    std::vector<double> positions;
    for (bool made = vp_move_init(common, state, {start}, false, s_start, 1); made;
         made = vp_move(common, state, false)) {
      for (int k = 0; k < ECAT_SRV_INT_NUM; ++k) positions.push_back(state.sub[k].q[0]);
    }
    return positions;
  }

  mot_common common;
  std::unique_ptr<vp_state> storage = std::make_unique<vp_state>();
  vp_state& state = *storage;
};

TEST_F(Profile, RingRefusesTheWrongSortAndAPointTooManyAndWrapsAround) {
  EXPECT_FALSE(vp_push_points(state, pause_at(0, 1)));
  EXPECT_FALSE(vp_push_points_no_move(state, leg(0, 1)));
  int pushed = 0;
  const auto push_next = [&] { return vp_push_points(state, leg(pushed * 0.001, (pushed + 1) * 0.001)) && ++pushed; };
  while (push_next()) continue;
  EXPECT_EQ(pushed, 200);

  ASSERT_TRUE(vp_move_init(common, state, {}, false, 0, 1));
  while (pushed < 500) ASSERT_TRUE(push_next() || vp_move(common, state, false));
  while (vp_move(common, state, false)) continue;
  EXPECT_DOUBLE_EQ(state.cur.q[0], 0.5);
  EXPECT_TRUE(state.points.empty());
}

TEST_F(Profile, StandsOnANoMovePointAndResumesInTheMiddleOfOne) {
  for (const double stood_already : {0.0, 0.2}) {
    ASSERT_TRUE(vp_push_points_no_move(state, pause_at(0, 0.3)) && vp_push_points(state, leg(0, 0.1)));
    const std::vector<double> positions = run(0, stood_already);
    EXPECT_NEAR(std::ranges::count(positions, 0.0) * ECAT_COM_TIME, 0.3 - stood_already, ECAT_SRV_LOOP_TIME);
    EXPECT_DOUBLE_EQ(positions.back(), 0.1);
  }
}

TEST_F(Profile, ReversalIsQuickerThanAStopAndAStart) {
  const auto steps_there_and_back = [&](auto push_back_leg) {
    EXPECT_TRUE(vp_push_points(state, leg(0, 0.3)));
    vp_set_last_point_stop(state);
    EXPECT_TRUE(push_back_leg(state, leg(0.3, 0)));
    const std::vector<double> positions = run(0);
    EXPECT_NEAR(std::ranges::max(positions), 0.3, 1e-6);
    return positions.size();
  };
  EXPECT_LT(steps_there_and_back(vp_push_points_inv_dir) + 50, steps_there_and_back(vp_push_points));
}

TEST_F(Profile, FailsRatherThanJumpOrStandForEver) {
  ASSERT_TRUE(vp_push_points(state, leg(0, 1)));
  EXPECT_FALSE(vp_move_init(common, state, {0.018}, false, 0, 1));
  state.points.back().raw_limits.v_cmd = vp_quad_limit::constant(0);
  EXPECT_FALSE(vp_move_init(common, state, {}, false, 0, 1));
}

TEST(Filter, AveragesItsLevelPlusOneSamplesAndReportsItsDelays) {
  mot_filter_set_param(8);
  mot_filter_reset(std::array{0.1, 0.0});
  for (int sample = 1; sample <= 10; ++sample) {
    std::array values{0.1, 9.0};
    mot_filter_exe(values);
    EXPECT_EQ(values[0], 0.1);
    EXPECT_DOUBLE_EQ(values[1], std::min(sample, 9));
  }
  mot_common common;
  common.cfg.motion.servo_delay = 0.01;
  EXPECT_DOUBLE_EQ(vp_get_move_delay(common), 0.0035 + 0.048 + 0.01);
  mot_filter_set_param(150);
  EXPECT_DOUBLE_EQ(vp_get_move_delay_when_stop(common), 0.1 + 0.048 + 0.01);

  mot_filter_set_param(-5);
  std::array values{3.0};
  mot_filter_exe(values);
  EXPECT_EQ(values[0], 3);
  EXPECT_EQ(mot_filter_get_move_delay(), 0);

  mot_trq_filter_reset(std::array{20.0});
  mot_trq_filter_exe(values);
  EXPECT_DOUBLE_EQ(values[0], 19);
}

TEST(Friction, InterpolatesItsTableAndTakesTheSignOfTheSpeed) {
  const mot_joint_compensation row{{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}};
  for (const auto& [speed, torque] : {std::pair{0.0, 0.0}, {0.005, 0.5}, {-0.03, -2}, {0.95, 13}, {2, 14}}) {
    EXPECT_NEAR(mot_fric_exe(row, speed), torque, 1e-12);
  }
}

}  // namespace
}  // namespace tesmar
