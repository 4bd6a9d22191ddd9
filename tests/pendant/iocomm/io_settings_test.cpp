// The I/O configuration pages against the real controller.
#include <gmock/gmock.h>

#include <QTableWidget>

#include "pendant/iocomm/io/io_settings_form.h"
#include "pendant/iocomm/iocomm_pages.h"
#include "pendant/rpc/io.h"
#include "pendant/setup/setup_pages.h"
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

TEST_F(IoSettings, OkChangesTheSystemPinsAndFiltersButNoBoard) {
  cell.open("RobotSystemForm");
  tap("I/O");
  tap("System I/O");
  cell.screenshot("io-settings-system");
  ui::fill(page(), "SDI_3 AUTO MODE1", "40");
  tap("Encoder Filter Level");
  ui::fill(page(), "Encoder 2", "250");
  const rpc_io_cfg before = stored();
  tap("Ok");
  const rpc_io_cfg after = stored();
  EXPECT_EQ(after.sys_io.di[2], 40);
  EXPECT_EQ(after.enc_flt[1], 250);  // The controller keeps to its range when it filters.
  EXPECT_EQ(std::memcmp(&after.boards, &before.boards, sizeof before.boards), 0);
  EXPECT_EQ(std::memcmp(&after.serial_ports, &before.serial_ports, sizeof before.serial_ports), 0);
}

}  // namespace
