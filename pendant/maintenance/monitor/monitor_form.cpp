#include "pendant/maintenance/monitor/monitor_form.h"

#include <QLabel>

#include "pendant/frame/main_form.h"
#include "pendant/kit/pages/table_view_cell.h"
#include "pendant/maintenance/about/about_dialog.h"
#include "pendant/maintenance/monitor/system_info_form.h"
#include "pendant/model/vsystem.h"

MonitorForm::MonitorForm(QWidget* parent) : UISplitViewController(parent), systemInfo_(new SystemInfoForm) {
  setText(tr("Monitor"));
  setDelegate(this);
  masterController->setup();
  masterController->setCurrentIndexPath(0, 0);
  detailController->clearViewControllers();
  detailController->pushViewController(systemInfo_);
  // The tab lives as long as the main form, and answers a tap on its logo.
  if (MainForm* form = MainForm::instance()) {
    connect(form, &MainForm::aboutRequested, this, [form] {
      AboutDialog about(form);
      about.exec();
    });
  }
}

QStringList MonitorForm::labels() {
  return {tr("Position"),   tr("Speed & Torque"), tr("Robot"),     tr("External Axis"), tr("Base"),
          tr("Statistics"), tr("Task Diag"),      tr("ECAT Diag"), tr("Debug")};
}

QWidget* MonitorForm::cellForRowAt(UITableView*, int, int row) {
  auto* cell = new UITableViewCell;
  cell->textLabel->setText(labels().value(row));
  return cell;
}

void MonitorForm::didSelectRowAt(UITableView*, int, int row) {
  systemInfo_->setCurrentIndex(row);
  detailController->setText(labels().value(row));
}

void MonitorForm::viewWillAppear() {
  const rpc_mot_motion_info& info = VSystem::instance().motionInfo;
  masterController->setIndexPathEnabled(0, SystemInfoForm::RobotAxes, info.rob_axis_num > 0,
                                        tr("The robot has no axes"));
  masterController->setIndexPathEnabled(0, SystemInfoForm::ExternalAxes, info.ext_axis_num > 0,
                                        tr("There are no external axes"));
  masterController->setIndexPathEnabled(0, SystemInfoForm::BaseAxes,
                                        std::ranges::any_of(info.base_enable, [](int enabled) { return enabled == 1; }),
                                        tr("No base axis is enabled"));
  UISplitViewController::viewWillAppear();
}

void MonitorForm::refreshView() {
  viewWillAppear();
  systemInfo_->viewWillAppear();
}
