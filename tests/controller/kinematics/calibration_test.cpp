#include "controller/kinematics/calibration.h"

#include <gtest/gtest.h>

#include "tests/controller/kinematics/sample_robots.h"

namespace tesmar {
namespace {

/// Exact samples must give the planted values back; those of a hand that misses by 0.1 mm must stay close.
struct Hand {
  double miss;
  double tolerance;  ///< Metres or radians.
};
constexpr std::array<Hand, 2> kHands{{{0, 1e-8}, {1e-4, 3e-3}}};

constexpr MATH64_Frame3 kTool{{0.05, -0.03, 0.2}};
constexpr MATH64_Frame3 kFlatTool{{0.05, -0.03, 0}};

/// The joints that put `tool` on `pose`.
MATH64_Col teach(const rob_model& model, const MATH64_Frame3& tool, const MATH64_Frame3& pose,
                 std::int32_t cfg = kCfgValid) {
  const IkResult result = rob_inverse_kine2(model, {}, tool, pose, cfg);
  EXPECT_TRUE(result);
  return result.joints;
}

/// Touches of one point with the tool leaning every way, or for four joints turned every way in both elbow postures.
template <std::size_t N>
std::array<MATH64_Col, N> touch(const rob_model& model, const MATH64_Frame3& tool, double miss,
                                const MATH64_Col& zero_errors = {}) {
  Dice dice;
  std::array<MATH64_Col, N> touches;
  for (std::size_t i = 0; i < N; ++i) {
    const bool leans = model.dof == 6;
    const MATH64_Rotation3 rot = leans ? MATH64_Rotation3RPY(MATH_Pi + dice.within(1), dice.within(1), dice.within(3))
                                       : MATH64_Rotation3RotZ(1.7 * i);
    const MATH64_Frame3 pose = model.base * MATH64_Frame3{MATH64_Vector3{0.5, 0.2, 0.3} + dice.vector(miss), rot};
    touches[i] = teach(model, tool, pose, !leans && i % 2 ? kCfgValid | kCfgLefty : kCfgValid) + zero_errors;
  }
  return touches;
}

void expect_fit(const std::optional<TouchFit>& fit, const MATH64_Frame3& tool, const MATH64_Col& compensation,
                const Hand& hand) {
  ASSERT_TRUE(fit);
  EXPECT_TRUE(MATH64_Frame3Equal2(fit->tool, tool, hand.tolerance));
  EXPECT_TRUE(MATH64_ColEqual2(fit->compensation, compensation, hand.tolerance));
  EXPECT_GE(fit->error, hand.miss / 10);
  EXPECT_LE(fit->error, hand.miss * 4 + 1e-8);
}

TEST(ToolCalibration, FindsThePlantedTool) {
  rob_model scara = model_of(401), arm = model_of(601);
  scara.base = MATH64_Frame3Init4(1, 2, 3, 1, 0, 0.5);
  arm.base = MATH64_Frame3Init4(1, 2, 3, 0, 0, 0.5);
  for (const Hand& hand : kHands) {
    SCOPED_TRACE(hand.miss);
    expect_fit(calib_tool_xy(scara, touch<3>(scara, kFlatTool, hand.miss)), kFlatTool, MATH64_ColInit1(4), hand);
    expect_fit(calib_tool_xyz(arm, touch<5>(arm, kTool, hand.miss)), kTool, MATH64_ColInit1(6), hand);

    const MATH64_Frame3 torch{kTool.pos, MATH64_Rotation3RPY(0.1, 0.6, -0.3)};
    const MATH64_Frame3 upright = arm.base * MATH64_Frame3Init4(0.5, 0.2, 0.3, MATH_Pi, 0, 0.7);
    const auto moved = [&](const MATH64_Vector3& by) { return teach(arm, torch, upright * MATH64_Frame3{by}); };
    auto samples = touch<6>(arm, torch, hand.miss);
    samples[4] = moved({});
    samples[5] = moved({0.2, hand.miss, -0.05});  // Rising on the way must not matter.
    expect_fit(calib_tool_with_6p(arm, samples), torch, MATH64_ColInit1(6), hand);

    const auto rot = calib_tool_rot(arm, std::array{moved({}), moved({0.2, hand.miss, 0}), moved({0.05, 0.1, 0})});
    ASSERT_TRUE(rot);
    EXPECT_TRUE(MATH64_Frame3Equal2({torch.pos, *rot}, torch, hand.tolerance));
  }
}

TEST(ToolCalibration, TakesFlangesOnOneSpotForATipOnTheAxis) {
  const rob_model scara = model_of(401);
  const auto fit = calib_tool_xy(scara, touch<3>(scara, {{0.0002, 0, 0}}, 0));
  ASSERT_TRUE(fit);
  EXPECT_EQ(fit->tool.pos, MATH64_Vector3{});
}

TEST(ToolCalibration, RefusesSamplesThatDoNotDetermineTheTool) {
  const rob_model scara = model_of(401), arm = model_of(601);
  const auto on_line = [&](double x) { return teach(scara, {}, {{x, 0.2, 0}}); };
  EXPECT_FALSE(calib_tool_xy(scara, std::array{on_line(0.3), on_line(0.4), on_line(0.5)}));
  EXPECT_FALSE(calib_tool_xy(arm, touch<3>(scara, kFlatTool, 0))) << "the joints of another robot";
  EXPECT_FALSE(calib_tool_xyz(scara, touch<5>(scara, kTool, 1e-4))) << "turns about z say nothing of z";

  auto samples = touch<6>(arm, kTool, 0);
  samples[5] = samples[4];
  EXPECT_FALSE(calib_tool_with_6p(arm, samples));
  EXPECT_FALSE(calib_tool_rot(arm, std::span(samples).last<3>()));
  samples[0][2] = NAN;
  EXPECT_FALSE(calib_tool_xyz(arm, std::span(samples).first<5>()));
}

TEST(JointZeroCalibration, FindsThePlantedOffsetsWithTheTool) {
  for (const Hand& hand : kHands) {
    SCOPED_TRACE(hand.miss);
    for (const int code : {601, 604}) {
      const rob_model arm = model_of(code);
      const MATH64_Col errors = make_col({0, 0.03, -0.05, 0.02, -0.04, 0});
      expect_fit(calib_joint_zero_6std(arm, touch<12>(arm, kTool, hand.miss, errors)), kTool, errors, hand);
    }
    const rob_model scara = model_of(401);
    const MATH64_Col errors = make_col({0, 0.03, 0, 0});
    expect_fit(calib_joint_zero_scara(scara, touch<4>(scara, kFlatTool, hand.miss, errors)), kFlatTool, errors, hand);
  }
}

TEST(JointZeroCalibration, RefusesOtherTypesAndRepeatedPostures) {
  EXPECT_FALSE(calib_joint_zero_6std(model_of(602), touch<12>(model_of(601), kTool, 0)));
  EXPECT_FALSE(calib_joint_zero_scara(model_of(402), touch<4>(model_of(402), kFlatTool, 0)));

  const rob_model arm = model_of(601);
  auto touches = touch<12>(arm, kTool, 0);
  Dice dice;
  for (std::size_t i = 3; i < touches.size(); ++i) touches[i] = touches[i % 3] + dice.column(6, 1e-4);
  EXPECT_FALSE(calib_joint_zero_6std(arm, touches)) << "three postures cannot give seven unknowns";
}

TEST(FrameCalibration, FindsThePlantedFrameAndRefusesPointsOnALine) {
  Dice dice;
  const MATH64_Frame3 planted = dice.frame(1);
  for (const Hand& hand : kHands) {
    const auto at = [&](double x, double y) { return planted * MATH64_Vector3{x, y, 0} + dice.vector(hand.miss); };
    const auto mark = [&](double angle) { return AxisTouch{angle, at(0.3 * std::cos(angle), 0.3 * std::sin(angle))}; };
    for (const auto& found :
         {calib_user(at(0, 0), at(0.3, 0), at(-0.1, 0.2)), calib_user2(at(0.1, 0), at(0.4, 0), at(0, 0.2)),
          calib_ext_coord({mark(3.5), mark(-0.5), mark(0.7)}), calib_ext_coord({mark(2), mark(1), mark(0)})}) {
      ASSERT_TRUE(found);
      EXPECT_TRUE(MATH64_Frame3Equal2(*found, planted, hand.tolerance));
    }
  }
  const MATH64_Vector3 a = planted.pos, b = planted * kUnitX, c = planted * (kUnitX * 3);
  EXPECT_FALSE(calib_user(a, b, c));
  EXPECT_FALSE(calib_user(a, a, kUnitZ));
  EXPECT_FALSE(calib_user(a, b, {NAN, 0, 0}));
  EXPECT_FALSE(calib_user2(a, b, planted * MATH64_Vector3{3, 9e-7, 0}));
  EXPECT_FALSE(calib_ext_coord({{{0, a}, {1, b}, {2, c}}}));
  EXPECT_FALSE(calib_ext_coord({{{0, a}, {0, b}, {2, kUnitZ}}}));
}

}  // namespace
}  // namespace tesmar
