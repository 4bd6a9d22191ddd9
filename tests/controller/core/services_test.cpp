#include <gmock/gmock.h>

#include "controller/core/can.h"
#include "controller/core/compression.h"
#include "controller/core/files.h"
#include "controller/core/gpio.h"
#include "controller/core/log.h"
#include "controller/core/registers.h"
#include "controller/core/serial.h"
#include "controller/core/system_info.h"
#include "controller/core/tcp_client.h"
#include "controller/platform/sim/simulator.h"
#include "controller/x86/target.h"
#include "tests/support/controller_process.h"
#include "tests/support/pseudo_terminal.h"

namespace tesmar {
namespace {

using test::eventually;

std::span<const std::byte> bytes_of(std::string_view text) { return std::as_bytes(std::span(text)); }

TEST(Log, KeepsTheNewestRecordsInOrder) {
  sys_log_init();
  sys_log_msg(LogLevel::Debug, LogModule::Main, 1, "dropped");
  EXPECT_FALSE(sys_log_get_next(0));

  for (int i = 1; i <= 250; ++i) sys_log_msg(LogLevel::Info, LogModule::Motion, 7, "record %d", i);
  EXPECT_EQ(sys_log_get_next(0)->text, "record 51");
  EXPECT_EQ(sys_log_get_next(51)->number, 52U);
  EXPECT_EQ(sys_log_get_next(249)->message_number(), 107007);
  EXPECT_FALSE(sys_log_get_next(250));
}

TEST(Registers, NothingIsTouchedOutsideItsBank) {
  sys_reg_init();
  EXPECT_TRUE(sys_reg_write_user(0, -1));
  EXPECT_TRUE(sys_reg_write_user_bit(0, 16, false));
  EXPECT_FALSE(sys_reg_write_user_bit(0, 17, true));
  EXPECT_FALSE(sys_reg_write_user(-1, 5));
  EXPECT_FALSE(sys_reg_write_sys(1024, 5));
  EXPECT_FALSE(sys_reg_write_multiple_sys(1023, std::array<std::uint16_t, 2>{5, 5}));
  EXPECT_EQ(sys_reg_lock().registers[1024], 0x7FFF);

  std::array<std::uint16_t, 2> last{9, 9};
  EXPECT_TRUE(sys_reg_read_multiple_sys(1023, last));
  EXPECT_THAT(last, testing::ElementsAre(0, 9));
}

TEST(Sockets, AConversationFromConnectToClose) {
  const test::TempCell cell;
  sys_sock_t listener;
  sys_sock_t server;
  ASSERT_TRUE(sys_sock_creat(listener) && sys_sock_bind(listener, "", 0) && sys_sock_listen(listener, 1));
  EXPECT_EQ(listener.local.address, "127.0.0.1");

  TcpClient client;
  ASSERT_TRUE(client.connect("127.0.0.1", listener.local.port));
  ASSERT_TRUE(sys_sock_accept(listener, server));
  EXPECT_EQ(sys_sock_send(server, bytes_of("hello")), 5U) << "a server may speak first";
  ASSERT_TRUE(eventually([&] { return client.update() == TcpClient::State::Connected; }));
  std::array<std::byte, 16> buffer;
  EXPECT_TRUE(eventually([&] { return client.receive(buffer) == 5U; }));
  EXPECT_EQ(sys_sock_recv(server, buffer), 0U) << "an accepted socket does not block";

  client.close();
  EXPECT_TRUE(eventually([&] { return !sys_sock_send(server, bytes_of("gone")); })) << "and no SIGPIPE";

  const std::uint16_t port = listener.local.port;
  sys_sock_close(listener);
  client.connect("127.0.0.1", port);
  EXPECT_TRUE(eventually([&] { return client.update() == TcpClient::State::Closed; }));
}

TEST(Serial, AnOpenPortKeepsItsPlaceWhenOthersAppear) {
  const test::TempCell cell;
  const test::PseudoTerminal line(cell, "ttyS0");
  std::array<std::byte, 16> buffer;
  ASSERT_EQ(comEnumerate(), 1);
  EXPECT_EQ(comWrite(0, bytes_of("closed")), 0U);
  EXPECT_FALSE(comOpen(1, {}));
  ASSERT_TRUE(comOpen(0, {.baud = 115200}));

  const test::PseudoTerminal plugged_in(cell, "ttyUSB0");
  EXPECT_EQ(comEnumerate(), 2);
  EXPECT_EQ(comFindPort("ttyS0"), 0);
  EXPECT_EQ(comWrite(0, bytes_of("a\n")), 2U);
  EXPECT_EQ(line.read(60'000), "a\n");
  line.write("b\r");
  EXPECT_TRUE(eventually([&] { return comRead(0, buffer) == 2; }));
  comTerminate();
}

TEST(Can, FramesPassTheFiltersAndTheGateway) {
  const test::TempCell cell;
  CanBus bus;
  ASSERT_TRUE(sys_can_open(bus, "can0"));
  sys_can_set_filters(bus, std::array{CanFilter{0x120, 0xFF0}});
  CanBus peer{platform::sim::take_can_peer("can0")};
  ASSERT_TRUE(sys_can_send(peer, {1, 0x200, {1}}) && sys_can_send(peer, {1, 0x123, {2}}));
  sys_can_frame_t frame;
  EXPECT_EQ(sys_can_recv(bus, frame), CanReception::Frame);
  EXPECT_EQ(frame.data[0], 2);
  sys_can_close(peer);
  EXPECT_EQ(sys_can_recv(bus, frame), CanReception::Failed);

  const CanGatewayFrame wire = sys_can_encode_frame({0x82, 0x1FD07063, {7, 8, 9}});
  EXPECT_TRUE(std::ranges::equal(wire, bytes_of({"\x82\x1F\xD0\x70\x63\x07\x08\0\0\0\0\0\0", 13})));
  EXPECT_EQ(sys_can_decode_frame(wire).id, 0x1FD07063U);
}

TEST(Compression, NeverWritesBeyondItsOutput) {
  const std::string original(1000, 'z');
  const std::string block = sys_compress(bytes_of(original)).value();
  std::vector<std::byte> output(1000);
  EXPECT_EQ(sys_decompress(bytes_of(block), output), 1000U);
  EXPECT_TRUE(std::ranges::equal(output, bytes_of(original)));
  EXPECT_FALSE(sys_decompress(bytes_of(block), std::span(output).first(999)));
  EXPECT_FALSE(sys_decompress(bytes_of(block).first(block.size() - 1), output));
}

TEST(Gpio, InputsAreDebouncedOnABoardAndVariablesWithoutOne) {
  sys_data_init(kArmTarget);
  sys_gpio_open();
  platform::sim::set_gpio_input(1, true);
  sys_gpio_di_set(2, true);
  sys_gpio_loop();
  EXPECT_FALSE(sys_gpio_di_get(1));
  sys_gpio_loop();
  EXPECT_TRUE(sys_gpio_di_get(1));
  EXPECT_FALSE(sys_gpio_di_get(2));

  sys_data_init(kX86Target);
  sys_gpio_open();
  sys_gpio_di_set(2, true);
  EXPECT_TRUE(sys_gpio_di_get(2));
  sys_data_init(kArmTarget);
}

TEST(Timing, FollowsTheTargetAndTheAgeOfItsImage) {
  const test::TempCell cell;
  cell.write("local/sim.yml", "os_version: 1.4.2");
  platform::open();
  sys_data_init(kArmTarget);
  EXPECT_EQ(std::tuple(ECAT_COM_TIME_IN_US, ECAT_SRV_INT_NUM, ECAT_SRV_INT_FIFO_LEN), std::tuple(2000, 8, 40));
  sys_data_init(kX86Target);
  EXPECT_EQ(std::tuple(ECAT_COM_TIME_IN_US, ECAT_SRV_INT_NUM, ECAT_SRV_INT_FIFO_LEN), std::tuple(1000, 8, 40));

  cell.remove("local/sim.yml");
  platform::open();
  sys_data_init(kArmTarget);
  EXPECT_EQ(std::tuple(ECAT_COM_TIME_IN_US, ECAT_SRV_INT_NUM, ECAT_SRV_INT_FIFO_LEN), std::tuple(1000, 16, 80));
}

TEST(SimulatedHost, NothingLeavesTheCell) {
  const test::TempCell cell;
  ASSERT_TRUE(make_folder("/etc") && save_file("/etc/../../../etc/motd", "inside"));
  EXPECT_EQ(cell.read("root/etc/motd"), "inside");

  EXPECT_EQ(platform::run_shell("touch ran"), 0);
  EXPECT_FALSE(cell.exists("bin/ran"));
  EXPECT_EQ(cell.read("temp/host.log"), "shell touch ran\n");

  EXPECT_FALSE(sys_set_datetime({2031, 2, 30}));
  EXPECT_TRUE(sys_set_datetime({2001, 6, 15}));
  EXPECT_EQ(sys_get_datetime().year, 2001);
  EXPECT_NE(to_datetime(std::time(nullptr)).year, 2001);
}

}  // namespace
}  // namespace tesmar
