// The register pages against the real controller.
#include <gmock/gmock.h>

#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>

#include "pendant/iocomm/iocomm_pages.h"
#include "pendant/iocomm/registers/registers_form.h"
#include "pendant/kit/forms/live_table.h"
#include "pendant/kit/hooks.h"
#include "pendant/rpc/fieldbus.h"
#include "pendant/rpc/system.h"
#include "tests/support/pendant_cell/pendant_cell.h"

namespace {

TEST(RegisterFormats, ShowAndReadEachBase) {
  EXPECT_EQ(RegistersForm::format(-1, 10), "-1");
  EXPECT_EQ(RegistersForm::format(-1, 16), "0xffff");
  EXPECT_EQ(RegistersForm::format(-1, 2), "1111111111111111b");
  EXPECT_EQ(RegistersForm::parse("0x4d2", 16), 1234);
  EXPECT_EQ(RegistersForm::parse("4d2", 16), 1234);
  EXPECT_EQ(RegistersForm::parse("101b", 2), std::nullopt);
  EXPECT_EQ(RegistersForm::parse("101", 2), 5);
  EXPECT_EQ(RegistersForm::parse("-2", 10), -2);
  EXPECT_EQ(RegistersForm::parse("12a", 10), std::nullopt);
}

class Registers : public testing::Test {
 protected:
  Registers() { cell.logIn(Level::Programmer); }

  QWidget* page() { return &cell.page(); }
  void tap(const QString& text) { ui::tap(page(), text); }

  std::int16_t userRegister(int index) {
    std::int16_t value = 0;
    EXPECT_TRUE(rpc_sys_read_user_register(system.rpc, index, value));
    return value;
  }

  PendantCell cell{registerIocommPages};
  VSystem& system = cell.system();
};

TEST_F(Registers, AWrittenRegisterIsShownAndKeptWhenRetained) {
  cell.open("RegistersForm");
  auto& form = static_cast<RegistersForm&>(cell.page());
  tap("Settings");
  cell.screenshot("register-settings");
  ui::fill(page(), "Retain register", "on");
  ui::fill(page(), "Mapping Enabled", "on");
  ui::fill(page(), "Connect Timeout(ms)", "1500.9");  // Its decimals are cut off.
  ui::tapRow(page()->findChild<QListWidget*>(), RegistersSettingsForm::Mappings);
  auto* mappings = page()->findChildren<QTableWidget*>().last();
  ui::tapRow(mappings, 0);
  tap("Edit SRC");
  ui::enter("37");
  tap("Edit DST");
  ui::enter("500");
  tap("Edit Count");
  ui::enter("1");
  ui::answer("R->SR");
  tap("Select Dir");
  cell.screenshot("register-mappings");
  tap("Ok");
  rpc_register_cfg_t cfg{};
  ASSERT_TRUE(rpc_register_get_cfg(system.rpc, cfg));
  EXPECT_EQ(cfg.retain_mem, 1);
  EXPECT_EQ(cfg.timeout, 1500);
  EXPECT_EQ(cfg.mappings[0].source, 37);
  EXPECT_EQ(cfg.mappings[0].destination, 500);
  EXPECT_EQ(cfg.mappings[0].type, rpc_mapping_type_enum::RToSr);
  tap("Cancel");

  ui::tapRow(page()->findChild<QListWidget*>(), RegistersForm::User);
  LiveTable* user = form.table(RegistersForm::User);
  user->setCurrentCell(3, 7);
  tap("Write");
  ui::enter("1234");
  EXPECT_EQ(userRegister(37), 1234);
  EXPECT_TRUE(cell.waitFor([&] { return user->model()->index(3, 7).data() == "1234"; }));
  ui::answer("Hex");
  tap("Data Format");
  EXPECT_TRUE(cell.waitFor([&] { return user->model()->index(3, 7).data() == "0x4d2"; }));
  cell.screenshot("registers");

  // The mapping copies it into the system registers.
  std::int16_t copied = 0;
  EXPECT_TRUE(cell.waitFor([&] { return rpc_sys_read_sys_register(system.rpc, 500, copied) && copied == 1234; }));

  // Past the last register the controller reads zeros.
  rpc_sys_register_block block{};
  ASSERT_TRUE(rpc_sys_write_user_register(system.rpc, 1023, 7));
  ASSERT_TRUE(rpc_sys_read_multi_user_register(system.rpc, 1000, block));
  EXPECT_EQ(block[23], 7);
  EXPECT_TRUE(std::all_of(block.begin() + 24, block.end(), [](std::int16_t value) { return value == 0; }));

  // The register task keeps the retained registers within a pass.
  EXPECT_TRUE(cell.waitFor([&] { return cell.files().read("config/reg_retain.data").substr(74, 2) == "\xd2\x04"; }));
  cell.restartController();
  EXPECT_EQ(userRegister(37), 1234);
}

// A mapping's address or count typed as no whole number gives way to the one before, and the save writes that one.
TEST_F(Registers, AMappingTypedWithNoWholeNumberKeepsTheOneBefore) {
  cell.open("RegistersForm");
  tap("Settings");
  ui::tapRow(page()->findChild<QListWidget*>(), RegistersSettingsForm::Mappings);
  auto* mappings = page()->findChildren<QTableWidget*>().last();
  ui::tapRow(mappings, 0);
  tap("Edit SRC");
  ui::enter("37");
  QStringList said;
  const auto earlier = std::exchange(Kit::hooks().warn, [&](const QString& text) { said << text; });
  for (const char* typed : {"1.5", "-", ""}) {
    said.clear();
    tap("Edit SRC");
    ui::enter(typed);
    EXPECT_EQ(said, QStringList{"illegal data format"}) << typed;
    EXPECT_EQ(mappings->item(0, 1)->text(), "37") << typed;
  }
  Kit::hooks().warn = earlier;
  tap("Ok");
  rpc_register_cfg_t cfg{};
  ASSERT_TRUE(rpc_register_get_cfg(system.rpc, cfg));
  EXPECT_EQ(cfg.mappings[0].source, 37);
}

TEST_F(Registers, EveryFormatShowsTheWidestRegisterWholeAndTheLastColumnCanBeReached) {
  ASSERT_TRUE(rpc_sys_write_user_register(system.rpc, 0, -32768));
  ASSERT_TRUE(rpc_sys_write_user_register(system.rpc, 9, -1));
  cell.open("RegistersForm");
  ui::tapRow(page()->findChild<QListWidget*>(), RegistersForm::User);
  LiveTable* user = static_cast<RegistersForm&>(cell.page()).table(RegistersForm::User);
  for (const char* format : {"Hex", "Binary", "Decimal"}) {
    ui::answer(format);
    tap("Data Format");
    cell.refresh();
    const QAbstractItemView& view = *user;  // Where the delegate's width for the texts in view is public.
    for (const int column : {0, 9}) {
      EXPECT_GE(user->columnWidth(column), view.sizeHintForColumn(column)) << format << ' ' << column;
    }
    user->horizontalScrollBar()->setValue(user->horizontalScrollBar()->maximum());
    const QHeaderView& header = *user->horizontalHeader();
    EXPECT_EQ(header.sectionViewportPosition(9) + header.sectionSize(9), user->viewport()->width()) << format;
    user->horizontalScrollBar()->setValue(0);
  }
  cell.screenshot("registers-binary");
}

}  // namespace
