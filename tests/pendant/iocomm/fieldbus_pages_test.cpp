// The fieldbus pages against the real controller and a real Modbus master.
#include <gmock/gmock.h>
#include <modbus.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "pendant/iocomm/fieldbus/modbus_form.h"
#include "pendant/iocomm/iocomm_pages.h"
#include "pendant/kit/dialogs/combo.h"
#include "pendant/rpc/fieldbus.h"
#include "pendant/rpc/io.h"
#include "tests/support/pendant_cell/pendant_cell.h"

namespace {

/// A TCP port that nobody listens on just now.
int freePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  socklen_t length = sizeof address;
  const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  close(fd);
  EXPECT_TRUE(bound);
  return bound ? ntohs(address.sin_port) : 0;
}

class FieldbusPages : public testing::Test {
 protected:
  FieldbusPages() { cell.logIn(Level::Programmer); }
  ~FieldbusPages() override {
    if (master_) modbus_free(master_);
  }

  QWidget* page() { return &cell.page(); }
  void tap(const QString& text) { ui::tap(page(), text); }
  QString cellText(int row, int column) {
    return page()->findChild<QTableWidget*>()->model()->index(row, column).data().toString();
  }

  /// Keeps trying while the server comes up. A master from before is let go.
  bool connectMaster(int port) {
    if (master_) modbus_free(master_);
    master_ = modbus_new_tcp("127.0.0.1", port);
    return ui::waitFor([&] { return modbus_connect(master_) == 0; });
  }

  PendantCell cell{registerIocommPages};
  VSystem& system = cell.system();
  modbus_t* master_ = nullptr;
};

TEST_F(FieldbusPages, TheModbusSlaveServesAMasterOnItsPortAfterARestart) {
  const int port = freePort();
  cell.open("ConnectionsForm");
  cell.screenshot("connections");
  tap("MODBUS Slave");
  EXPECT_EQ(cell.page().text(), "MODBUS");
  tap("Settings");
  EXPECT_EQ(ui::fieldText(page(), "Enabled"), "on");
  ui::fill(page(), "Type", "MODBUS RTU");
  EXPECT_EQ(ui::findField(page(), "Port"), nullptr);
  EXPECT_EQ(ui::fieldText(page(), "Serial Port"), "/dev/ttySTM0 COM1");
  ui::fill(page(), "Type", "MODBUS TCP/IP");
  ui::fill(page(), "Port", QString::number(port));
  cell.screenshot("modbus-settings");
  tap("Ok");
  EXPECT_EQ(cell.page().text(), "MODBUS");
  rpc_register_cfg_t stored{};
  ASSERT_TRUE(rpc_register_get_cfg(system.rpc, stored));
  EXPECT_EQ(stored.modbus.port, port);
  EXPECT_EQ(stored.modbus.enabled, 1);

  ASSERT_TRUE(connectMaster(port)) << cell.controller().log();
  ASSERT_EQ(modbus_write_register(master_, 5, 1234), 1);
  EXPECT_TRUE(cell.waitFor([&] { return cellText(0, 2) == "127.0.0.1"; }));
  EXPECT_EQ(cellText(1, 2), "");
  cell.screenshot("modbus");
  modbus_close(master_);
  EXPECT_TRUE(cell.waitFor([&] { return cellText(0, 2) == ""; }));

  cell.restartController();
  cell.logIn(Level::Programmer);
  ASSERT_TRUE(connectMaster(port)) << cell.controller().log();
  std::uint16_t value = 0;
  EXPECT_EQ(modbus_read_registers(master_, 5, 1, &value), 1);
  cell.open("ConnectionsForm");
  tap("MODBUS Slave");
  ASSERT_TRUE(cell.waitFor([&] { return ui::isEnabled(page(), "Settings"); }));
  tap("Settings");
  EXPECT_EQ(ui::fieldText(page(), "Port"), QString::number(port));
}

}  // namespace

namespace {

TEST_F(FieldbusPages, TheS7AndEtherNetIpSettingsChangeOnlyTheirParts) {
  rpc_register_cfg_t before{};
  ASSERT_TRUE(rpc_register_get_cfg(system.rpc, before));
  cell.open("ConnectionsForm");
  tap("Siemens S7");
  EXPECT_EQ(ui::fieldText(page(), "Area"), "DB1");
  EXPECT_TRUE(
      cell.waitFor([&] { return ui::fieldText(page(), "Status") == (before.s7.enabled ? "Running" : "Stopped"); }));
  cell.screenshot("s7");
  tap("Settings");
  ui::fill(page(), "Enabled", "on");
  ui::fill(page(), "Local IP Addr", "127.0.0.1");
  cell.screenshot("s7-settings");
  tap("Ok");
  EXPECT_EQ(ui::fieldText(page(), "Local IP Addr"), "127.0.0.1");
  EXPECT_TRUE(cell.waitFor([&] { return ui::fieldText(page(), "Status") == "Running"; }));

  tap("Cancel");
  tap("EtherNet/IP");
  tap("Settings");
  ui::fill(page(), "Enabled", before.eip.enabled ? "off" : "on");
  cell.screenshot("eip-settings");
  tap("Ok");
  cell.screenshot("eip");

  rpc_register_cfg_t after{};
  ASSERT_TRUE(rpc_register_get_cfg(system.rpc, after));
  EXPECT_EQ(toQString(after.s7.host), "127.0.0.1");
  EXPECT_EQ(after.s7.enabled, 1);
  EXPECT_EQ(after.eip.enabled, !before.eip.enabled);
  EXPECT_EQ(after.s7.rack, before.s7.rack);
  EXPECT_EQ(after.s7.slot, before.s7.slot);
  EXPECT_EQ(after.modbus.port, before.modbus.port);
  EXPECT_EQ(after.timeout, before.timeout);
  EXPECT_EQ(std::memcmp(&after.mappings, &before.mappings, sizeof before.mappings), 0);
}

}  // namespace

namespace {

TEST_F(FieldbusPages, ASerialPortSettingIsChangedAlone) {
  rpc_io_cfg before{};
  ASSERT_TRUE(rpc_io_get_cfg(system.rpc, before));
  cell.open("ConnectionsForm");
  tap("Serial Port");
  EXPECT_EQ(cellText(0, 2), "/dev/ttySTM0");
  ui::tapRow(page()->findChild<QTableWidget*>(), 1);
  cell.screenshot("serial-ports");
  tap("Edit");
  EXPECT_EQ(cell.page().text(), "Serial Port 2");
  // One empty entry, which takes the setting out of use, and then the controller's ports.
  const auto* devices = qobject_cast<const UICombo*>(ui::findField(page(), "Serial Port"));
  ASSERT_NE(devices, nullptr);
  EXPECT_EQ(devices->items().mid(0, 3), QStringList({"", "/dev/ttySTM0", "/dev/ttySTM1"}));
  ui::fill(page(), "Name", QString(60, 'n'));
  ui::fill(page(), "Serial Type", "RS485");
  ui::fill(page(), "Serial Port", "/dev/ttySTM0");
  EXPECT_EQ(ui::fieldText(page(), "Serial Type"), "RS232");
  ui::fill(page(), "Baud", "115200");
  ui::fill(page(), "Parity", "Odd Pairty");
  cell.screenshot("serial-port-edit");
  tap("Ok");
  EXPECT_TRUE(cell.waitForLog("The serial port 2 information is successfully modified"));
  EXPECT_EQ(cell.page().text(), "Serial Port");

  rpc_io_cfg after{};
  ASSERT_TRUE(rpc_io_get_cfg(system.rpc, after));
  const rpc_io_serial_port& port = after.serial_ports[1];
  EXPECT_EQ(toQString(port.name), QString(47, 'n'));
  EXPECT_EQ(toQString(port.serial), "/dev/ttySTM0");
  EXPECT_EQ(port.mode, 0);
  EXPECT_EQ(port.baud, 115200);
  EXPECT_EQ(port.parity, 'O');
  EXPECT_EQ(port.flow, before.serial_ports[1].flow);
  EXPECT_EQ(std::memcmp(&after.serial_ports[0], &before.serial_ports[0], sizeof port), 0);
  EXPECT_EQ(std::memcmp(&after.boards, &before.boards, sizeof before.boards), 0);
}

}  // namespace

namespace {

TEST_F(FieldbusPages, TheEtherCatNetworkAndTheAddressesAreShown) {
  cell.logIn(Level::Administrator);
  cell.open("ConnectionsForm");
  tap("EtherCAT");
  const auto& slaves = system.ecatInfo;
  ASSERT_GT(slaves.slave_count, 0u);
  EXPECT_EQ(cell.page().text(), QString("EtherCAT (Device count: %1)").arg(slaves.slave_count));
  EXPECT_TRUE(cell.waitFor([&] { return cellText(0, 2) == "ON"; }));
  EXPECT_EQ(cellText(0, 0), "1");
  EXPECT_EQ(cellText(0, 4), "0x" + QString::number(slaves.slaves[0].vendor_id, 16));
  cell.screenshot("ethercat");
  tap("Settings");
  EXPECT_EQ(ui::fieldText(page(), "Cycle time"), QString::number(slaves.cycle_time));
  cell.screenshot("ethercat-settings");
  for (int back = 0; back < 2; ++back) {
    cell.page().pop();
    ui::settle();
  }

  tap("Connect To Controller");
  cell.screenshot("connect-to-controller");
  ui::fill(page(), "Host IP", "192.168.1.300");
  tap("Set");
  EXPECT_TRUE(cell.waitForLog("Invalid ip format"));
  ui::fill(page(), "Host IP", system.host());
  tap("Set");
  EXPECT_TRUE(cell.waitForLog("Set host successfully"));
  EXPECT_TRUE(system.isConnected());
  EXPECT_EQ(cell.page().text(), "Connections");

  tap("Network Port");
  cell.screenshot("network-port");
  EXPECT_EQ(ui::fieldText(page(), "Port1"), "For EtherCAT");
  ui::fill(page(), "TPU IP", "10.0.0.256");
  tap("Set");
  EXPECT_TRUE(cell.waitForLog("The IP of TPU is invalid"));
}

}  // namespace
