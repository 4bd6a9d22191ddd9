// The I/O configuration pages against the real controller.
#include <gmock/gmock.h>

#include <QListWidget>
#include <QTableWidget>

#include "pendant/iocomm/io/io_settings_form.h"
#include "pendant/iocomm/iocomm_pages.h"
#include "pendant/kit/dialogs/combo.h"
#include "pendant/rpc/io.h"
#include "pendant/setup/setup_pages.h"
#include "tests/support/pendant/translation.h"
#include "tests/support/pendant_cell/pendant_cell.h"

namespace {

using testing::ElementsAre;

class IoSettings : public testing::Test {
 protected:
  IoSettings() { cell.logIn(Level::Programmer); }

  QWidget* page() { return &cell.page(); }
  void tap(const QString& text) { ui::tap(page(), text); }
  QTableWidget* boards() { return page()->findChild<QTableWidget*>(); }
  QString boardText(int row, int col) { return boards()->item(row, col)->text(); }

  void openBoards() {
    cell.open("RobotSystemForm");
    tap("I/O");
    ASSERT_EQ(QString(page()->metaObject()->className()), "IoSettingsForm");
    tap("I/O Boards");
  }

  rpc_io_cfg stored() {
    rpc_io_cfg cfg{};
    EXPECT_TRUE(rpc_io_get_cfg(system.rpc, cfg));
    return cfg;
  }

  /// The robot's system menu leads to the I/O settings.
  PendantCell cell{[](PageRegistry& pages) {
    registerSetupPages(pages);
    registerIocommPages(pages);
  }};
  VSystem& system = cell.system();
};

TEST_F(IoSettings, ABoardIsAddedCheckedAndKeptAcrossARestart) {
  openBoards();
  cell.screenshot("io-boards");
  EXPECT_EQ(boardText(0, 2), "EtherCAT");
  EXPECT_EQ(boardText(1, 3), "[17-256]");
  EXPECT_THAT(ui::takeMessages(), testing::IsEmpty());
  ui::answer("Ok");
  tap("Edit");
  EXPECT_THAT(ui::takeMessages(), ElementsAre("Please select a row first"));

  ui::tapRow(boards(), 2);
  tap("Edit");
  ui::fill(page(), "Comm Type", "Registers");
  ui::fill(page(), "DI Count", "17");
  ui::fill(page(), "DI Addr", "1023");
  cell.screenshot("io-board-edit");
  ui::answer("Ok");
  tap("Ok");
  EXPECT_THAT(ui::takeMessages(), ElementsAre("DI configuration exceeded the register number limit"));
  EXPECT_EQ(stored().boards[2].comm_type, 0);
  ui::fill(page(), "DI Count", "16");
  tap("Ok");
  ASSERT_EQ(QString(page()->metaObject()->className()), "IoSettingsForm");
  EXPECT_EQ(boardText(2, 2), "Registers");
  EXPECT_EQ(boardText(2, 3), "[257-272]");

  // Copy it into the next slot, then take that away again.
  ui::tapRow(boards(), 2);
  tap("Copy");
  ui::tapRow(boards(), 3);
  tap("Paste");
  EXPECT_EQ(boardText(3, 3), "[273-288]");
  ui::answer("Yes");
  tap("Delete");
  EXPECT_EQ(boardText(3, 2), "");
  EXPECT_EQ(stored().boards[3].comm_type, 0);

  cell.restartController();
  const rpc_io_cfg after = stored();
  EXPECT_EQ(after.boards[2].comm_type, 2);
  EXPECT_EQ(after.boards[2].dic, 16);
  EXPECT_EQ(after.boards[2].dia, 1023);
}

TEST_F(IoSettings, SwitchingTheTypeBackRestoresTheSlotsOwnHostAndPort) {
  rpc_io_cfg cfg = stored();
  cfg.boards[4].comm_type = 3;
  cfg.boards[4].host = rpc_text<16>("192.168.1.20");
  cfg.boards[4].port = 1502;
  cfg.boards[4].slave = 7;
  ASSERT_TRUE(rpc_io_set_cfg(system.rpc, cfg));
  openBoards();
  ui::tapRow(boards(), 4);
  tap("Edit");
  ui::fill(page(), "Host", "10.0.0.9");
  ui::fill(page(), "Port", "9999");
  ui::fill(page(), "DI Count", "8");
  // The note under the addresses wraps within the fields' width instead of widening them.
  const int countWidth = ui::findField(page(), "DI Count")->width();
  ui::fill(page(), "Comm Type", "EtherCAT");
  EXPECT_EQ(ui::findField(page(), "DI Count")->width(), countWidth);
  ui::fill(page(), "Comm Type", "MODBUS RTU Master");
  EXPECT_EQ(ui::clippedTexts(page()), QStringList());
  ui::fill(page(), "Slave Id", "3");
  ui::fill(page(), "Comm Type", "MODBUS TCP Master");
  EXPECT_EQ(ui::fieldText(page(), "Host"), "192.168.1.20");
  EXPECT_EQ(ui::fieldText(page(), "Port"), "1502");
  EXPECT_EQ(ui::fieldText(page(), "DI Count"), "8");
  ui::fill(page(), "Comm Type", "MODBUS RTU Master");
  EXPECT_EQ(ui::fieldText(page(), "Slave Id"), "7");

  // Saved as an RTU board, the TCP fields stay as the controller has them.
  ui::fill(page(), "Slave Id", "5");
  cfg = stored();
  cfg.boards[4].port = 1503;
  ASSERT_TRUE(rpc_io_set_cfg(system.rpc, cfg));
  tap("Ok");
  const rpc_io_board after = stored().boards[4];
  EXPECT_EQ(after.comm_type, 4);
  EXPECT_EQ(after.slave, 5);
  EXPECT_EQ(after.dic, 8);
  EXPECT_EQ(toQString(after.host), "192.168.1.20");
  EXPECT_EQ(after.port, 1503);
}

TEST_F(IoSettings, OkChangesTheSystemPinsAndFiltersButNoBoard) {
  cell.open("RobotSystemForm");
  tap("I/O");
  tap("System I/O");
  cell.screenshot("io-settings-system");
  const auto pinTable = [&](const QString& first) {
    for (QTableWidget* table : page()->findChildren<QTableWidget*>()) {
      if (table->item(0, 0)->text() == first) return table;
    }
    return static_cast<QTableWidget*>(nullptr);
  };
  QTableWidget* inputs = pinTable("SDI_1");
  ASSERT_NE(inputs, nullptr);
  EXPECT_EQ(inputs->horizontalHeaderItem(2)->text(), "User IO Pin");
  EXPECT_EQ(inputs->item(2, 1)->text(), "AUTO MODE1");
  ASSERT_TRUE(inputs->isVisible());
  ui::type(inputs->cellWidget(2, 2), "40");
  for (QListWidget* list : page()->findChildren<QListWidget*>()) {
    if (list->count() == 2) ui::tapRow(list, 1);
  }
  QTableWidget* outputs = pinTable("SDO_1");
  ASSERT_TRUE(outputs->isVisible());
  EXPECT_EQ(outputs->item(6, 1)->text(), "Servo STO1");
  cell.screenshot("io-settings-system-output");
  ui::type(outputs->cellWidget(6, 2), "-1");
  tap("Encoder Filter Level");
  ui::fill(page(), "Encoder 2", "250");
  const rpc_io_cfg before = stored();
  tap("Ok");
  const rpc_io_cfg after = stored();
  EXPECT_EQ(after.sys_io.di[2], 40);
  EXPECT_EQ(after.sys_io.dout[6], -1);
  EXPECT_EQ(after.sys_io.dout[0], before.sys_io.dout[0]);
  EXPECT_EQ(after.enc_flt[1], 250);  // The controller keeps to its range when it filters.
  EXPECT_EQ(std::memcmp(&after.boards, &before.boards, sizeof before.boards), 0);
  EXPECT_EQ(std::memcmp(&after.serial_ports, &before.serial_ports, sizeof before.serial_ports), 0);
}

// The note under the addresses is read whole, in either language, or scrolled to: no line of it is cut by the edge of
// the form.
class IoBoardNote : public testing::TestWithParam<const char*> {
 protected:
  ui::Language language{GetParam()};
  PendantCell cell{registerIocommPages};
};

TEST_P(IoBoardNote, IsNeverCutByTheFormsEdge) {
  cell.logIn(Level::Programmer);
  for (const int type : {2, 3, 4}) {
    ui::Screen screen(new IoBoardEditForm(2));
    screen.findChild<UICombo*>()->setCurrentChoice(type);
    ui::settle();
    ui::screenshot(&screen, QString("io-board-note-%1-%2").arg(type).arg(GetParam()));
    QStringList cut;
    for (const ui::Flaw& flaw : ui::flaws(&screen)) cut << flaw.kind + ": " + flaw.text;
    EXPECT_THAT(cut, testing::IsEmpty()) << type;
  }
}

INSTANTIATE_TEST_SUITE_P(, IoBoardNote, testing::Values("en", "zh_CN"));

}  // namespace
