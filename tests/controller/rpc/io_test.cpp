#include "controller/devices/io/io.h"

#include <gtest/gtest.h>

#include "controller/platform/sim/bus.h"
#include "tests/support/rpc_cell.h"

namespace tesmar::test {
namespace {

Payload point(int index, int value = 0) { return Payload(8).put(0, index).put(4, value); }

TEST(RpcIo, EveryKindOfPointIsWrittenReadAndShownInTheImage) {
  RpcCell cell;
  const struct {
    int read, index, written, stored;
    std::size_t offset;
    std::uint16_t in_image;
  } kPoints[] = {{1001, 37, 1, 1, 12, 1 << 5},
                 {1003, 255, 1, 1, 102, 1 << 15},
                 {1005, 63, 1234, 1234, 262, 1234},
                 {1007, 3, 12000, 10000, 270, 10000}};
  for (const auto& [read, index, written, stored, offset, in_image] : kPoints) {
    SCOPED_TRACE(read);
    const int write = read + 1;
    EXPECT_EQ(cell.call(write, point(index, written)).i64(), 1);
    EXPECT_EQ(cell.call(write, point(256, written)).i64(), 0);
    EXPECT_EQ(cell.call(read, point(index)), point(stored));
    EXPECT_EQ(cell.call(1000).get<std::uint16_t>(offset), in_image);
  }
  EXPECT_EQ(cell.call(1005, point(64)).i32(), -1);

  EXPECT_EQ(cell.call(1010, point(kSysDiAutoMode, 1)).i64(), 1);
  EXPECT_EQ(cell.call(1009).i32(0), 0xB9 | 1 << kSysDiAutoMode);
  EXPECT_EQ(cell.call(1000).bytes.substr(0, 8), cell.call(1009).bytes);
}

TEST(RpcIo, TheConfigurationIsSavedMadeLiveAndReadBackAsItWasSent) {
  RpcCell cell;
  Payload cfg = cell.call(1014);
  ASSERT_EQ(cfg.size(), 2096);
  cfg.put(160, std::array{2, 5, 20}).text(176, "10.1.2.3").put(192, std::array{502, 1, 7});
  cfg.put(208, std::array{8, 16, 1, 2, 10, 20, 30, 40}).put(1280 + 28, 9).put(1348, 4).put(1380, 6).put(1384, 1);
  cfg.text(1480, "scale").text(1528, "/dev/ttyS1").put(1544, 9600).text(1548, "\x07\x02O\x01").put(1552, 3);
  EXPECT_EQ(cell.call(1013, cfg).i64(), 1);

  const io_cfg live = io_get_cfg();
  const IoBoardConfig& board = live.boards[2];
  EXPECT_EQ(std::tuple(board.scan_rate, board.host, board.port, board.slave, board.doc, board.aia),
            std::tuple(20, "10.1.2.3", 502, 7, 16, 30));
  EXPECT_EQ(std::tuple(live.enc_flt[7], live.sys_io.outputs[0], live.sys_io.cab_mode_pin, live.retain_do),
            std::tuple(9, 4, 6, 1));
  EXPECT_EQ(std::tuple(live.serial_ports[1].serial, live.serial_ports[1].parity, live.serial_ports[1].flow),
            std::tuple("/dev/ttyS1", 'O', 3));
  EXPECT_EQ(cell.call(1015), Payload(264).put(0, 1).put(8, 1).put(24, 1).put(40, 1));

  cell.files().block_saving("config/io.yml");
  EXPECT_EQ(cell.call(1013, Payload(2096)).i64(), 0);
  EXPECT_TRUE(cell.log().has(201093));
  EXPECT_EQ(cell.call(1014), cfg);
}

TEST(RpcDiagnostics, ReportsTheBusAndTheCycles) {
  RpcCell cell;
  cell.run_for(1);  // The counters are cleared once the bus is ready.
  platform::sim::bus::inject_frame_error(2);
  platform::sim::bus::set_operational(6, false);
  cell.run_for(2);

  const Payload net = cell.call(24);
  EXPECT_EQ(std::tuple(net.size(), net.i32(0), net.i32(4), net.i32(8)), std::tuple(5136, 1000, 500, 7));
  const auto slave = [&](int position, int offset) { return net.i32(16 + 80 * position + offset); };
  EXPECT_EQ(slave(5, 32), platform::sim::bus::plain_drive().vendor_id);
  EXPECT_EQ(std::tuple(slave(5, 40), slave(5, 52), slave(5, 56), slave(5, 60)), std::tuple(5, 1, 8, 1));
  EXPECT_EQ(std::tuple(slave(6, 40), slave(6, 52), slave(6, 56), slave(6, 60)), std::tuple(6, 0, 4, 1));

  const Payload diagnosis = cell.call(58);
  EXPECT_EQ(std::tuple(diagnosis.i32(0), diagnosis.i32(264 + 24), diagnosis.i32(520 + 24)), std::tuple(7, 1, 0));
  EXPECT_EQ(diagnosis.bytes.substr(776, 4), std::string("\0\0\1\0", 4));
  EXPECT_EQ(std::pair(diagnosis.get<bool>(2076), diagnosis.get<bool>(2077)), std::pair(true, false));

  const Payload cycles = cell.call(12);
  EXPECT_NEAR(cycles.i32(0), 16000, 10);
  EXPECT_NEAR(cycles.i32(24), 1000, 10);
}

TEST(RpcDiagnostics, TheRecorderIsReadAndSaved) {
  RpcCell cell;
  platform::sim::bus::set_drive_position(2, 4321);
  cell.call(59);
  ASSERT_TRUE(cell.make_ready());
  cell.run_for(0.5);

  const Payload samples = cell.call(60, point(1, 100));
  EXPECT_EQ(std::tuple(samples.size(), samples.i64(0), samples.i32(8 + 4)), std::tuple(24008, 1, 4321));
  EXPECT_EQ(cell.call(60, point(32)), Payload(24008));

  EXPECT_TRUE(cell.ask(6) && cell.files().exists("temp/ecat.log"));
  cell.files().block_saving("temp/ecat.log");
  EXPECT_FALSE(cell.ask(6));
  EXPECT_TRUE(cell.log().has(201014));
}

TEST(RpcDiagnostics, ThePlcTakesANewProgramAndShowsItsElements) {
  RpcCell cell;
  cell.files().write("plc/plc_prg.lst", "LDI M0\r\nOUT M33\r\nEND\r\n");
  EXPECT_EQ(cell.call(42, Payload(1)).i64(), 1);
  cell.run_for(0.1);
  EXPECT_EQ(cell.call(33).i32(4 * 37), 2);

  cell.files().write("plc/plc_prg.lst", "NONSENSE\r\n");
  EXPECT_EQ(cell.call(42, Payload(1)).i64(), 0);
}

}  // namespace
}  // namespace tesmar::test
