// The retained registers under the real program: a Modbus client writes one, the controller is killed a while after
// its answer, and the next start shows whether the register was kept. The register task saves what the clients write on
// its next pass, after the answer, so a kill soon after the answer may lose it; what is printed is how often it did.
#include <gmock/gmock.h>
#include <modbus.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <optional>
#include <thread>

#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

constexpr int kPort = 1502;          ///< Of the example cell's Modbus server.
constexpr int kRegister = 1024 + 7;  ///< User register 7, one of those kept.
constexpr int kRounds = 3;

/// A Modbus TCP client of the controller's server, connected once the server answers.
class ModbusClient {
 public:
  ModbusClient() : context_(modbus_new_tcp("127.0.0.1", kPort)) {
    connected_ = eventually([&] { return modbus_connect(context_) == 0; }, 30);
  }
  ~ModbusClient() {
    modbus_close(context_);
    modbus_free(context_);
  }
  ModbusClient(const ModbusClient&) = delete;
  ModbusClient& operator=(const ModbusClient&) = delete;

  /// Returns once the controller has answered.
  bool write(int address, std::uint16_t value) {
    return connected_ && modbus_write_register(context_, address, value) == 1;
  }
  std::optional<std::uint16_t> read(int address) {
    std::uint16_t value = 0;
    return connected_ && modbus_read_registers(context_, address, 1, &value) == 1 ? std::optional(value) : std::nullopt;
  }

 private:
  modbus_t* context_;
  bool connected_ = false;
};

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
