#include "controller/fieldbus/eip/eip_task.h"

#include <gtest/gtest.h>

#include "tests/controller/fieldbus/packets.h"

namespace tesmar::test {
namespace {

const ForwardOpen kInputOnly{.serial = 2, .consumed = "0248", .path = "2004 2497 2c98 2c64"};
const ForwardOpen kListenOnly{.serial = 3, .consumed = "0248", .path = "2004 2497 2c99 2c64"};

Bytes part(const Bytes& bytes, std::size_t first, std::size_t size = SIZE_MAX) {
  first = std::min(first, bytes.size());
  return {bytes.begin() + first, bytes.begin() + first + std::min(size, bytes.size() - first)};
}

struct Eip : testing::Test {
  Eip() {
    configure(cell, [](register_cfg_t& cfg) { cfg.eip.enabled = 1; });
    session.emplace(cell, 44818, Peer::Kind::Tcp, "127.0.0.2");
    EXPECT_EQ(session->ask(eip_register()), eip_register());
  }

  /// The reply, without its envelope.
  Bytes ask(const Bytes& message) { return part(session->ask(eip_message(message)), 40); }
  /// The extended status; 0 when the connection is open.
  int open(const ForwardOpen& request) {
    const Bytes reply = ask(request.bytes());
    if (reply.at(2) != 0) return reply.at(4) | reply.at(5) << 8;
    consumed_id = part(reply, 4, 4);
    return 0;
  }
  Bytes output_packet(int sequence, std::uint8_t fill) const {
    return hex("0200 0280 0800") + consumed_id + le16(sequence) + hex("0000 b100 2600 0100 01000000") + Bytes(32, fill);
  }
  Bytes next_input() {
    cell.run_for(0.03);
    io.drain();
    return part(io.receive(), 20);
  }

  SimCell cell;
  std::optional<Peer> session;
  Peer io{cell, 2222, Peer::Kind::Udp, "127.0.0.2", 2222};
  Bytes consumed_id;
};

TEST_F(Eip, TellsWhoItIs) {
  const Bytes identity = hex("0100 0c00 e9fd 0203 3000 948b3401 09 4f70454e6572205043");
  const Bytes list =
      eip_frame(0x63, hex("0100 0c00 2b00 0100 0002 af12 7f000001 0000000000000000") + identity + hex("03"));
  EXPECT_EQ(session->ask(eip_frame(0x63)), list);
  EXPECT_EQ(Peer(cell, 44818, Peer::Kind::Udp).ask(eip_frame(0x63)), list);
  EXPECT_EQ(ask(hex("01 02 2001 2401")), hex("81 00 00 00") + identity);
  EXPECT_EQ(session->ask(eip_message(hex("01 02 2001 2401"), 7)), eip_frame(0x6F, {}, 7, 0x64));
}

TEST_F(Eip, AnswersExplicitRequests) {
  const Bytes data(32, 0x5A);
  const std::pair<Bytes, Bytes> exchanges[] = {
      {hex("10 03 2004 2496 3003") + data, hex("90 00 00 00")},
      {hex("0e 04 2004 25006400 3003"), hex("8e 00 00 00") + data},
      {hex("0e 03 2004 249a 3004"), hex("8e 00 00 00 2000")},
      {hex("10 03 2004 2464 3003") + data, hex("90 00 0e 00")},
      {hex("10 03 2004 249a 3003 00"), hex("90 00 13 00")},
      {hex("10 03 2004 249a 3003 00") + data, hex("90 00 15 00")},
      {hex("0e 03 2004 2465 3003"), hex("8e 00 05 00")},
      {hex("0e 03 2001 2401 3008"), hex("8e 00 14 00")},
      {hex("4c 02 2001 2401"), hex("cc 00 08 00")},
      {hex("0e 03 2001"), hex("8e 00 04 00")},
  };
  for (const auto& [request, reply] : exchanges) EXPECT_EQ(ask(request), reply);
}

TEST_F(Eip, TheOwnerGetsItsDataBackUntilItFallsSilent) {
  ASSERT_EQ(open({}), 0);
  EXPECT_EQ(io.receive(), hex("0200 0280 0800 ddccbbaa 01000000 b100 2200 0100") + Bytes(32, 0));
  io.send(output_packet(5, 0x11));
  EXPECT_EQ(next_input(), Bytes(32, 0x11));

  io.send(output_packet(4, 0x22));
  Peer(cell, 2222, Peer::Kind::Udp, "127.0.0.3").send(output_packet(6, 0x33));
  EXPECT_EQ(ask(hex("10 03 2004 2496 3003") + Bytes(32, 0x44)), hex("90 00 0c 00"));
  EXPECT_EQ(next_input(), Bytes(32, 0x11));

  EXPECT_EQ(eip_task_get_info().count, 1);
  cell.run_for(0.4);
  EXPECT_EQ(eip_task_get_info().count, 0);
}

TEST_F(Eip, RefusesConnectionsThatDoNotFit) {
  const std::pair<ForwardOpen, int> requests[] = {
      {{.consumed = "2548"}, 0x127},
      {{.produced = "2348"}, 0x128},
      {{.produced = "2228"}, 0x124},
      {{.transport = "a3"}, 0x103},
      {{.path = "2004 2497 2c9a 2c64"}, 0x12A},
      {{.path = "2004 2497 2c96 2c65"}, 0x12B},
      {{.path = "2004 2497 2c96 2c64 8001 0000"}, 0x126},
      {{.path = "3404 0200 0000 0000 0000 2004 2497 2c96 2c64"}, 0x114},
      {kListenOnly, 0x119},
      {{.path = "3404 0100 0c00 e9fd 8201 2004 2497 2c96 2c64"}, 0},
      {{}, 0x100},
      {{.serial = 9}, 0x106},
  };
  for (const auto& [request, status] : requests) EXPECT_EQ(open(request), status);
}

TEST_F(Eip, ConnectionsEndWithACloseAResetOrTheAdapter) {
  ASSERT_EQ(open(kInputOnly), 0);
  ASSERT_EQ(open(kListenOnly), 0);
  EXPECT_EQ(eip_task_get_info().count, 2);
  EXPECT_EQ(ask(forward_close(kInputOnly.serial)), hex("ce 00 00 00 0200 3412 78563412 0000"));
  EXPECT_EQ(eip_task_get_info().count, 0);

  ASSERT_EQ(open({}), 0);
  EXPECT_EQ(ask(hex("05 02 2001 2401")), hex("85 00 00 00"));
  ASSERT_EQ(open({}), 0);

  configure(cell, [](register_cfg_t& cfg) { cfg.eip.enabled = 0; });
  EXPECT_TRUE(session->gets_dropped());
  configure(cell, [](register_cfg_t& cfg) { cfg.eip.enabled = 1; });
  EXPECT_EQ(eip_task_get_info().count, 0);
  EXPECT_EQ(Peer(cell, 44818).ask(eip_register()), eip_register());
}

}  // namespace
}  // namespace tesmar::test
