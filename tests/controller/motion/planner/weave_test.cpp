// The weave patterns, on a seam along y with the tool pointing down: the pattern's "left" is then the world's +x.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "controller/core/system_info.h"
#include "tests/controller/motion/planner/path_measures.h"

namespace tesmar::test {
namespace {

constexpr double kSpeed = 0.02;
constexpr double kLength = 0.05;
constexpr double kWavelength = 0.01;
constexpr double kAmplitude = 0.003;
constexpr double kRadius = 0.002;
constexpr double kTolerance = 0.05 * kMillimetre;

constexpr mot_weave_data weave_of(mot_weave_type type) {
  return {.weave_type = type,
          .hold_mode = true,
          .frequency = kSpeed / kWavelength,
          .amplitude_in_Y = kAmplitude,
          .radius_in_X = kRadius};
}

mot_move_params weaving(const mot_weave_data& weave, double zone = 0) {
  return {.speed = kSpeed, .zone = zone, .addin = {.weave = weave}};
}

/// The offset along the seam, to its left and along the tool at the angle `a` of a period.
using Pattern = std::function<MATH64_Vector3(double a)>;

MATH64_Vector3 sine(double a) { return {0, kAmplitude * std::sin(a), 0}; }

/// How far the tool misses the pattern between its fades.
double miss(const Trace& trace, const MATH64_Vector3& start, double length, const Pattern& pattern) {
  std::vector<MATH64_Vector3> path;
  for (int i = 0; i < trace.size(); ++i) path.push_back(trace.pose(i).pos);
  double worst = 0;
  for (double along = kWavelength / 2; along <= length - kWavelength / 2; along += kWavelength / 16) {
    const MATH64_Vector3 offset = pattern(2 * MATH_Pi * along / kWavelength);
    const MATH64_Vector3 expected = start + MATH64_Vector3{offset.y, along + offset.x, -offset.z};
    double nearest = INFINITY;
    for (std::size_t i = 1; i < path.size(); ++i)
      nearest = std::min(nearest, distance_from_line(expected, path[i - 1], path[i]));
    worst = std::max(worst, nearest);
  }
  return worst;
}

TEST(Weave, PatternsHaveTheirShapeAndFadeToTheEndsOfTheSeam) {
  struct Case {
    const char* name;
    mot_weave_type type;
    std::function<void(mot_weave_data&)> adjust;
    Pattern pattern;
  };
  const auto eight = [](double a) {
    const double side = std::sin(a) >= 0 ? 1 : -1;
    return MATH64_Vector3{kRadius * std::sin(2 * a), side * kAmplitude / 2 * (1 - std::cos(2 * a)), 0};
  };
  const Case cases[] = {
      {"sine", mot_weave_type::Sine, {}, sine},
      {"circle", mot_weave_type::Circle, {}, [](double a) { return sine(a) + kUnitX * kRadius * (1 - std::cos(a)); }},
      {"eight", mot_weave_type::Eight, {}, eight},
      {"lifted", mot_weave_type::Sine, [](auto& weave) { weave.lift_in_Z = 0.002; },
       [](double a) { return sine(a) + kUnitZ * 0.001 * (1 + std::cos(2 * a)); }},
      {"tilted and turned", mot_weave_type::Sine, [](auto& weave) { weave.rot_on_X = 0.5, weave.rot_on_Z = 0.3; },
       [](double a) { return MATH64_Rotation3RPY(0.5, 0, 0.3) * sine(a); }},
      // The tool's y is the seam's direction.
      {"in the tool's frame", mot_weave_type::Sine,
       [](auto& weave) { weave.tool_coord = true, weave.rot_on_Z = MATH_Pi / 2; }, sine},
  };
  MotionRig rig;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mot_weave_data weave = weave_of(c.type);
    if (c.adjust) c.adjust(weave);
    const MATH64_Frame3 start = rig.pose();
    rig.clear_trace();
    queue_line(rig, moved(start, kUnitY * kLength), weaving(weave));
    ASSERT_TRUE(rig.finish()) << rig.log().dump();
    EXPECT_LE(miss(rig.trace(), start.pos, kLength, c.pattern), kTolerance);
    EXPECT_TRUE(is_at(rig, moved(start, kUnitY * kLength)));
    const auto time_past = [&](double along) {
      int i = rig.trace().size() - 1;
      while (rig.trace().pose(i).pos.y > start.pos.y + along) --i;
      return rig.trace()[i].time;
    };
    EXPECT_NEAR(time_past(4.1 * kWavelength) - time_past(1.1 * kWavelength), 3 / weave.frequency, 0.04);
  }
}

TEST(Weave, RunsOnInPhaseThroughABlendOnlyWithTheSameData) {
  MotionRig rig;
  mot_weave_data weave = weave_of(mot_weave_type::Sine);
  const auto run_two_lines = [&](double second_amplitude) {
    const MATH64_Frame3 start = rig.pose();
    rig.clear_trace();
    queue_line(rig, moved(start, kUnitY * 0.0325), weaving(weave, 0.001));
    mot_weave_data second = weave;
    second.amplitude_in_Y = second_amplitude;
    queue_line(rig, moved(start, kUnitY * 0.06), weaving(second));
    EXPECT_TRUE(rig.finish()) << rig.log().dump();
    return start.pos;
  };
  EXPECT_LE(miss(rig.trace(), run_two_lines(kAmplitude), 0.06, sine), 2 * kTolerance);
  EXPECT_FALSE(has_message(rig, 151));

  const MATH64_Vector3 start = run_two_lines(2 * kAmplitude);
  EXPECT_TRUE(has_message(rig, 151));
  EXPECT_LE(rig.trace().closest_approach(start + kUnitY * 0.0325), kTolerance);
}

TEST(Weave, HoldsAtTheSidesTravelOnOrStand) {
  struct Dwell {
    double seconds = 0, travel = 0;
  };
  MotionRig rig;
  const auto dwell_at = [&](double x) {
    const Trace& trace = rig.trace();
    Dwell dwell;
    for (int i = 1; i < trace.size(); ++i) {
      if (std::abs(trace.pose(i).pos.x - x) > 1e-7) continue;
      dwell.seconds += ECAT_COM_TIME;
      dwell.travel += trace.pose(i).pos.y - trace.pose(i - 1).pos.y;
    }
    return dwell;
  };
  mot_weave_data weave = weave_of(mot_weave_type::Sine);
  weave.left_hold_time_in_s = 0.5;
  weave.right_hold_time_in_s = 0.25;

  // A period is 25 mm: of three, the second left and the second right side lie clear of the fades. So do the first
  // right side and the third left.
  const double x = rig.pose().pos.x;
  queue_line(rig, moved(rig.pose(), kUnitY * 0.0875), weaving(weave));
  ASSERT_TRUE(rig.finish());
  EXPECT_NEAR(dwell_at(x + kAmplitude).travel, 2 * 0.5 * kSpeed, kMillimetre);
  EXPECT_NEAR(dwell_at(x - kAmplitude).travel, 3 * 0.25 * kSpeed, kMillimetre);

  // Five periods have four holds at each side between the fades.
  weave.hold_mode = false;
  rig.clear_trace();
  queue_line(rig, moved(rig.pose(), kUnitY * kLength), weaving(weave));
  ASSERT_TRUE(rig.finish());
  EXPECT_NEAR(dwell_at(x + kAmplitude).seconds, 4 * 0.5, 0.45);
  EXPECT_NEAR(dwell_at(x - kAmplitude).seconds, 4 * 0.25, 0.45);
  EXPECT_LT(dwell_at(x + kAmplitude).travel, 0.2 * kMillimetre);
}

TEST(Weave, FollowsAnArcAndSlowsDownWhereTheAxesCannotKeepUp) {
  MotionRig rig;
  const MATH64_Frame3 start = rig.pose();
  const MATH64_Vector3 centre = start.pos - kUnitX * 0.05;
  mot_weave_data weave = weave_of(mot_weave_type::Sine);
  weave.frequency = 5;
  weave.amplitude_in_Y = 0.02;
  rig.queue([&] {
    return mot_move_c2(centre, kUnitZ, {moved(start, {-0.05, 0.05, 0})}, {},
                       {.speed = 0.05, .addin = {.weave = weave}});
  });
  ASSERT_TRUE(rig.finish()) << rig.log().dump();

  const Trace& trace = rig.trace();
  EXPECT_NEAR(trace.peak([&](int i) { return distance(trace.pose(i).pos, centre); }), 0.07, 2 * kTolerance);
  EXPECT_NEAR(trace.closest_approach(centre), 0.03, 2 * kTolerance);
  EXPECT_LE(trace.peak_acceleration_ratio(), 1.10);
}

TEST(Weave, LShapeAndBadDataStopTheRobotBeforeItMoves) {
  MotionRig rig;
  queue_line(rig, moved(rig.pose(), kUnitY * kLength), weaving(weave_of(mot_weave_type::LShape)));
  EXPECT_FALSE(rig.finish());
  EXPECT_TRUE(has_message(rig, 173));

  const std::pair<double mot_weave_data::*, double> faults[] = {
      {&mot_weave_data::frequency, 5.01}, {&mot_weave_data::amplitude_in_Y, -1e-3}, {&mot_weave_data::rot_on_Z, 1.571}};
  const char* const names[] = {"frequency", "amplitude_in_Y", "rot_on_Z"};
  for (int i = 0; const auto& [field, value] : faults) {
    mot_weave_data weave = weave_of(mot_weave_type::Sine);
    weave.*field = value;
    ASSERT_TRUE(rig.enable());
    queue_line(rig, moved(rig.pose(), kUnitY * kLength), weaving(weave));
    EXPECT_FALSE(rig.finish());
    EXPECT_EQ(rig.log().text_of(107150), std::string("Move weave parameter ") + names[i++] + " value is invalid");
  }
  EXPECT_EQ(rig.trace().moving_time(), 0);
}

}  // namespace
}  // namespace tesmar::test
