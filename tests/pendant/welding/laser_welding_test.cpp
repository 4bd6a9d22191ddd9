// The laser welding pages: the same records as the arc's, in other words.
#include <QLCDNumber>
#include <QTableWidget>

#include "pendant/rpc/system.h"
#include "tests/pendant/welding/welding_fixture.h"
#include "tests/support/modbus_peer.h"

namespace {

using tesmar::test::ModbusPeer;

class LaserPages : public WeldingTest {
 protected:
  LaserPages() { EXPECT_TRUE(system.setRole(RobotRole::LaserWelding)); }

  void go(const QStringList& taps = {}) { WeldingTest::go(taps, "LasWeldingForm"); }
};

TEST_F(LaserPages, TheParametersAreOfferedForAModbusLaserAndTheIoPageForAnIoWelder) {
  go();
  EXPECT_TRUE(offers("Welding I/O"));
  EXPECT_FALSE(offers("Parameters"));
  cell.tap().answer(kRpcAwGetInfo, {.welder_state = aw_welder_state::Ready, .set_curr = 1500.7f, .set_volt = -0.5f});
  const auto* power = page()->findChild<QLCDNumber*>();
  ASSERT_TRUE(cell.waitFor([&] { return power->intValue() == 1500; }))
      << "A power of 1000 W or more widens the display";
  EXPECT_GE(power->digitCount(), 4);
  look("laser");
  cell.tap().relayAll();
  setWelder([](rpc_aw_welderdata_t& welder) {
    welder.comm_type = aw_comm_type::ModbusTcp;
    welder.protocol = aw_protocol::Einuo;
  });
  tap("Welder");
  tap("Cancel");
  EXPECT_FALSE(offers("Welding I/O"));
  EXPECT_TRUE(offers("Parameters"));
}

TEST_F(LaserPages, AWeldDataSetIsSavedWithItsModesAndTheFlyingIgnitionCleared) {
  rpc_aw_welddata_t set = welddata(4);
  set.ign_otf = 1;
  set.weld.mode = 2;
  ASSERT_TRUE(rpc_aw_set_welddata(system.rpc, 4, set));
  go({"Weld Data"});
  fill({{"Number", "5"}, {"Welding Las Power(W)", "1500"}, {"Welding Wf Spd(mm/s)", "12.5"}});
  look("laser-weld-data");
  tap("Ok");
  ASSERT_TRUE(cell.waitForLog("Welddata[5] saved successfully"));
  const rpc_aw_welddata_t stored = welddata(4);
  EXPECT_EQ(stored.weld, (aw_arcdata_t{set.weld.prog, 0, 1500, 12.5}));
  EXPECT_EQ(stored.ign_otf, 0);
}

TEST_F(LaserPages, AnRtuLaserNeedsAConfiguredSerialPortAndIsSavedAsALaser) {
  go({"Welder"});
  EXPECT_EQ(field("Welding Type"), "LASER");
  fill({{"Comm Type", "MODBUS RTU"}});
  EXPECT_FALSE(shows("Host"));
  fill({{"Serial Port", "/dev/ttySTM0 COM1"}, {"Slave Id", "7"}});
  look("laser-welder");
  tap("Ok");
  ASSERT_TRUE(cell.waitForLog("Welderdata saved successfully"));
  rpc_aw_welderdata_t stored = welder();
  EXPECT_EQ(stored.comm_type, aw_comm_type::ModbusRtu);
  EXPECT_EQ(stored.protocol, aw_protocol::Einuo);
  EXPECT_EQ(stored.welding_type, aw_welding_type::Laser);
  EXPECT_EQ(stored.serial_port, 0);
  EXPECT_EQ(stored.slave, 7);
  EXPECT_EQ(stored.host.view(), "192.168.1.30") << "The rows of other types keep what was read";

  fill({{"Serial Port", " "}});
  tap("Ok");
  EXPECT_TRUE(cell.waitForLog("Invalid serial port, please configure it in Settings/Connection/Serial Port"));
  EXPECT_EQ(welder().serial_port, 0);
}

TEST_F(LaserPages, AParameterIsWrittenAsAWholeNumberOnlyWithTheRightAndNoProgramRunning) {
  setWelder([](rpc_aw_welderdata_t& welder) {
    welder.comm_type = aw_comm_type::ModbusTcp;
    welder.protocol = aw_protocol::Einuo;
  });
  go({"Parameters"});
  auto* table = page()->findChild<QTableWidget*>();
  ASSERT_EQ(table->rowCount(), 35);
  look("laser-parameters");
  cell.tap();
  ui::tapRow(table, 26);
  tap("Edit");
  ui::enter("12.9");
  ui::settle();
  const auto sent = cell.tap().take(kRpcSysSetString);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name.key.view(), "aw_set_welder_param");
  EXPECT_EQ(sent[0].value.view(), "27,12");
  // What is no number is refused, and nothing reaches the laser.
  for (const char* typed : {"-", ""}) {
    tap("Edit");
    ui::enter(typed);
    ui::settle();
    EXPECT_THAT(cell.tap().take(kRpcSysSetString), IsEmpty()) << typed;
    EXPECT_TRUE(cell.waitForLog("illegal data format"));
  }

  cell.logIn(Level::Operator);
  cell.refresh();
  EXPECT_FALSE(ui::isEnabled(page(), "Edit"));
}

TEST_F(LaserPages, TheParametersAreTheLasersRegistersBothWays) {
  ModbusPeer laser;
  laser.set(1, 1500);
  setWelder([&](rpc_aw_welderdata_t& welder) {
    welder.comm_type = aw_comm_type::ModbusTcp;
    welder.protocol = aw_protocol::Einuo;
    welder.host = rpc_aw_text("127.0.0.1");
    welder.port = laser.port();
    welder.timeout = 10'000;
  });
  go({"Parameters"});
  auto* table = page()->findChild<QTableWidget*>();
  ASSERT_TRUE(cell.waitFor([&] { return table->item(0, 3)->text() == "1500"; })) << cell.controller().log();
  ui::tapRow(table, 26);
  tap("Edit");
  ui::enter("1");
  ASSERT_TRUE(cell.waitFor([&] { return laser.get(27) == 1; })) << cell.controller().log();
  // The rows in view follow the laser after the edit.
  laser.set(26, 42);
  EXPECT_TRUE(cell.waitFor([&] { return table->item(25, 3)->text() == "42"; }));
}

}  // namespace
