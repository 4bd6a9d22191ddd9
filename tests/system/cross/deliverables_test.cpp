// The two deliverables, under an emulator, against the native build.
#include <gmock/gmock.h>

#include <cstdio>

#include "pendant/rpc/system.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

struct Deliverable {
  std::string preset;
  std::string program;
  std::string emulator;
  int platform_id;
  std::string model;
};

class Deliverables : public testing::TestWithParam<Deliverable> {};

INSTANTIATE_TEST_SUITE_P(Both, Deliverables,
                         testing::Values(Deliverable{"arm", "tesmar", "qemu-arm", 1001, "TX41"},
                                         Deliverable{"linux32", "tesmar_linux32", "qemu-i386", 1, "TX52"}),
                         [](const auto& row) { return row.param.preset; });

std::vector<double> numbers_printed_by(const std::string& command) {
  std::vector<double> numbers;
  FILE* output = popen(command.c_str(), "r");
  for (double number = 0; std::fscanf(output, "%lf", &number) == 1;) numbers.push_back(number);
  EXPECT_EQ(pclose(output), 0) << command;
  return numbers;
}

TEST_P(Deliverables, TheExampleProgramEndsWhereItDoesNatively) {
  const Deliverable& build = GetParam();
  const auto demo_run = [&](const std::string& folder) {
    return "'" + build_path(folder + "/tests/demo_run") + "' " + std::to_string(build.platform_id);
  };
  const std::vector<double> native = numbers_printed_by(demo_run("."));
  ASSERT_EQ(native.size(), 12U);
  EXPECT_THAT(numbers_printed_by(build.emulator + " " + demo_run("../" + build.preset)),
              testing::Pointwise(testing::DoubleNear(1e-6), native));
}

TEST_P(Deliverables, TheRealProcessAnswersTheNativeClient) {
  const Deliverable& build = GetParam();
  RunningCell cell({}, "../../" + build.preset + "/bin/" + build.program, build.emulator);
  rpc_sys_info info;
  ASSERT_TRUE(rpc_sys_get_info(cell.client(), info));
  EXPECT_EQ(info.platform_id, build.platform_id);
  EXPECT_EQ(info.model.view(), build.model);

  ASSERT_TRUE(eventually([&] { return cell.motion().ecat_ready; })) << cell.process().log();
  EXPECT_EQ(cell.motion().robot_type, 601);
  EXPECT_NEAR(cell.motion().flange.x, 0.79, 0.01);
  EXPECT_EQ(cell.process().stop(), 0);
}

}  // namespace
}  // namespace tesmar::test
