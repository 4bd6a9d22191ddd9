#include "controller/math/frame.h"

#include <gtest/gtest.h>

#include "controller/math/circle.h"
#include "controller/math/column.h"
#include "controller/math/matrix.h"

namespace tesmar {
namespace {

constexpr double kRight = MATH_Pi / 2;

bool same(const MATH64_Rotation3& a, const MATH64_Rotation3& b, double tolerance = 1e-12) {
  return MATH64_Frame3Equal2({.rot = a}, {.rot = b}, tolerance);
}

TEST(Frame, RollsFirstAndYawsLastAndComposesFromTheRight) {
  const MATH64_Frame3 a = MATH64_Frame3Init4(1, 2, 3, kRight, 0, kRight);
  EXPECT_TRUE(same(a.rot, MATH64_Rotation3Init2(kUnitY, kUnitZ, kUnitX)));
  EXPECT_TRUE(MATH64_Vector3Equal(MATH64_Rotation3RPY(0, kRight, 0) * kUnitZ, kUnitX));

  const MATH64_Frame3 b = MATH64_Frame3Init4(10, 0, 0, 0, 0, kRight);
  EXPECT_TRUE(MATH64_Vector3Equal((a * b) * kUnitX, {1, 12, 4}));
  EXPECT_TRUE(MATH64_Frame3Equal(MATH64_Frame3Inverse(a) * (a * b), b));
}

TEST(Rotation, AnglesGiveTheSameOrientationBackAlsoAtGimbalLock) {
  const auto [roll, pitch, yaw] = MATH64_Rotation3GetRPY(MATH64_Rotation3RPY(-2.5, 1.1, 3));
  EXPECT_TRUE(MATH64_Vector3Equal({roll, pitch, yaw}, {-2.5, 1.1, 3}));

  const MATH64_Rotation3 detour = MATH64_Rotation3RPY(0.3, 0.7, -1.2);  // Brings in rounding noise.
  for (const double steep : {kRight, -kRight, kRight - 1e-10, kRight - 1e-7, 1e-5 - kRight}) {
    const MATH64_Rotation3 r = MATH64_Rotation3Inverse(detour) * (detour * MATH64_Rotation3RPY(0.4, steep, -1.3));
    const RollPitchYaw angles = MATH64_Rotation3GetRPY(r);
    EXPECT_TRUE(same(MATH64_Rotation3RPY(angles.roll, angles.pitch, angles.yaw), r, 1e-7)) << steep;
  }
}

TEST(Rotation, AxisAndAngleAreAccurateFromNothingToAHalfTurn) {
  EXPECT_TRUE(same(MATH64_Rotation3Rot({0, 0, 5}, 0.3), MATH64_Rotation3RotZ(0.3)));
  for (const MATH64_Vector3& direction : {kUnitX, -kUnitY, kUnitZ, MATH64_Vector3{-3, 1, 2}}) {
    for (const double angle : {1e-10, 1.0, 3.0, MATH_Pi - 1e-9, MATH_Pi}) {
      const MATH64_Rotation3 r = MATH64_Rotation3Rot(direction, angle);
      const AxisAngle found = MATH64_Rotation3GetRotAngle(r);
      EXPECT_NEAR(found.angle, angle, 1e-14);
      EXPECT_NEAR(MATH64_Vector3Norm(found.axis), 1, 1e-14);
      EXPECT_TRUE(same(MATH64_Rotation3Rot(found.axis, found.angle), r));
    }
  }
  const MATH64_Rotation3 r = MATH64_Rotation3RPY(0.3, 0.7, -1.2);
  const AxisAngle none = MATH64_Rotation3GetRotAngle(MATH64_Rotation3Inverse(r) * r);
  EXPECT_EQ(none.angle, 0);
  EXPECT_EQ(none.axis, kUnitZ);
}

TEST(Frame, TwistFollowsTheLineAndTheShortestTurn) {
  const MATH64_Frame3 a = MATH64_Frame3Init4(1, 0, 0, 0.5, -0.4, 3);
  const MATH64_Frame3 b = MATH64_Frame3Init4(1, 2, 0, 0.5, -0.4, 3.8 - 2 * MATH_Pi);
  const MATH64_Vel twist = MATH64_Frame3Diff(a, b, 2);
  EXPECT_TRUE(MATH64_VelEqual2(twist, {kUnitY, kUnitZ * 0.4}, 1e-12));
  EXPECT_TRUE(MATH64_Frame3Equal(MATH64_Frame3AddDelta(a, twist, 0.5), MATH64_Frame3Init4(1, 0.5, 0, 0.5, -0.4, 3.2)));
  EXPECT_TRUE(MATH64_Frame3Equal(interpolate(a, a, 0.3), a));
}

TEST(Column, UnusedSlotsStayZeroAndCountsMustAgree) {
  const std::array values{1.0, 2.0, 3.0, 4.0};
  const MATH64_Col column = make_col(values, 2);
  EXPECT_EQ((column - make_col({3, 3, 3})) / 2, make_col({-1, -0.5}));
  EXPECT_FALSE(MATH64_ColEqual2(column, make_col({1, 2, 0}), 1));
  EXPECT_EQ(make_col(values, 100), make_col({1, 2, 3, 4, 0, 0, 0, 0}));
}

TEST(Matrix, SingularityDoesNotDependOnTheUnit) {
  for (const double unit : {1e-6, 1.0, 1e6}) {
    const MATH64_Vector3 u = MATH64_Vector3{0.1, 0.7, 0.3} * unit;
    const MATH64_Vector3 v = MATH64_Vector3{-0.9, 0.2, 0.4} * unit;
    const auto inverse = MATH64_MatrixInverse(MATH64_MatrixInit1(u, v, kUnitZ * unit));
    ASSERT_TRUE(inverse);
    EXPECT_TRUE(MATH64_Vector3Equal(*inverse * (u * 2 - v), {2, -1, 0}));
    EXPECT_FALSE(MATH64_MatrixInverse(MATH64_MatrixInit1(u, v, u * 0.3 + v * 0.7)));
  }
}

TEST(Circle, TellsSmallTrianglesFromLinesInAnyUnit) {
  for (const double unit : {1.0, 1000.0}) {
    const MATH64_Frame3 plane = MATH64_Frame3Init4(1.7 * unit, -0.9 * unit, 0.6 * unit, 0.3, 2, 1);
    const double radius = 0.001 * unit;
    const auto at = [&](double angle) { return plane * (MATH64_Rotation3RotZ(angle) * kUnitX * radius); };
    const auto circle = circle_through(at(0.2), at(1), at(5));
    ASSERT_TRUE(circle);
    EXPECT_TRUE(MATH64_Vector3Equal(circle->centre, plane.pos));
    EXPECT_TRUE(MATH64_Vector3Equal(circle->normal, plane.rot.z_axis()));
    EXPECT_NEAR(circle->radius, radius, 1e-9);

    EXPECT_FALSE(circle_through(at(0), plane.pos, at(MATH_Pi)));
    EXPECT_FALSE(circle_through(at(0), at(1), at(1)));
    EXPECT_FALSE(circle_through(at(0), at(1), {NAN, 0, 0}));
  }
}

}  // namespace
}  // namespace tesmar
