#include "controller/fieldbus/s7/s7_task.h"

#include <gtest/gtest.h>

#include "tests/controller/fieldbus/packets.h"

namespace tesmar::test {
namespace {

struct S7 : testing::Test {
  S7() {
    configure(cell, [](register_cfg_t& cfg) { cfg.s7.enabled = 1; });
    plc.emplace(cell, 102);
    EXPECT_EQ(plc->ask(s7_connect()), s7_frame(hex("11 d0 0002 0001 00 c0010a c1020100 c2020102")));
    EXPECT_EQ(plc->ask(s7_job("f000 0001 0001 01e0")), s7_reply("f000 0001 0001 01e0"));
  }

  SimCell cell;
  std::optional<Peer> plc;
};

// An item is 120a10, word length, amount, block, area, and the address in bits: 004000 is user register 0.

TEST_F(S7, EachWordLengthHasItsByteOrder) {
  EXPECT_EQ(plc->ask(s7_job("0504 120a10 08 0001 0001 84 004000  120a10 02 0003 0001 84 004020"
                            "     120a10 04 0001 0001 84 004040  120a10 01 0001 0001 84 00405b",
                            "00 07 0004 b0b1b2b3  00 04 0018 c0c1c2 00  00 04 0010 d0d1  00 03 0001 01")),
            s7_reply("0504", "ff ff ff ff"));
  const int expected[] = {0xB0B1, 0xB2B3, 0xC1C0, 0x00C2, 0xD0D1, 0x0800};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(reg(kUser + i), expected[i]) << i;

  EXPECT_EQ(plc->ask(s7_job("0405 120a10 01 0001 0001 84 00405b  120a10 07 0001 0001 84 004000"
                            "     120a10 03 0002 0001 84 004000  120a10 1c 0001 0001 84 000800"
                            "     120a10 01 0001 0001 84 00405a")),
            s7_reply("0405", "ff 03 0001 01 00  ff 05 0020 b0b1b2b3  ff 09 0002 b1b0  ff 09 0002 b1b0  ff 03 0001 00"));
}

TEST_F(S7, ABadItemFailsAlone) {
  EXPECT_EQ(plc->ask(s7_job("0405 120a10 04 0002 0001 84 007ff0  120a10 01 0001 0001 84 008000"
                            "     120a10 04 0001 0002 84 000000  120a10 09 0001 0001 84 000000"
                            "     120a10 04 0001 0001 84 000000")),
            s7_reply("0405", "05 00 0000  05 00 0000  ff 04 0010 0000  06 00 0000  ff 04 0010 0004"));
  EXPECT_EQ(cell.log().count(110012), 2);
  EXPECT_EQ(plc->ask(s7_job("0502 120a10 04 0002 0001 84 004000  120a10 04 0001 0000 83 004000",
                            "00 04 0010 1111  00 04 0010 2222")),
            s7_reply("0502", "07 ff"));
  EXPECT_EQ(reg(kUser), 0);
  EXPECT_EQ(plc->ask(s7_job("0401 120a10 02 0200 0001 84 000000")),
            s7_frame(hex("02f080 32 02 0000 0007 0000 0000 8500")));
}

TEST_F(S7, PutsAMessageTogetherFromItsFragments) {
  plc->send(s7_frame(hex("02f000 32 01 0000 0007 000e")));
  EXPECT_EQ(plc->ask(s7_frame(hex("02f080 0000 0401 120a10 04 0001 0001 84 000000"))),
            s7_reply("0401", "ff 04 0010 0004"));
}

TEST_F(S7, RestartsOnlyForAnotherHost) {
  configure(cell, [](register_cfg_t& cfg) { cfg.s7.slot = 2; });
  EXPECT_EQ(s7_task_get_info().count, 1);
  for (const char* host : {"192.0.2.1", "no address"}) {
    cell.log().clear();
    configure(cell, [&](register_cfg_t& cfg) { cfg.s7.host = host; });
    EXPECT_EQ(s7_task_get_info().state, rpc_server_state_enum::Error);
    EXPECT_EQ(cell.log().count(201079), 1);
  }
  EXPECT_TRUE(plc->gets_dropped());
  configure(cell, [](register_cfg_t& cfg) { cfg.s7.host = "127.0.0.1"; });
  EXPECT_TRUE(Peer(cell, 102).connected());
  EXPECT_TRUE(cell.run_in_real_time_until([&] { return cell.log().has(110010); }));
}

}  // namespace
}  // namespace tesmar::test
