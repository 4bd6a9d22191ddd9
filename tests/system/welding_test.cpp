// The example cell's welding program in the real controller, watched at the welder's pins as the pendant sees them.
#include <gmock/gmock.h>

#include "controller/devices/io/io.h"
#include "pendant/rpc/io.h"
#include "pendant/rpc/system.h"
#include "pendant/rpc/welding.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// The example welder's outputs, from 0.
constexpr int kArcOutput = 100, kGasOutput = 103;

struct Welder {
  bool arc = false, gas = false;
};

Welder welder_of(const RunningCell& cell) {
  Welder welder;
  EXPECT_TRUE(rpc_io_read_do(cell.client(), kArcOutput, welder.arc) &&
              rpc_io_read_do(cell.client(), kGasOutput, welder.gas));
  return welder;
}

TEST(Welding, TheExampleProgramWeldsAndAnEmergencyStopPutsTheArcOut) {
  RunningCell cell;
  ASSERT_TRUE(rpc_sys_set_int(cell.client(), rpc_param_category_enum::ArcWelding, kAwWeldingEnabled, 1));
  ASSERT_TRUE(cell.start_program("WELD")) << cell.process().log();

  int ignitions = 0;
  bool gas_flowed = false;
  ASSERT_TRUE(eventually(
      [&, burning = false]() mutable {
        const Welder now = welder_of(cell);
        ignitions += !std::exchange(burning, now.arc) && now.arc;
        gas_flowed |= now.gas;
        return cell.program().cycles == 1;
      },
      120))
      << cell.process().log();
  rpc_aw_info_t info;
  ASSERT_TRUE(rpc_aw_get_info(cell.client(), info));
  EXPECT_EQ(ignitions, 4);  // The seam, and three tacks.
  EXPECT_TRUE(gas_flowed);
  EXPECT_GE(info.arc_time, 8U);
  EXPECT_EQ(info.arc_state, aw_arc_state::Idle);
  EXPECT_THAT(cell.process().log(), Not(HasSubstr("[error]")));

  // Again, and into the seam.
  ASSERT_TRUE(rpc_se_start(cell.client()));
  ASSERT_TRUE(eventually([&] { return welder_of(cell).arc; }, 60));
  ASSERT_TRUE(rpc_io_write_sys_di(cell.client(), kSysDiExternalEstop, false));
  // How soon is measured in simulated time beside the welding package; here only that it happens.
  EXPECT_TRUE(eventually([&] { return !welder_of(cell).arc && !welder_of(cell).gas; }));
  ASSERT_TRUE(rpc_aw_get_info(cell.client(), info));
  EXPECT_FALSE(info.arc_on);
}

}  // namespace
}  // namespace tesmar::test
