#include <gtest/gtest.h>

#include <list>

#include "controller/core/registers.h"
#include "controller/fieldbus/modbus/modbus_server.h"
#include "tests/controller/fieldbus/packets.h"
#include "tests/support/pseudo_terminal.h"

namespace tesmar::test {
namespace {

TEST(ModbusTcp, ServesBothBanks) {
  SimCell cell;
  configure(cell, [](register_cfg_t& cfg) { cfg.modbus.start_register = 100; });
  sys_reg_lock().registers_x3[2047] = 0xBEEF;
  Peer master(cell, 1502);
  const std::pair<const char*, const char*> exchanges[] = {
      {"03 0064 0001", "03 02 0004"},
      {"03 0063 0001", "83 02"},
      {"04 07ff 0001", "04 02 beef"},
      {"10 0862 0002 04 1234 5678", "10 0862 0002"},
      {"06 0864 0001", "86 02"},
      {"16 0863 ff00 0001", "16 0863 ff00 0001"},
      {"17 0862 0002 0862 0001 02 4321", "17 04 4321 5601"},
      {"17 0064 0001 0000 0001 02 4321", "97 02"},
      {"01 0000 0001", "81 02"},
      {"03 0064 00ff", "83 03"},
      {"2b", "ab 01"},
  };
  for (const auto& [request, reply] : exchanges) EXPECT_EQ(master.ask(modbus(request)), modbus(reply)) << request;
  EXPECT_EQ(reg(kUser + 1023), 0x5601);

  // A request that promises more values than it brings writes none.
  master.send(modbus("10 0862 0002 04 1111"));
  EXPECT_TRUE(master.gets_dropped());
  EXPECT_EQ(reg(kUser + 1022), 0x4321);
}

TEST(ModbusTcp, KeepsEightClientsUntilTheyFallSilent) {
  SimCell cell;
  std::list<Peer> masters;
  for (int i = 0; i < 9; ++i) masters.emplace_back(cell, 1502);
  EXPECT_TRUE(masters.back().gets_dropped());
  EXPECT_EQ(modbus_server_get_info().count, 8);

  configure(cell, [](register_cfg_t& cfg) { cfg.timeout = 0, cfg.s7.rack = 1; });
  cell.run_for(11);
  EXPECT_FALSE(masters.front().ask(modbus("03 0000 0001")).empty());
  EXPECT_GT(modbus_server_get_info().clients[0].interval, 11'000);
  configure(cell, [](register_cfg_t& cfg) { cfg.timeout = 10'000; });
  EXPECT_EQ(cell.log().count(201078), 7);

  configure(cell, [](register_cfg_t& cfg) { cfg.modbus.port = 1503; });
  EXPECT_TRUE(masters.front().gets_dropped());
  EXPECT_FALSE(Peer(cell, 1502).connected());
  EXPECT_TRUE(Peer(cell, 1503).connected());
  EXPECT_TRUE(cell.run_in_real_time_until([&] { return cell.log().has(201077); }));
}

TEST(ModbusRtu, AnswersAsSlaveOneOnALineThatComesLate) {
  SimCell cell({.prepare = [](const TempCell& files) { files.replace("config/io.yml", "parity: 69", "parity: 78"); }});
  configure(cell, [](register_cfg_t& cfg) { cfg.modbus.type = rpc_modbus_type_enum::Rtu; });
  const PseudoTerminal line(cell.files(), "ttySTM0");
  cell.run_for(2.1);
  const auto ask = [&](const Bytes& request, std::size_t reply_size) {
    line.write(std::string(request.begin(), request.end()));
    std::string reply;
    EXPECT_TRUE(cell.run_in_real_time_until([&] { return (reply += line.read()).size() >= reply_size; }));
    return Bytes(reply.begin(), reply.end());
  };

  const Bytes read = hex("01 03 0000 0001 840a"), four = hex("01 03 02 0004 b987");
  EXPECT_EQ(ask(read, four.size()), four);
  const Bytes with_slave_two = hex("02 03 0000 0001 8439") + hex("02 03 02 0000 fc44");
  EXPECT_EQ(ask(with_slave_two + read, four.size()), four);
  EXPECT_EQ(cell.log().count(201115), 1);
  EXPECT_EQ(modbus_server_get_info().clients[0].address.view(), "/dev/ttySTM0");

  // Noise and a torn frame cost the request that runs into them, and the master repeats it.
  line.write(std::string(300, '\x10') + "\x01\x10");
  std::string reply;
  for (int attempt = 0; attempt < 20 && reply.empty(); ++attempt) {
    line.write(std::string(read.begin(), read.end()));
    static_cast<void>(cell.run_in_real_time_until([&] { return !(reply = line.read()).empty(); }, 0.2));
  }
  EXPECT_EQ(Bytes(reply.begin(), reply.end()), four);
}

}  // namespace
}  // namespace tesmar::test
