// The retained registers under the real program: a Modbus client writes one, the controller is killed a while after
// its answer, and the next start shows whether the register was kept. The register task saves what the clients write on
// its next pass, after the answer, so a kill soon after the answer may lose it; what is printed is how often it did.
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <optional>
#include <thread>

#include "tests/system/modbus_client.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

constexpr int kRegister = 1024 + 7;  ///< User register 7, one of those kept.
constexpr int kRounds = 3;

TEST(RetainedRegisters, AModbusWriteIsKeptOnceTheRegisterTasksNextPassHasSavedIt) {
  RunningCell cell([](const TempCell& files) { files.replace("config/reg.yml", "retain_mem: 0", "retain_mem: 1"); });
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  std::uint16_t value = 100;
  // The last is far beyond a pass of 10 ms and its save: there the register is always kept.
  for (const int delay_ms : {0, 10, 50, 1000}) {
    int kept = 0;
    for (int round = 0; round < kRounds; ++round) {
      ++value;
      ASSERT_TRUE(ModbusClient().write(kRegister, value)) << cell.process().log();
      std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
      ASSERT_EQ(cell.process().stop(SIGKILL), -SIGKILL);
      cell.process().start();
      ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
      const std::optional<std::uint16_t> after = ModbusClient().read(kRegister);
      ASSERT_TRUE(after.has_value());
      kept += *after == value;
    }
    std::cout << "killed " << delay_ms << " ms after the answer: kept " << kept << " times in " << kRounds << "\n";
    if (delay_ms == 1000) {
      EXPECT_EQ(kept, kRounds);
    }
  }
}

}  // namespace
}  // namespace tesmar::test
