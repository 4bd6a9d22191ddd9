#include "controller/math/spline.h"

#include <gtest/gtest.h>

#include "controller/math/frame.h"
#include "controller/math/quaternion.h"

namespace tesmar {
namespace {

constexpr double kStep = 1e-4;

double slope(const MATH64_Spline& s, double u) {
  return (MATH64_spline_get_p(s, u + kStep) - MATH64_spline_get_p(s, u - kStep)) / (2 * kStep);
}
double bend(const MATH64_Spline& s, double u) { return (slope(s, u + kStep) - slope(s, u - kStep)) / (2 * kStep); }

TEST(Spline, SegmentsFromDifferentWindowsJoinSmoothly) {
  const std::array v{0.0, 1.0, -2.0, 0.5, 4.0, 3.0};
  // The windows that a program's spline of six points takes its five segments from.
  const std::array segments{
      MATH64_spline_cubic({v[0], v[1], v[2], v[3]})[0], MATH64_spline_cubic_5p({v[0], v[1], v[2], v[3], v[4]})[1],
      MATH64_spline_cubic_5p({v[1], v[2], v[3], v[4], v[5]})[1], MATH64_spline_cubic({v[2], v[3], v[4], v[5]})[1],
      MATH64_spline_parabolic({v[3], v[4], v[5]})[1]};
  for (std::size_t i = 0; i < segments.size(); ++i) {
    EXPECT_NEAR(MATH64_spline_get_p(segments[i], 0), v[i], 1e-12);
    EXPECT_NEAR(MATH64_spline_get_p(segments[i], 1), v[i + 1], 1e-12);
    if (i == 0) continue;
    EXPECT_NEAR(slope(segments[i - 1], 1), slope(segments[i], 0), 1e-5);
    EXPECT_NEAR(bend(segments[i - 1], 1), bend(segments[i], 0), 1e-4);
  }
}

TEST(Spline, ReproducesAParabolaInEitherDirection) {
  auto segments = MATH64_spline_cubic({0, 1, 4, 9});
  for (std::size_t i = 0; i < segments.size(); ++i) {
    EXPECT_NEAR(MATH64_spline_get_p(segments[i], 0.25), square(i + 0.25), 1e-12);
    segments[i].reverse = true;
    EXPECT_NEAR(MATH64_spline_get_p(segments[i], 0.25), square(i + 0.75), 1e-12);
  }
}

TEST(Squad, PassesThroughItsKnotsAtAnEvenRateWhateverTheirSigns) {
  const std::array rotations{MATH64_Rotation3RPY(3, 0.1, 0), MATH64_Rotation3RPY(-2.8, 0.6, 0.9),
                             MATH64_Rotation3RPY(2.5, -0.2, 1.4), MATH64_Rotation3RPY(2.5, -0.2, 1.4)};
  std::array<MATH64_Quat, 4> knots;
  std::ranges::transform(rotations, knots.begin(), MATH64_QuatInit3);
  const auto at = [&knots](std::size_t i, double t) {
    const MATH64_Quat a = MATH64_QuatGetCtlPoint(knots, i);
    const MATH64_Quat b = MATH64_QuatGetCtlPoint(knots, i + 1);
    return MATH64_Frame3{.rot = MATH64_QuatRotation(MATH64_QuatSquad(knots[i], knots[i + 1], a, b, t))};
  };
  const MATH64_Frame3 half_way = at(0, 0.5);
  knots[1] = {-knots[1].w, -knots[1].x, -knots[1].y, -knots[1].z};
  EXPECT_TRUE(MATH64_Frame3Equal(at(0, 0.5), half_way));

  for (const std::size_t i : {1, 2}) {
    EXPECT_TRUE(MATH64_Frame3Equal(at(i - 1, 1), {.rot = rotations[i]}));
    EXPECT_TRUE(MATH64_Frame3Equal(at(i, 0), {.rot = rotations[i]}));
    EXPECT_TRUE(MATH64_VelEqual2(MATH64_Frame3Diff(at(i - 1, 1 - kStep), at(i - 1, 1), kStep),
                                 MATH64_Frame3Diff(at(i, 0), at(i, kStep), kStep), 1e-3));
  }
}

}  // namespace
}  // namespace tesmar
