// Remote I/O boards against a real Modbus slave.
#include <gmock/gmock.h>

#include <thread>

#include "controller/core/format.h"
#include "tests/controller/devices/device_rig.h"
#include "tests/support/controller_process.h"
#include "tests/support/modbus_peer.h"

namespace tesmar::test {
namespace {

constexpr char kChannels[] = "dic: 20, dia: 0, doc: 16, doa: 10, aic: 4, aia: 254, aoc: 2, aoa: 20";

std::string tcp_board(int port, std::string_view rest = kChannels) {
  return format_text("{comm_type: 3, host: 127.0.0.1, port: %d, %s}", port, rest).c_str();
}

std::string rtu_board(int serial_port, std::string_view rest = kChannels) {
  return format_text("{comm_type: 4, serial_port: %d, slave: 7, %s}", serial_port, rest).c_str();
}

class ModbusBoards : public testing::Test {
 protected:
  void configure(const std::string& boards) {
    rig_.configure_io("sys_io: {enable: 1, di_4: 1}\nserial_ports: [{serial: /dev/ttyS0, parity: 78}]\nboards: [" +
                      boards + "]");
  }

  /// Plays the I/O thread.
  [[nodiscard]] bool poll_until(const std::function<bool()>& condition) {
    return eventually([&] {
      rig_.clock.advance(0.25);
      io_task_loop();
      return condition();
    });
  }

  void expect_exchange(ModbusPeer& peer, int value) {
    peer.set(1, 0b10);
    peer.set(255, value);
    EXPECT_TRUE(io_write_ext_do(15, true) && io_write_ext_ao(1, value));
    EXPECT_TRUE(poll_until([&] { return peer.get(21) == value && io_read_ext_ai(1) == value && online(0); }));
    EXPECT_TRUE(io_read_ext_di(17));
    EXPECT_EQ(peer.get(10), 0x8000);
    EXPECT_FALSE(io_write_ext_ai(2, 1)) << "beyond the image";
  }

  static bool online(int board) { return io_get_state().online[board]; }

  DeviceRig rig_;
  PseudoTerminal line_{rig_.files, "ttyS0"};
};

TEST_F(ModbusBoards, TcpIsPolledWrittenLostAndWonBack) {
  std::optional<ModbusPeer> peer(std::in_place);
  const int port = peer->port();
  configure(tcp_board(port));
  expect_exchange(*peer, 1234);

  peer.reset();
  ASSERT_TRUE(poll_until([] { return !online(0); }));
  EXPECT_EQ(io_read_ext_ai(1), 1234) << "the last values stand";
  expect_exchange(peer.emplace(port), 4321);

  io_close();
  EXPECT_FALSE(online(0));
}

TEST_F(ModbusBoards, RtuIsPolledWrittenLostAndWonBack) {
  std::optional<ModbusPeer> peer(std::in_place, line_, 7);
  configure(rtu_board(0));
  expect_exchange(*peer, 1234);

  peer.reset();
  ASSERT_TRUE(poll_until([] { return !online(0); }));
  line_.read();  // The request that nobody heard.
  expect_exchange(peer.emplace(line_, 7), 4321);
}

TEST_F(ModbusBoards, ArePolledAtTheirRate) {
  ModbusPeer peer(line_, 7);
  configure(rtu_board(0, "scan_rate: 60000, dic: 1"));
  for (const auto& [seconds, requests] : {std::pair{0.0, 1}, {60, 1}, {0.01, 2}, {1, 2}}) {
    rig_.clock.advance(seconds);
    io_task_loop();
    EXPECT_EQ(peer.requests(), requests);
  }
}

TEST_F(ModbusBoards, AFailedReadTakesTheBoardOfflineEvenIfItsWritesWouldWork) {
  ModbusPeer peer(0, 16);
  configure(tcp_board(peer.port(), "dic: 16, dia: 100, doc: 16, doa: 0"));
  io_task_loop();
  EXPECT_FALSE(online(0));
}

TEST_F(ModbusBoards, OneWithSenselessSettingsKeepsNoOtherFromWorking) {
  ModbusPeer peer;
  peer.set(0, 77);
  peer.set(255, 1);
  configure(rtu_board(1, "") + ", " + rtu_board(8, "") + ", " + rtu_board(0, "scan_rate: -1, aic: 300") +
            ", {comm_type: 3}, " + tcp_board(peer.port(), "aic: 2, aia: -1, dic: 16, dia: 255"));
  EXPECT_TRUE(poll_until([] { return io_read_ext_ai(1) == 77 && io_read_ext_di(0) && online(4); }));
  EXPECT_FALSE(online(0) || online(1) || online(2) || online(3));
  // More analogue inputs than there are is no count for a board: it has none.
  EXPECT_THAT(rig_.log.dump(), testing::HasSubstr("boards[3].aic holds \"300\", outside 0 to 64"));
}

TEST_F(ModbusBoards, NeitherASilentBoardNorAReloadBehindItHoldsUpTheCycle) {
  ModbusPeer peer(line_, 7);
  configure(rtu_board(0, "scan_rate: 100000, dic: 16"));  // Which is also its time-out.
  peer.hold(true);
  std::atomic<bool> polled = false;
  const std::jthread io_thread([&] {
    io_task_loop();
    polled = true;
  });
  EXPECT_TRUE(eventually([&] { return peer.requests() == 1; }));
  const std::jthread rpc_thread([&] { configure("{comm_type: 2, dic: 16}"); });

  sys_reg_write_user(0, 1);
  EXPECT_TRUE(eventually([] {
    io_sys_io_loop();
    plc_loop();
    return io_read_sys_di(kSysDiCabinetEstop);
  }));
  EXPECT_FALSE(polled);
  peer.hold(false);
}

}  // namespace
}  // namespace tesmar::test
