// The Monitor tab's diagnostic pages on a moving robot, and the log page.
#include <QListWidget>
#include <QTableWidget>

#include "pendant/frame/output_view.h"
#include "pendant/kit/vutils.h"
#include "pendant/maintenance/monitor/axis_info_widget.h"
#include "pendant/maintenance/monitor/log_form.h"
#include "pendant/maintenance/monitor/system_info_form.h"
#include "tests/pendant/maintenance/maintenance_fixture.h"

namespace {

class Monitor : public MaintenanceTest {
 protected:
  /// Chooses a row of the tab's list and returns the table of that page, if it has one.
  QTableWidget* show(const QString& row) {
    cell.open(Tab::Monitor);
    ui::tap(cell.screen(), row);
    cell.refresh();
    return visibleTable();
  }

  QTableWidget* visibleTable() {
    for (QTableWidget* table : page()->findChildren<QTableWidget*>()) {
      if (table->isVisible()) return table;
    }
    return nullptr;
  }

  static QString cellText(QTableWidget* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
  }
};

TEST_F(Monitor, TheFiguresFollowAMovingRobot) {
  cell.setServo(true);
  QTableWidget* torques = show("Speed & Torque");
  EXPECT_EQ(cellText(torques, 0, 0), "J1");
  EXPECT_EQ(cellText(torques, 6, 0), "");
  cell.press(platform::KeyCode::A1Plus);
  const auto jointVelocity = [&] { return cellText(torques, 0, 1).section(" / ", 0, 0).toInt(); };
  EXPECT_TRUE(cell.waitFor([&] { return jointVelocity() > 0; }));
  EXPECT_TRUE(cell.waitFor([&] { return cellText(torques, 0, 2).section(" / ", 0, 0).toInt() != 0; }))
      << "the motor turns";
  look("monitor-speed");
  cell.release(platform::KeyCode::A1Plus);
  cell.awaitRest();

  QTableWidget* positions = show("Position");
  const QStringList names{"X", "Y", "Z", "Rx", "Ry", "Rz", "J1", "J2", "J3", "J4", "J5", "J6", ""};
  for (int row = 0; row < names.size(); ++row) EXPECT_EQ(cellText(positions, row, 0), names[row]);
  EXPECT_EQ(cellText(positions, 6, 1), VUtils::number(system.curSeRobJoint[0]));
  EXPECT_GT(system.curSeRobJoint[0], 0.1);
  EXPECT_EQ(cellText(positions, 6, 2), "degree");
  EXPECT_EQ(cellText(positions, 0, 2), "mm");
  EXPECT_THAT(cellText(positions, 6, 3).toStdString(), testing::MatchesRegex("-[0-9]+\\.000 ~ [0-9]+\\.000"));
  look("monitor-position");

  QTableWidget* tasks = show("Task Diag");
  EXPECT_EQ(cellText(tasks, 0, 0), "Cur cycle time");
  EXPECT_GT(cellText(tasks, 0, 1).toInt(), 0) << "the motion cycle's period";
  look("monitor-tasks");

  QTableWidget* ecat = show("ECAT Diag");
  EXPECT_EQ(ecat->rowCount(), static_cast<int>(system.ecatInfo.slave_count) + 1);
  EXPECT_EQ(cellText(ecat, 0, 8), "Master");
  EXPECT_EQ(cellText(ecat, 0, 1), "ON");
  EXPECT_EQ(cellText(ecat, 1, 2), "ON");
  look("monitor-ecat");

  show("Robot");
  const auto visible = [this]<typename Widget>(Widget*) {
    for (Widget* widget : page()->findChildren<Widget*>()) {
      if (widget->isVisible()) return widget;
    }
    return static_cast<Widget*>(nullptr);
  };
  const QListWidget* joints = visible(static_cast<QListWidget*>(nullptr));
  EXPECT_EQ(joints->count(), 6);
  EXPECT_EQ(joints->visualItemRect(joints->item(5)).height(), 36) << "rows high enough to be touched";
  AxisInfoWidget* axis = visible(static_cast<AxisInfoWidget*>(nullptr));
  EXPECT_THAT(ui::texts(axis), testing::IsSupersetOf({QString("Connected"), QString("0x0"), QString("Joint pos(deg)"),
                                                      VUtils::number(system.curSeRobJoint[0])}));
  look("monitor-robot");
  axis->setCurrentIndex(1);
  look("monitor-robot-motor");

  show("Statistics");
  EXPECT_THAT(
      ui::texts(page()),
      Contains(testing::Truly([](const QString& text) { return text.endsWith('s') && text.front().isDigit(); })));
  look("monitor-statistics");
  show("Debug");
  look("monitor-debug");
  show("Base");
  show("External Axis");
  EXPECT_TRUE(cell.waitForLog("No base axis is enabled"));
  EXPECT_TRUE(cell.waitForLog("There are no external axes"));
  EXPECT_THAT(cell.form().findChild<OutputView*>()->findItems("not authorized", Qt::MatchContains), IsEmpty());
  look("monitor-disabled-row");
  EXPECT_EQ(static_cast<SystemInfoForm*>(page())->currentIndex(), SystemInfoForm::Debug)
      << "the example robot has neither base nor external axes: their rows are disabled";
}

TEST(MonitorTimes, DurationsShowTheirPartsThatAreNotZero) {
  const std::pair<quint64, const char*> kTimes[] = {
      {0, "0s"}, {3'600'000, "1h0s"}, {90'061'000, "1day1h1m1s"}, {59'999, "59s"}, {61'000, "1m1s"}};
  for (const auto& [ms, text] : kTimes) EXPECT_EQ(SystemInfoForm::populateTime(ms), text) << ms;
}

TEST_F(Monitor, TheLogKeepsTheNewestTenThousandRecords) {
  auto& logs = static_cast<LogForm&>(cell.open("LogForm"));
  auto* table = logs.findChild<QTableWidget*>();
  EXPECT_TRUE(cell.waitFor([&] { return table->rowCount() > 0; })) << "the records since the start";
  look("logs");

  rpc_sys_log_info record{.time = {2026, 5, 3, 14, 5, 9}, .level = rpc_sys_log_level_enum::Warning, .code = 205024};
  record.text = rpc_text<256>("first");
  logs.addLog(record);
  record.level = rpc_sys_log_level_enum{7};
  for (int number = 0; number < LogForm::kMostRows; ++number) {
    record.text = rpc_text<256>(QString("record %1").arg(number).toStdString());
    logs.addLog(record);
  }
  EXPECT_EQ(table->rowCount(), LogForm::kMostRows);
  EXPECT_EQ(table->currentRow(), LogForm::kMostRows - 1);
  EXPECT_EQ(cellText(table, LogForm::kMostRows - 1, 1), "05-03 14:05:09 ");
  EXPECT_EQ(cellText(table, LogForm::kMostRows - 1, 2), "205024");
  EXPECT_THAT(ui::texts(&logs), Contains("record 9999"));
  EXPECT_THAT(ui::texts(&logs), Not(Contains("first")));
  ui::tapRow(table, 10);
  EXPECT_THAT(ui::texts(&logs), Contains(cellText(table, 10, 3)));
}

}  // namespace
