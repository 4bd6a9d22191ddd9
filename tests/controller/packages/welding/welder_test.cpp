// The drivers, byte by byte and through the faults of their links.
#include <gmock/gmock.h>

#include "controller/devices/io/io.h"
#include "controller/devices/plc/plc.h"
#include "controller/packages/welding/welder/aw_welder.h"
#include "controller/packages/welding/welder/can_frames.h"
#include "controller/platform/sim/simulator.h"
#include "tests/controller/packages/welding/welding_cell.h"

namespace tesmar::test {
namespace {

using namespace testing;
using Frame = CanWelderPeer::Frame;
using enum aw_welder_state;

constexpr WelderKind kMegmeetByGateway{"", aw_comm_type::CanGateway, aw_protocol::Megmeet};
constexpr WelderKind kModbusTcp{"", aw_comm_type::ModbusTcp, aw_protocol::Einuo};

void passes(int count) {
  for (int i = 0; i < count; ++i) aw_welder_loop();
}

TEST(WelderCurve, ConvertsBothWays) {
  const struct {
    aw_curve curve;
    float analog, welding;
  } kCases[] = {
      {{{{0, 60}, {10, 350}}}, 5, 205},
      {{{{0, 60}, {10, 350}}}, 11.724138F, 400},
      {{{{0, 60}, {10, 350}, {5, 100}}}, -1.034483F, 30},
      {{{{0, 350}, {10, 60}}}, 5, 205},
      {{{{0, 0}, {2, 100}, {1, 7}, {5, 400}, {10, 500}}}, 4, 300},
      {{{{0, 0}, {2, 100}, {1, 7}, {5, 400}, {10, 500}}}, 15, 600},
      {{{{3, 100}}}, 3, 100},
  };
  for (const auto& [curve, analog, welding] : kCases) {
    EXPECT_NEAR(aw_mapping_get_welding_value_by_analog_value(curve, analog), welding, 1e-3);
    EXPECT_NEAR(aw_mapping_get_analog_value_by_welding_value(curve, welding), analog, 1e-5);
  }
  aw_curve unusable;
  unusable.fill({-100, 5});
  EXPECT_EQ(aw_mapping_get_welding_value_by_analog_value(unusable, 1), 0);
  EXPECT_EQ(aw_mapping_get_analog_value_by_welding_value({{{1, 5}, {2, 5}}}, 9), 1);
}

TEST(IoWelder, UsesThePinsThatItHas) {
  SimCell cell;
  aw_welder_set_arcdata({.A = 205, .V = 0});
  EXPECT_EQ(std::pair(io_read_ext_ao(0), io_read_ext_ao(1)), std::pair(5000, 0));
  aw_set_param_double(kAwSetVoltageDirectly, 2.5);
  EXPECT_EQ(io_read_ext_ao(1), 2500);
  for (int output = 100;
       const auto key : {kAwArcStart, kAwWirefeedForward, kAwWirefeedBackward, kAwGasTest, kAwGunTouchEnabled}) {
    EXPECT_FALSE(io_read_ext_do(output));
    EXPECT_TRUE(aw_set_param_int(key, 1) && io_read_ext_do(output++)) << key;
  }
  EXPECT_EQ(aw_welder_get(aw_signal::Touch), std::nullopt);

  rpc_aw_welderdata_t welder = aw_get_welderdata();
  welder.pins = {.do_ign = 257, .di_gt = 256, .ai_volt = 64};
  welder.ai_volt_map = {{{0, 0}, {10'000, 50}}};
  ASSERT_TRUE(aw_set_welderdata(aw_welder_table::Active, 0, welder));
  aw_welder_reopen(true);
  io_write_ext_di(255, true);
  io_write_ext_ai(63, 4000);
  passes(1);
  EXPECT_FALSE(aw_welder_set(aw_command::Arc, true));
  EXPECT_EQ(aw_welder_get(aw_signal::Touch), true);
  EXPECT_EQ(aw_welder_get_arcdata(), (aw_arcdata_t{.V = 20}));
}

TEST(CanFrames, CarryTheOrders) {
  const CanOrders orders{.arc = true, .gas = true, .job = 5, .current = 300.7F, .voltage = -2};
  const CanOrders others{.wire_backward = true, .touch_sensing = true, .job = 5, .current = 70'000, .voltage = 22};
  using enum aw_work_mode;
  EXPECT_THAT(megmeet::poll(orders, Job).data, ElementsAre(0xFF, 0, 3, 5, 1, 44, 0, 0));
  EXPECT_THAT(megmeet::poll(others, Single).data, ElementsAre(0xFF, 2, 8, 2, 0xFF, 0xFF, 0, 22));
  EXPECT_THAT(megmeet::handshake(0, Job).data, ElementsAre(240, 2, 0, 0, 0x09, 0x64, 0x1E, 0));
  EXPECT_THAT(megmeet::handshake(1, Job).data, ElementsAre(241, 0, 0x64, 0x1E, 0, 0, 0, 0));
  EXPECT_THAT(aotai::control(orders, Job).data, ElementsAre(0x0B, 1, 5, 0, 44, 1, 0, 0));
  EXPECT_THAT(aotai::control(others, Separate).data, ElementsAre(0x02, 0x14, 0, 0, 0xFF, 0xFF, 22, 0));
}

TEST(CanWelder, GreetsAnewWhenToldAndMirrorsItsSignals) {
  WeldingCell cell(kMegmeetByGateway);
  cell.change_welder([](auto& welder) { welder.name = {"Renamed"}; });
  passes(1);
  EXPECT_EQ(aw_welder_get_state(), Ready);

  cell.can->take_frames();
  cell.can->forgets_handshake = cell.can->touches = true;
  aw_set_param_int(kAwGunTouchEnabled, 1);
  cell.change_welder([](auto& welder) { ++welder.timeout; });
  ASSERT_TRUE(cell.run_until([] { return aw_welder_get_state() == NotConnected; }));
  ASSERT_TRUE(cell.run_until([] { return plc_get_sm(kSmGunTouch); }));
  std::vector<int> commands;
  for (const Frame& frame : cell.can->take_frames()) commands.push_back(frame.data[0]);
  EXPECT_THAT(commands, ElementsAre(240, 241, 242, 243, 240, 241, 242, 243, 244, 245, 255));
  EXPECT_TRUE(cell.can->touch_sensing && plc_get_sm(kSmGunTouchEnabled) && plc_get_sm(kSmWelderReady));
  EXPECT_EQ(aw_welder_get_arcdata(), (aw_arcdata_t{.A = 200, .V = 24}));
}

TEST(CanWelder, RepeatsAChangedControlFrameFiveTimes) {
  for (const auto& [link, status_request] :
       {std::pair(aw_comm_type::Can, 0xC0200011), std::pair(aw_comm_type::CanGateway, 0x80200011)}) {
    WeldingCell cell({"", link, aw_protocol::Aotai});
    cell.change_welder([](auto& welder) { welder.ai_curr_map = {{{0, 0}, {100, 400}}}; });
    cell.can->take_frames();
    aw_set_param_double(kAwSetCurrentDirectly, 77);
    passes(8);
    const std::vector<Frame> frames = cell.can->take_frames();
    EXPECT_EQ(std::ranges::count(frames, 0x80200010, &Frame::id), 5);
    EXPECT_EQ(std::ranges::count(frames, status_request, &Frame::id), 8);
    EXPECT_EQ(cell.can->current, 77);
    EXPECT_EQ(aw_welder_get_arcdata().A, link == aw_comm_type::Can ? 400 : 100);
  }
}

TEST(CanWelder, ALostLinkEndsTheSeamAndTheArcGoesOffWhenItIsBack) {
  WeldingCell cell(kMegmeetByGateway);
  cell.change_options([](auto& options) { options.restart_enabled = 0; });
  cell.start({"ARCON ID=1", "MOVL LP[1] V=20 Z=0", "ARCOFF", cell.point(1, 100)});
  cell.run_to_x(10);
  cell.can->drop_link();
  cell.can->forgets_handshake = true;
  ASSERT_TRUE(cell.run_until([] { return aw_welder_get_state() == Initializing; }));
  EXPECT_FALSE(plc_get_sm(kSmArcOk));
  cell.run_for(0.5);
  EXPECT_EQ(aw_get_info().arc_state, aw_arc_state::Welding);  // Back before the loss of the arc counted.

  // A gateway that stays, with a welder that no longer answers. Only now is the time-out short.
  cell.can->silent = true;
  cell.change_welder([](auto& welder) { welder.timeout = 5; });
  EXPECT_THAT(await_task(cell).errors, ElementsAre(205039));
  ASSERT_TRUE(cell.run_until([&] { return cell.log().text_of(205042).ends_with("can_tcp_flush"); }));
  cell.can->silent = false;
  cell.change_welder([](auto& welder) { welder.timeout = 10'000; });
  ASSERT_TRUE(cell.run_until([] { return aw_welder_get_state() == Ready; }));
  EXPECT_TRUE(cell.all_off());
}

TEST(CanWelder, TheThirdSilenceClosesTheLinkAndClearsTheSignals) {
  WeldingCell cell({"", aw_comm_type::Can, aw_protocol::Megmeet});
  aw_set_param_int(kAwArcStart, 1);
  passes(1);
  cell.can->silent = true;
  passes(2);
  EXPECT_EQ(aw_welder_get(aw_signal::ArcOk), true);
  passes(1);
  EXPECT_EQ(aw_welder_get_state(), NotConnected);
  EXPECT_EQ(aw_welder_get(aw_signal::ArcOk), false);
  EXPECT_FALSE(plc_get_sm(kSmArcOk) || plc_get_sm(kSmWelderReady));
}

TEST(CanWelder, ExplainsBadSettingsAndCanPlayTheWelder) {
  WeldingCell cell;
  const auto attempt = [&](aw_comm_type link, const char* host, int port) {
    cell.change_welder([&](auto& welder) {
      welder = {.comm_type = link, .host = {host}, .port = port, .protocol = aw_protocol::AotaiResponder};
    });
    passes(201);
    return cell.log().text_of(205042);
  };
  EXPECT_EQ(attempt(aw_comm_type::CanGateway, "1.2.3", 1), "CAN Welder Message: invalid host");
  EXPECT_EQ(attempt(aw_comm_type::CanGateway, "127.0.0.1", 0), "CAN Welder Message: invalid port");
  EXPECT_EQ(attempt(aw_comm_type::Can, "", 0), "CAN Welder Message: raw connected");

  CanBus bus{platform::sim::take_can_peer("can0")};
  for (const std::uint32_t id : {0x80200010, 0x80000001, 0x80200108, 0xC0200011}) sys_can_send(bus, {.id = id});
  passes(4);
  for (const std::uint32_t id : {0xC0202010, 0xC0202108, 0x80200011, 0x8020010B}) {
    sys_can_frame_t frame;
    ASSERT_EQ(sys_can_recv(bus, frame), CanReception::Frame);
    EXPECT_EQ(frame.id, id);
  }
}

TEST(ModbusWelder, WritesWhatChangedAndReadsTheParametersBack) {
  for (const aw_comm_type link : {aw_comm_type::ModbusTcp, aw_comm_type::ModbusRtu}) {
    WeldingCell cell({"", link, aw_protocol::Einuo});
    const int requests = cell.modbus->requests();
    aw_set_param_int(kAwArcStart, 1);
    aw_set_param_int(kAwGasTest, 0);
    EXPECT_TRUE(aw_set_param_string(kAwSetWelderParam, "2,150") && aw_set_param_string(kAwSetWelderParam, "50,7"));
    EXPECT_FALSE(aw_set_param_string(kAwSetWelderParam, "2"));
    passes(3);
    EXPECT_EQ(cell.modbus->requests() - requests, 2);
    EXPECT_TRUE(cell.arc() && aw_welder_get(aw_signal::ArcOk) == true);

    cell.modbus->set(1, 9);
    cell.run_for(0.25);
    EXPECT_THAT(*aw_get_param_text(kAwGetWelderParams),
                AllOf(StartsWith("1,9,2,150,3,0,"), HasSubstr(",27,1,"), EndsWith(",35,0,")));
  }
}

TEST(ModbusWelder, KeepsACommandThatComesDuringARead) {
  WeldingCell cell(kModbusTcp);
  aw_set_param_int(kAwArcStart, 1);
  passes(1);
  const int requests = cell.modbus->requests();
  cell.modbus->hold(true);
  std::jthread operator_([&] {
    while (cell.modbus->requests() == requests) std::this_thread::yield();
    aw_welder_set(aw_command::Arc, false);
    cell.modbus->hold(false);
  });
  EXPECT_TRUE(cell.run_until([&] { return !cell.arc(); }, 5));
}

TEST(ModbusWelder, ALostLinkClearsTheArcAndItsReturnSwitchesItOff) {
  WeldingCell cell(kModbusTcp);
  const int port = cell.modbus->port();
  aw_set_param_int(kAwArcStart, 1);
  passes(1);
  cell.modbus.reset();
  ASSERT_TRUE(cell.run_until([] { return aw_welder_get_state() == NotConnected; }, 1));
  EXPECT_EQ(aw_welder_get(aw_signal::ArcOk), false);
  aw_set_param_int(kAwGasTest, 1);  // Stale by the time the welder is back.

  // This one refuses everything from the arc's register up, so "off" is tried in every pass.
  cell.modbus = std::make_unique<ModbusPeer>(port, 27);
  while (aw_welder_get_state() != Ready) passes(1);
  passes(5);
  EXPECT_EQ(cell.modbus->requests(), 1 + 5);
  EXPECT_EQ(aw_welder_get_state(), Ready);

  // Other settings lead to another welder.
  auto other = std::make_unique<ModbusPeer>();
  other->set(27, 1);
  std::swap(other, cell.modbus);
  cell.change_welder([&](auto& welder) { welder.port = cell.modbus->port(); });
  EXPECT_TRUE(cell.run_until([&] { return !cell.arc(); }, 5));
  EXPECT_TRUE(cell.all_off());
}

}  // namespace
}  // namespace tesmar::test
