// Truncated, oversized and random packets on every port. They are worth most under the sanitizers.
#include <gtest/gtest.h>

#include <random>

#include "controller/fieldbus/eip/encapsulation.h"
#include "controller/fieldbus/s7/session.h"
#include "tests/controller/fieldbus/packets.h"

namespace tesmar::test {
namespace {

struct Protocol {
  const char* name;
  int port;
  Bytes greeting;
  std::vector<Bytes> requests;  ///< The answer to the first is always the same.
  std::size_t length_offset;
};

void PrintTo(const Protocol& protocol, std::ostream* out) { *out << protocol.name; }

const Protocol kModbus{"Modbus",
                       1502,
                       modbus("03 0000 0001"),
                       {modbus("03 0000 0001"), modbus("10 07fe 0002 04 1234 5678"), modbus("16 07ff ff00 0001"),
                        modbus("17 07fe 0002 07fe 0001 02 4321"), modbus("0f 0000 0008 01 ff")},
                       4};
const Protocol kS7{
    "S7",
    102,
    s7_connect(),
    {s7_job("0401 120a10 04 0001 0001 84 000000"), s7_job("f000 0001 0001 01e0"), s7_connect(),
     s7_job("0402 120a10 08 0001 0001 84 007fe0  120a10 01 0001 0001 84 007fff"),
     s7_job("0502 120a10 02 0001 0001 84 007ff8  120a10 04 0001 0001 84 007ff0", "00 04 0008 11 00  00 04 0010 2222")},
    2};
const Protocol kEip{
    "Eip",
    44818,
    eip_register(),
    {eip_message(hex("0e 03 2001 2401 3006")), eip_message(ForwardOpen().bytes()), eip_message(forward_close(1)),
     eip_message(hex("10 03 2004 2496 3003") + Bytes(32, 1)), eip_message(hex("05 02 2001 2401 00")), eip_frame(0x63)},
    2};

/// Damages sound packets, which gets far deeper into a parser than noise does.
class Vandal {
 public:
  Bytes noise() {
    Bytes bytes(below(700));
    for (std::uint8_t& byte : bytes) byte = below(256);
    return bytes;
  }
  Bytes damage(const std::vector<Bytes>& packets) {
    Bytes packet = packets[below(packets.size())];
    for (int hits = below(4); hits > 0; --hits) packet[below(packet.size())] = below(2) ? below(256) : below(4);
    if (below(4) == 0) packet.resize(below(packet.size() + 8));
    return packet;
  }

 private:
  std::size_t below(std::size_t limit) { return random_() % limit; }

  std::mt19937 random_{20220820};
};

struct BadPackets : testing::TestWithParam<Protocol> {
  BadPackets() {
    configure(cell, [](register_cfg_t& cfg) { cfg.s7.enabled = cfg.eip.enabled = 1, cfg.timeout = 0; });
    bystander.emplace(greet());
    usual_answer = bystander->ask(protocol.requests[0]);
    EXPECT_FALSE(usual_answer.empty());
  }
  ~BadPackets() override { expect_bystander_served(); }

  Peer greet() {
    Peer peer(cell, protocol.port);
    EXPECT_FALSE(peer.ask(protocol.greeting).empty());
    return peer;
  }
  void expect_bystander_served() { EXPECT_EQ(bystander->ask(protocol.requests[0]), usual_answer); }

  const Protocol& protocol = GetParam();
  SimCell cell;
  std::optional<Peer> bystander;
  Bytes usual_answer;
};

TEST_P(BadPackets, ATornFrameHoldsNobodyUp) {
  const Bytes& request = protocol.requests[0];
  Peer slow = greet(), stalled = greet();
  stalled.send({request.begin(), request.end() - 1});
  for (std::size_t i = 0; i + 1 < request.size(); ++i) {
    slow.send({request[i]});
    expect_bystander_served();
  }
  EXPECT_FALSE(slow.ask({request.back()}).empty());
  EXPECT_TRUE(stalled.gets_dropped());
}

TEST_P(BadPackets, AnOversizedFrameDropsItsSender) {
  Bytes request = protocol.requests[0];
  request[protocol.length_offset] = request[protocol.length_offset + 1] = 0xFF;
  Peer peer = greet();
  peer.send(request + Bytes(0xFFFF, 0));
  EXPECT_TRUE(peer.gets_dropped());
}

TEST_P(BadPackets, RandomOnesAreAnsweredOrDropped) {
  Vandal vandal;
  for (int round = 0; round < 150; ++round) {
    Peer peer = greet();
    peer.send(round % 5 == 0 ? vandal.noise() : vandal.damage(protocol.requests));
    peer.finish();
    ASSERT_TRUE(peer.gets_dropped()) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(Ports, BadPackets, testing::Values(kModbus, kS7, kEip), testing::PrintToStringParamName());

TEST(BadDatagrams, LeaveTheAdapterRunning) {
  SimCell cell;
  configure(cell, [](register_cfg_t& cfg) { cfg.eip.enabled = 1; });
  Vandal vandal;
  for (const int port : {2222, 44818}) {
    Peer peer(cell, port, Peer::Kind::Udp);
    for (int round = 0; round < 200; ++round) {
      peer.send(vandal.noise());
      peer.send(vandal.damage(kEip.requests));
      cell.run_for(0.01);
    }
  }
  EXPECT_FALSE(Peer(cell, 44818, Peer::Kind::Udp).ask(eip_frame(0x63)).empty());
}

TEST(BadFrames, AreNoShorterThanTheirHeaders) {
  for (const char* header : {"03 00 0000", "03 00 0003"})
    EXPECT_EQ(s7::frame_size(hex(header)), std::nullopt) << header;
  EXPECT_EQ(s7::frame_size(hex("03 00 0004")), 4U);
}

// Without sockets in between, the two codecs can take thousands.
TEST(BadFrames, GetWellFormedAnswersOrNone) {
  Vandal vandal;
  eip::Device device(1);
  const Bytes cyclic = hex("0200 0280 0800 01000000 01000000 b100 2600 0100 01000000") + Bytes(32, 7);
  for (int round = 0; round < 20'000; ++round) {
    s7::Session s7;
    if (round % 8 != 0) s7.answer(kS7.greeting);
    if (const Bytes frame = vandal.damage(kS7.requests); frame.size() >= s7::kFrameHeaderSize) {
      const Bytes reply = s7.answer(frame).value_or(Bytes());
      ASSERT_TRUE(reply.empty() || s7::frame_size(reply) == reply.size()) << "round " << round;
    }
    eip::Session eip{.handle = 1, .registered = true};
    const Bytes reply = eip.answer(device, vandal.damage(kEip.requests), round * 1000).value_or(Bytes());
    ASSERT_TRUE(reply.empty() || eip::frame_size(reply) == reply.size()) << "round " << round;
    device.connections().consume({{}, vandal.damage({cyclic})}, round * 1000);
    device.connections().produce(round * 1000);
  }
}

}  // namespace
}  // namespace tesmar::test
