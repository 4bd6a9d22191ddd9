// The key preferences and the meanings of the free keys and LEDs, stored on the controller.
#include <QLabel>

#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/pages/table_view_cell.h"
#include "pendant/kit/widgets/num_edit.h"
#include "pendant/rpc/system.h"
#include "tests/pendant/maintenance/maintenance_fixture.h"
#include "tests/support/pendant/finish_checks.h"

namespace {

class Settings : public MaintenanceTest {
 protected:
  int stored(const char* key) {
    int value = -1;
    EXPECT_TRUE(rpc_sys_get_int(system.rpc, rpc_param_category_enum::Settings, key, value));
    return value;
  }

  void openOperation() {
    cell.open("CustomForm");
    tap("Operation");
  }

  /// The rows that show the chevron of a row that opens a page.
  QStringList rowsWithChevron() {
    QStringList rows;
    for (const auto* row : ui::finish::visibleIn<UITableViewCell>(page())) {
      if (row->accessoryType() == UITableViewCell::AccessoryChevron && row->accessoryView->isVisible())
        rows << row->textLabel->text();
    }
    return rows;
  }
};

TEST_F(Settings, OperationPreferencesAreStoredOnTheController) {
  cell.open("CustomForm");
  look("custom");
  tap("Operation");
  look("operation");
  EXPECT_THAT(ui::texts(page()), testing::IsSupersetOf({QString("Press and Hold"), QString("Standard")}));
  // Both open a chooser; the switches have none.
  EXPECT_THAT(rowsWithChevron(), ElementsAre("Step Button", "Speed Schema"));

  tap("Step Button");
  EXPECT_EQ(page()->text(), "Select Step Button Manner");
  look("step-button");
  tap("Click");
  EXPECT_TRUE(cell.waitForLog("Step button manner is changed to Click"));
  EXPECT_EQ(stored("step_button"), 1);
  page()->pop();
  cell.refresh();

  tap("Speed Schema");
  EXPECT_EQ(page()->text(), "Select Speed Schema");
  look("speed-schema");
  tap("10% Each Time");
  EXPECT_EQ(stored("speed_schema"), 2);
  page()->pop();
  cell.refresh();
  EXPECT_THAT(ui::texts(page()), testing::IsSupersetOf({QString("Click"), QString("10% Each Time")}));

  const int mask = stored("pe_mask");
  ui::fill(page(), "Auto Mode Alert", "on");
  EXPECT_EQ(stored("pe_mask"), mask | 1 << 5);
  ui::answer("Ok");
  cell.setMode(OperationMode::Automatic);
  EXPECT_THAT(ui::takeMessages(), ElementsAre(Says("Automatic mode has been selected.")));
  cell.setMode(OperationMode::Manual);
  ui::fill(page(), "Auto Mode Alert", "off");
  ui::fill(page(), "Disable Keys In Remote Mode", "on");
  EXPECT_EQ(stored("pe_mask"), (mask & ~(1 << 5)) | 1 << 6);
}

TEST_F(Settings, OnlyAnAdministratorInManualModeOrTheManufacturerMayChangeThem) {
  const auto rowsEnabled = [this] {
    for (const QLabel* label : page()->findChildren<QLabel*>()) {
      if (label->text() == "Speed Schema") return label->isEnabled();
    }
    return ADD_FAILURE() << "no row", false;
  };
  cell.setMode(OperationMode::Automatic);
  openOperation();
  EXPECT_TRUE(rowsEnabled()) << "the manufacturer, in any mode";
  cell.logIn(Level::Administrator);
  cell.refresh();
  EXPECT_FALSE(rowsEnabled());
  cell.setMode(OperationMode::Manual);
  cell.refresh();
  EXPECT_TRUE(rowsEnabled());
}

TEST_F(Settings, FreeKeysAndLedsAreAssigned) {
  cell.open("CustomForm");
  tap("Physical Buttons");
  look("physical-buttons");
  const QList<UICombo*> types = page()->findChildren<UICombo*>();
  const QList<UINumEdit*> numbers = page()->findChildren<UINumEdit*>();
  ASSERT_EQ(types.size(), 4);
  EXPECT_THAT(ui::texts(types[0]), Not(Contains("DI"))) << "a key does not show an input";
  types[0]->setCurrentValue(1);
  numbers[0]->setValue(5);
  types[2]->setCurrentValue(3);
  numbers[2]->setValue(12);
  tap("Ok");
  EXPECT_TRUE(cell.waitForLog("Physical buttons customized successfully"));
  std::string text;
  ASSERT_TRUE(rpc_sys_get_text(system.rpc, rpc_param_category_enum::Pendant, "PhyBtns", text));
  EXPECT_EQ(text, "1,1,5,0,0,3,12,0,0,0,0,0,0,0,0,0,0,0,0,0,0");

  // A store that does not take the text is no success.
  RpcTap& wire = cell.tap();
  wire.answer(kRpcSysSetText, 0);
  tap("Physical Buttons");
  tap("Ok");
  EXPECT_TRUE(cell.waitForLog("Failed to customize the physical buttons"));
  EXPECT_EQ(pageName(), "PhysicalButtonsForm");

  cell.logIn(Level::Operator);
  cell.refresh();
  EXPECT_FALSE(ui::isEnabled(page(), "Ok"));
}

}  // namespace
