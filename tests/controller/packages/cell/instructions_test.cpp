// The instructions of the vision and replay packages, as program lines, in a cell that has no camera and no record.
#include <gtest/gtest.h>

#include "controller/motion/interface/mot.h"
#include "controller/packages/recplay/recplay.h"
#include "tests/support/programs.h"

namespace tesmar::test {
namespace {

constexpr int kVision = 203'000, kReplay = 208'000;

TEST(CellPackageInstructions, AnswerOrRefuseWithTheirPackagesMessages) {
  SimCell cell;
  const std::pair<std::string, ProgramEnd> rows[] = {
      {"VISON ID=9", failed_at(1, {kVision + 14})},
      {"VISON ID=1", failed_at(1, {kVision + 15})},  // No camera has that number.
      {"VISTRIG ID=1", failed_at(1)},
      {"VISSEND ID=1", failed_at(1, {kVision + 18})},
      {"VISSEND ID=1 S[1]", failed_at(1)},
      {"VISWAIT ID=1 T=50", failed_at(1)},
      {"VISGETNUM ID=1 D[1]", failed_at(1, {kVision + 13})},
      {"VISGETP ID=1 P[1]", failed_at(1, {kVision + 19})},
      {"VISCLEAR ID=1", failed_at(1)},
      {"VISOFF ID=1", failed_at(1)},
      {"LOADREC ID=0", ran_to_end()},
      {"LOADREC ID=33", failed_at(1, {kReplay + 17})},
      {"LOADREC 1", failed_at(1, {kReplay + 16})},
      {"PLAYREC", failed_at(1, {kReplay + 12})},
  };
  for (const auto& [line, end] : rows) EXPECT_EQ(run_program(cell, {line}), end) << line;

  EXPECT_EQ(run_program(cell, {"SET I[1] 7", "SET R[5] 7", "VISGETNUM ID=1 I[1]", "VISGETRESULT ID=1 R[5.3]"}),
            ran_to_end());
  EXPECT_EQ(global_value("I[1]+R[5]"), 3);
}

TEST(CellPackageInstructions, PlayrecRunsARecordThatLoadrecLoaded) {
  SimCell cell;
  const std::string home = "ABSJ [[0,0,0,0,90,0],[0,0,0,0,0,0],[0,0,0],0,0,1,0] VJ=50 ZJ=0";
  ASSERT_EQ(run_program(cell, {home, "LOADREC ID=3"}), ran_to_end());
  ASSERT_TRUE(recplay_record_start()) << cell.log().dump();
  ASSERT_EQ(run_program(cell, {"ABSJ [[20,0,0,0,90,0],[0,0,0,0,0,0],[0,0,0],0,0,1,0] VJ=50 ZJ=0"}), ran_to_end());
  recplay_record_stop();
  recplay_save();
  EXPECT_EQ(run_program(cell, {home, "LOADREC ID=0", "LOADREC ID=3", "MOVDONE", "PLAYREC"}), ran_to_end())
      << cell.log().dump();
  EXPECT_NEAR(mot_get_motion_info().joints.robot[0], 20 * MATH_Pi / 180, 1e-3);
}

}  // namespace
}  // namespace tesmar::test
