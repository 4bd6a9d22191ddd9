// The real controller against clients that others wrote. The scripts beside this file drive them and do the checking.
#include <gtest/gtest.h>
#include <poll.h>

#include <cstdlib>
#include <thread>

#include "pendant/rpc/io.h"
#include "tests/support/pseudo_terminal.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

int run_script(const std::string& interpreter, const std::string& script_and_arguments) {
  setenv("NODE_PATH", build_path("interop/node_modules").c_str(), 1);
  return std::system(
      ("timeout 300 " + interpreter + " " + source_path("tests/system/interop/") + script_and_arguments).c_str());
}

/// Joins the controller's serial port to one that a client can open.
class NullModem {
 public:
  explicit NullModem(const TempCell& files)
      : controller_(files, "ttySTM0"),
        client_(files, "client"),
        thread_([this](const std::stop_token& stop) { relay(stop); }) {}

 private:
  void relay(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      pollfd ends[] = {{controller_.fd(), POLLIN, 0}, {client_.fd(), POLLIN, 0}};
      poll(ends, 2, 50);
      if (ends[0].revents) client_.write(controller_.read());
      if (ends[1].revents) controller_.write(client_.read());
    }
  }

  PseudoTerminal controller_, client_;
  std::jthread thread_;
};

class ModbusClient : public testing::TestWithParam<std::tuple<std::string, std::string, std::string>> {};

TEST_P(ModbusClient, RunsTheRobot) {
  const auto [client, transport, layout] = GetParam();
  const bool rtu = transport == "rtu";
  std::optional<NullModem> cable;
  RunningCell cell([&](const TempCell& files) {
    files.replace("config/reg.yml", "timeout: 10000", "timeout: 0");
    if (layout == "reva") {
      files.replace("config/reg.yml", "version: 0", "version: 1");
      files.replace("config/reg.yml", "enabled: 0, text: \"\"", "enabled: 1, text: \"0,801,1,3\"");
    }
    if (rtu) {
      files.replace("config/reg.yml", "type: 0", "type: 1");
      files.replace("config/io.yml", "parity: 69", "parity: 78");  // A pseudo-terminal has none.
      cable.emplace(files);
    }
  });
  ASSERT_TRUE(cell.process().await_ready());
  constexpr int kAutomaticModeInput = 2;
  ASSERT_TRUE(rpc_io_write_sys_di(cell.client(), kAutomaticModeInput, true));

  const std::string line = rtu ? cell.files().path("root/dev/client") : "127.0.0.1";
  EXPECT_EQ(run_script("/usr/bin/python3", "modbus_plc.py " + client + " " + layout + " " + line), 0)
      << cell.process().log();
}

INSTANTIATE_TEST_SUITE_P(All, ModbusClient,
                         testing::Combine(testing::Values("mbpoll", "pymodbus"), testing::Values("tcp", "rtu"),
                                          testing::Values("standard", "reva")),
                         [](const auto& each) {
                           return std::get<0>(each.param) + "_" + std::get<1>(each.param) + "_" +
                                  std::get<2>(each.param);
                         });

void expect_node_client_passes(const std::string& server, const std::string& script) {
  RunningCell cell([&](const TempCell& files) {
    files.replace("config/reg.yml", server + ": {enabled: 0", server + ": {enabled: 1");
  });
  ASSERT_TRUE(cell.process().await_ready());
  EXPECT_EQ(run_script("node", script), 0) << cell.process().log();
}

TEST(S7Client, ReadsAndWritesTheDataBlock) { expect_node_client_passes("s7", "s7_panel.js"); }

TEST(EipScanner, FindsAsksAndConnects) { expect_node_client_passes("eip", "eip_scanner.js"); }

}  // namespace
}  // namespace tesmar::test
