// The pure geometry: arcs and lines, the frames of a cell, blend fractions.
#include "controller/motion/planner/geometry.h"

#include <gtest/gtest.h>

#include "controller/motion/planner/blend.h"
#include "controller/motion/planner/frames.h"
#include "tests/support/motion_rig.h"

namespace tesmar::test {
namespace {

TEST(Geometry, ArcThroughThreePointsRunsByWayOfTheSecond) {
  const MATH64_Frame3 start{kUnitX};
  const MATH64_Frame3 end{-kUnitY, MATH64_Rotation3RotX(1)};
  const auto circle = RbtGeom_CalcCircleBy3Points(start.pos, -kUnitX, end.pos);
  ASSERT_TRUE(circle);
  EXPECT_TRUE(MATH64_Vector3Equal(circle->center, {}) && MATH64_Vector3Equal(circle->axis, kUnitZ));
  EXPECT_NEAR(circle->arc_length, 1.5 * MATH_Pi, 1e-12);
  EXPECT_NEAR(*RbtGeom_CalcSegLenOnCircle(start.pos, end.pos, *circle, kUnitY), MATH_Pi / 2, 1e-12);

  const auto pose_at = [&](double length) {
    return *RbtGeom_CalcPoseOnCartByLen(tp_seg_kind::Circle, start, end, *circle, 0, length);
  };
  EXPECT_TRUE(MATH64_Frame3Equal(pose_at(MATH_Pi / 2), {kUnitY, MATH64_Rotation3RotX(1.0 / 3)}));
  EXPECT_EQ(pose_at(10), end);
}

TEST(Geometry, ArcAboutACentreIsTheShorterOneAtTheHarmonicMeanRadius) {
  const auto circle = RbtGeom_CalcCircleBy2Points(kUnitX, kUnitY * -3, {});
  ASSERT_TRUE(circle);
  EXPECT_TRUE(MATH64_Vector3Equal(circle->axis, -kUnitZ));
  EXPECT_NEAR(circle->arc_length, 1.5 * MATH_Pi / 2, 1e-12);
}

TEST(Geometry, LineEndsOrExtrapolates) {
  const MATH64_Frame3 end{kUnitX * 2, MATH64_Rotation3RotZ(0.4)};
  EXPECT_EQ(RbtGeom_CalcPoseOnLineByLen({}, end, 2, 4), end);
  EXPECT_TRUE(MATH64_Frame3Equal(*RbtGeom_CalcPoseOnLineByLen({}, end, 2, 4, BeyondEnd::Extrapolate),
                                 {kUnitX * 4, MATH64_Rotation3RotZ(0.8)}));
}

TEST(Geometry, ProjectionOffsetAndSphere) {
  const LineProjection projection = RbtGeom_CalcGetProjPointOnLine(kUnitZ, kUnitX * 5, {3, 2, 1});
  EXPECT_TRUE(MATH64_Vector3Equal(projection.foot, {3, 0, 1}));
  EXPECT_DOUBLE_EQ(projection.distance, 2);
  EXPECT_TRUE(MATH64_Vector3Equal(RbtGeom_CalcPoseWithOffsetYZ({kUnitX}, {}, 0.2, 0.3)->pos, {1, 0.2, 0.3}));

  const MATH64_Vector3 centre{0.5, -0.2, 0.9};
  const auto found = RbtGeom_CalcCenterPointBy4P({centre + kUnitX, centre + kUnitY, centre - kUnitX, centre + kUnitZ});
  EXPECT_TRUE(found && MATH64_Vector3Equal(*found, centre));
}

TEST(Geometry, DegenerateFiguresGiveNothing) {
  EXPECT_FALSE(RbtGeom_CalcCircleBy3Points({}, kUnitX, kUnitX * 2));
  EXPECT_FALSE(RbtGeom_CalcCircleBy2Points(kUnitX, -kUnitX, {}));
  EXPECT_FALSE(RbtGeom_CalcPoseOnLineByLen({}, {}, 0, 1, BeyondEnd::Extrapolate));
  EXPECT_FALSE(RbtGeom_CalcPoseOnLineByLen({}, {}, 0, -1));
  EXPECT_FALSE(RbtGeom_CalcPoseWithOffsetYZ({kUnitZ}, {}, 0.2, 0.3));
  EXPECT_FALSE(RbtGeom_CalcCenterPointBy4P({MATH64_Vector3{}, kUnitX, kUnitY, kUnitX + kUnitY}));
}

TEST(BlendFractions, TakeUpToHalfASegmentOrNearlyAllOfItFromOneSide) {
  struct Case {
    double previous_zone, zone, in, out;
  };
  for (const Case& c :
       {Case{0.3, 0.2, 0.3, 0.8}, {0.8, 0.8, 0.49, 0.51}, {0, 1, 0, 0.05}, {1, -1, 0.95, 1}, {1, 1, 0.49, 0.51}}) {
    const BlendFractions blends = UpdateZoneData(c.previous_zone, c.zone);
    EXPECT_NEAR(blends.in, c.in, 1e-12);
    EXPECT_NEAR(blends.out, c.out, 1e-12);
  }
}

TEST(Frames, EveryPathTypeHasItsCarrierAndAnExactInverse) {
  const MotionRig rig(
      {.ext_axes = 3, .base_axes = true, .configure = [](mot_cfg& cfg) { cfg.ext.mount_on_robot = 3; }});
  const mot_common& common = rig.common();
  const mot_joints joints{make_col({0.2, 0.1, -0.2, 0.3, 1, 0.5}), make_col({MATH_Pi / 2, 0.4, 0.05}),
                          make_col({0.1, 0.2, 0.3})};
  const MATH64_Frame3 user = MATH64_Frame3Init4(0.3, 0, 0.1, 0, 0.2, 0.5);
  const MATH64_Frame3 tool{kUnitZ * 0.1};

  // The mounted axis slides along the flange's x.
  const MATH64_Frame3 mounted = MATH64_Frame3Init4(0.15, 0, 0, 0, MATH_Pi / 2, 0);
  const MATH64_Frame3 in_world = MATH64_Frame3{{0.1, 0.2, 0.3}} * rob_fwd_kine(common.robot, mounted, joints.robot);
  const MATH64_Frame3 table = MATH64_Frame3Init4(0.8, 0, 0.5, 0, 0, MATH_Pi / 2);
  const MATH64_Frame3 tilted =
      table * MATH64_Frame3Init4(0, 0, 0.1, MATH_Pi / 2, 0, 0) * MATH64_Frame3Init4(0, 0, 0, 0, 0, 0.4);

  using enum mot_path_type_enum;
  const std::pair<mot_path_type_enum, MATH64_Frame3> carriers[] = {
      {World, user}, {FixedTool, user}, {Ext1, table}, {Ext12, tilted}, {Ext3, user}, {Ext34, user}, {Base, user}};
  for (const auto& [path_type, carrier] : carriers) {
    SCOPED_TRACE(static_cast<int>(path_type));
    const mot_frames frames{user, tool, path_type};
    const MATH64_Frame3 carried = MATH64_Frame3Inverse(carrier) * in_world;
    const MATH64_Frame3 pose = GetSegmentTargetFrame(common, joints, frames);
    EXPECT_TRUE(MATH64_Frame3Equal(pose, path_type == FixedTool ? MATH64_Frame3Inverse(carried) : carried));
    const IkResult back = solve_target(common, joints, frames, pose, joints.robot, kCfgNone);
    EXPECT_TRUE(back && MATH64_ColEqual2(back.joints, joints.robot, 1e-9));
  }
}

}  // namespace
}  // namespace tesmar::test
