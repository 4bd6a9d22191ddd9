// Both builds of the real controller serve the example cell's pallets over TCP, as docs/rpc.md lays them out.
#include <gmock/gmock.h>

#include "tests/support/controller_process.h"
#include "tests/support/raw_rpc.h"

namespace tesmar::test {
namespace {

TEST(PalletProcess, EachBuildServesTheExamplePalletsAndKeepsTheirIndexes) {
  for (const char* program : {"tesmar", "tesmar_linux32"}) {
    const TempCell cell(TempCell::Content::Example);
    ControllerProcess controller(cell, program);
    ASSERT_TRUE(controller.await_ready()) << program;
    RawConnection rpc(5555);

    const Payload head = rpc.call(7000, Payload(8));
    EXPECT_EQ(std::tuple(head.text_at(0), head.i32(268), head.i32(272), head.i64(1176)),
              std::tuple("Stacking", 3, 3, 1))
        << program;
    // Box 5, the first of the middle layer: 75 mm into the pallet and turned a quarter.
    const Payload points = rpc.call(7021, Payload(8).put(4, 4));
    EXPECT_EQ(std::tuple(points.f64(264 + 0), points.f64(264 + 8), points.f64(264 + 16), points.i64(520)),
              std::tuple(650.0, -175.0, 550.0, 1))
        << program;
    EXPECT_NEAR(points.f64(264 + 40), 90, 1e-9);

    EXPECT_EQ(rpc.call(7013, Payload(16).put(0, 1).put(4, 2).put(8, 0)).i64(), 1);
    EXPECT_EQ(rpc.call(7016, Payload(8)).i64(), 1);
    const Payload info = rpc.call(7011, Payload(8).put(0, 1));
    EXPECT_EQ(std::tuple(info.i32(0), info.i32(4), info.i32(8), info.i64(16)), std::tuple(7, 2, 0, 1)) << program;
    EXPECT_EQ(controller.stop(), 0);
    EXPECT_THAT(cell.read("config/pallet_info.yml"), testing::StartsWith("---\nitems:\n- {index: 0}\n- {index: 7}\n"));
  }
}

}  // namespace
}  // namespace tesmar::test
