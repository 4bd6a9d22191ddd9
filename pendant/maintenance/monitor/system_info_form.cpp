#include "pendant/maintenance/monitor/system_info_form.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableWidget>
#include <algorithm>

#include "pendant/kit/vutils.h"
#include "pendant/maintenance/monitor/axis_info_widget.h"
#include "pendant/model/conversions.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/system.h"

namespace {

constexpr double kRpmPerRadianPerSecond = 9.54929658551372;
constexpr double kPercent = 100;
constexpr int kPositionRows = 21;
constexpr int kTorqueRows = 15;
constexpr int kTaskRows = 6;
constexpr int kDebugValues = 32;
constexpr int kAxisRowHeight = 36;
constexpr int kAxisListWidth = 120;
constexpr int kFontSize = 11;
constexpr int kCellFontSize = 10;
constexpr int kFirstExt = 6;
constexpr int kFirstBase = 12;

const char* const kBaseNames[] = {QT_TRANSLATE_NOOP("SystemInfoForm", "Base X"),
                                  QT_TRANSLATE_NOOP("SystemInfoForm", "Base Y"),
                                  QT_TRANSLATE_NOOP("SystemInfoForm", "Base Z")};

/// Error counters of a slave controller, as offsets in its block at 0x0300.
constexpr int kInvalidFrameCounters[] = {0, 2, 4, 6};
constexpr int kRxErrorCounters[] = {1, 3, 5, 7};
constexpr int kLostLinkCounters[] = {16, 17, 18, 19};

void setCell(QTableWidget* table, int row, int column, const QString& text) {
  if (QTableWidgetItem* item = table->item(row, column)) item->setText(text);
}

void clearRows(QTableWidget* table, int first) {
  for (int row = first; row < table->rowCount(); ++row) {
    for (int column = 0; column < table->columnCount(); ++column) setCell(table, row, column, {});
  }
}

void addEmptyItems(QTableWidget* table, int firstRow) {
  for (int row = firstRow; row < table->rowCount(); ++row) {
    for (int column = 0; column < table->columnCount(); ++column) {
      auto* item = new QTableWidgetItem;
      item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      table->setItem(row, column, item);
    }
  }
}

QString onOff(bool on) { return on ? "ON" : "OFF"; }

int sumOf(const rpc_sys_ecat_diag_info& info, std::span<const int> counters, int slave) {
  int sum = 0;
  for (int counter : counters) sum += info.error_registers[counter][slave];
  return sum;
}

}  // namespace

SystemInfoForm::SystemInfoForm(QWidget* parent)
    : UIViewController(tr("System Information"), parent),
      stack_(new QStackedWidget),
      positions_(
          createTable({{tr("Name"), 80}, {tr("Value"), 100}, {tr("Unit"), 80}, {tr("Joint Limits")}}, kPositionRows)),
      torques_(createTable({{tr("Axis"), 60},
                            {QString("%1\n%2").arg(tr("Joint vel"), tr("(deg/s|mm/s)")), 110},
                            {QString("%1\n%2").arg(tr("Motor vel"), tr("(r/m)")), 110},
                            {QString("%1\n%2").arg(tr("Motor torque"), tr("(%)")), 110},
                            {QString("%1\n").arg(tr("Load Rate"))}},
                           kTorqueRows)),
      tasks_(createTable({{{}, 100},
                          {tr("Motion"), 80},
                          {"EtherCAT", 80},
                          {"SoftPLC", 80},
                          {tr("App(8ms)"), 80},
                          {tr("App(2ms)"), 80}},
                         kTaskRows)),
      ecat_(createTable({{"POS", 40},
                         {"LK", 40},
                         {"OP", 40},
                         {tr("DC Err"), 100},
                         {tr("CRC Err"), 55},
                         {tr("Rx Err"), 46},
                         {tr("Rt Err"), 46},
                         {tr("LK Err"), 48},
                         {tr("Description")}},
                        1)),
      debug_(createTable({{"#", 60}, {tr("Value")}}, kDebugValues)) {
  for (QLabel*& label : statistics_) label = createLabel();

  positions_->setFont(Look::font(kCellFontSize));
  for (int row = 0; row < kPositionRows; ++row) positions_->setRowHeight(row, 28);
  const QString taskRows[kTaskRows] = {tr("Cur cycle time"), tr("Max cycle time"), tr("Min cycle time"),
                                       tr("Cur exec time"),  tr("Max exec time"),  tr("Min exec time")};
  for (int row = 0; row < kTaskRows; ++row) setCell(tasks_, row, 0, taskRows[row]);
  for (int row = 0; row < kDebugValues; ++row) setCell(debug_, row, 0, QString::number(row + 1));

  auto* statistics = new QWidget;
  auto* form = new QFormLayout(statistics);
  form->setVerticalSpacing(0);
  const QString captions[] = {tr("Live time"), tr("Current run time"), tr("Run time after poweron"), tr("Cycle count"),
                              tr("Pause count")};
  for (int row = 0; row < std::ssize(statistics_); ++row) form->addRow(createLabel(captions[row]), statistics_[row]);

  for (QWidget* page : {static_cast<QWidget*>(positions_), static_cast<QWidget*>(torques_), createAxisPage(robot_),
                        createAxisPage(external_), createAxisPage(base_), statistics, static_cast<QWidget*>(tasks_),
                        static_cast<QWidget*>(ecat_), static_cast<QWidget*>(debug_)}) {
    stack_->addWidget(page);
  }
  connect(robot_.list, &QListWidget::currentRowChanged, this, &SystemInfoForm::onRobotAxisChanged);
  connect(external_.list, &QListWidget::currentRowChanged, this, &SystemInfoForm::onExternalAxisChanged);
  connect(base_.list, &QListWidget::currentRowChanged, this, &SystemInfoForm::onBaseAxisChanged);
  setContentView(stack_);
}

QLabel* SystemInfoForm::createLabel(const QString& text) {
  return VUtils::createLabel(text, kAxisRowHeight, Qt::AlignLeft | Qt::AlignVCenter);
}

UITableWidget* SystemInfoForm::createTable(const QList<UITableWidget::Column>& columns, int rows) {
  auto* table = new UITableWidget;
  table->setFont(Look::font(kFontSize));
  table->horizontalHeader()->setFont(Look::font(kFontSize));
  table->setColumns(columns);
  table->setRowCount(rows);
  addEmptyItems(table, 0);
  return table;
}

QWidget* SystemInfoForm::createAxisPage(AxisPage& page) {
  page.list = new QListWidget;
  page.list->setMaximumWidth(kAxisListWidth);
  page.info = new AxisInfoWidget;
  auto* widget = new QWidget;
  auto* row = new QHBoxLayout(widget);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(page.list);
  row->addWidget(page.info, 1);
  return widget;
}

void SystemInfoForm::setCurrentIndex(int index) { stack_->setCurrentIndex(index); }

int SystemInfoForm::currentIndex() const { return stack_->currentIndex(); }

void SystemInfoForm::fitRows(QListWidget* list, const QStringList& names) {
  const bool wasEmpty = list->count() == 0;
  while (list->count() > names.size()) delete list->takeItem(list->count() - 1);
  while (list->count() < names.size()) {
    auto* item = new QListWidgetItem(names[list->count()]);
    item->setFont(Look::font(kFontSize));
    item->setSizeHint({0, kAxisRowHeight});  // A new item has no size hint of its own, whose width could be kept.
    list->addItem(item);
  }
  if (wasEmpty && list->count() > 0) list->setCurrentRow(0);
}

void SystemInfoForm::viewWillAppear() {
  VSystem& system = VSystem::instance();
  const auto numbered = [](const char* pattern, int count) {
    QStringList names;
    for (int axis = 1; axis <= count; ++axis) names << QString(pattern).arg(axis);
    return names;
  };
  fitRows(robot_.list, numbered("J%1", system.motionInfo.rob_axis_num));
  fitRows(external_.list, numbered("E%1", system.motionInfo.ext_axis_num));
  fitRows(base_.list, {"BX", "BY", "BZ"});

  system.syncEcatInfo();
  const int before = ecat_->rowCount();
  ecat_->setRowCount(static_cast<int>(system.ecatInfo.slave_count) + 1);
  addEmptyItems(ecat_, before);
  UIViewController::viewWillAppear();
}

void SystemInfoForm::onRobotAxisChanged(int row) {
  robot_.row = row;
  const VSystem& system = VSystem::instance();
  if (row >= 0 && row < kFirstExt)
    robot_.info->setAxisInfo(&system.motionCfg.robot.joint[row], system.motionInfo.axis_info[row]);
}

void SystemInfoForm::onExternalAxisChanged(int row) {
  external_.row = row;
  const VSystem& system = VSystem::instance();
  if (row >= 0 && row < kFirstExt) {
    external_.info->setAxisInfo(&system.motionCfg.ext.joint[row], system.motionInfo.axis_info[kFirstExt + row]);
  }
}

void SystemInfoForm::onBaseAxisChanged(int row) {
  base_.row = row;
  const VSystem& system = VSystem::instance();
  if (row < 0 || row > 2) return;
  const rpc_mot_cfg_joint joint = buildBaseJointCFG(system.motionCfg.base[row]);
  base_.info->setAxisInfo(&joint, system.motionInfo.axis_info[kFirstBase + row]);
  base_.info->setEnabled(system.motionInfo.base_enable[row] == 1);
}

rpc_mot_cfg_joint SystemInfoForm::buildBaseJointCFG(const rpc_mot_cfg_base_joint& base) {
  return {.gear_ratio = base.gear_ratio,
          .pos_min = base.pos_min,
          .pos_max = base.pos_max,
          .vel_max = base.vel_max,
          .acc_time = base.acc_time,
          .home = base.home,
          .m_vel_max = base.m_vel_max,
          .enc_res = base.enc_res,
          .inverse = base.inverse,
          .node_id = base.node_id,
          .type = 1};
}

std::vector<std::pair<QString, int>> SystemInfoForm::shownAxes() const {
  const rpc_mot_motion_info& info = VSystem::instance().motionInfo;
  std::vector<std::pair<QString, int>> axes;
  for (int joint = 0; joint < std::min(info.rob_axis_num, kFirstExt); ++joint)
    axes.emplace_back(QString("J%1").arg(joint + 1), joint);
  for (int axis = 0; axis < std::min(info.ext_axis_num, kFirstExt); ++axis) {
    axes.emplace_back(QString("E%1").arg(axis + 1), kFirstExt + axis);
  }
  for (int axis = 0; axis < 3; ++axis) {
    if (info.base_enable[axis] == 1) axes.emplace_back(tr(kBaseNames[axis]), kFirstBase + axis);
  }
  return axes;
}

void SystemInfoForm::updateView() {
  VSystem& system = VSystem::instance();
  system.syncProbe();
  switch (currentIndex()) {
    case Position: fillPositions(); break;
    case SpeedTorque: fillSpeedTorque(); break;
    case RobotAxes:
      if (robot_.row >= 0) onRobotAxisChanged(robot_.row);
      fillAxisColours(robot_, 0, system.motionInfo.rob_axis_num);
      break;
    case ExternalAxes:
      if (external_.row >= 0) onExternalAxisChanged(external_.row);
      fillAxisColours(external_, kFirstExt, system.motionInfo.ext_axis_num);
      break;
    case BaseAxes:
      if (base_.row >= 0) onBaseAxisChanged(base_.row);
      fillAxisColours(base_, kFirstBase, 3);
      break;
    case Statistics: fillStatistics(); break;
    case TaskDiag: fillTaskDiag(); break;
    case EcatDiag: fillEcatDiag(); break;
    case Debug: fillDebug(); break;
    default: break;
  }
  UIViewController::updateView();
}

void SystemInfoForm::fillPositions() {
  const VSystem& system = VSystem::instance();
  const rpc_se_frame& pose = system.curSeFrame;
  const double values[] = {pose.x, pose.y, pose.z, pose.rx, pose.ry, pose.rz};
  const char* names[] = {"X", "Y", "Z", "Rx", "Ry", "Rz"};
  int row = 0;
  for (; row < 6; ++row) {
    setCell(positions_, row, 0, names[row]);
    setCell(positions_, row, 1, VUtils::number(values[row]));
    setCell(positions_, row, 2, row < 3 ? tr("mm") : tr("degree"));
    setCell(positions_, row, 3, {});
  }
  for (const auto& [name, axis] : shownAxes()) {
    double low = 0;
    double high = 0;
    system.withAxisConfig(axis, [&](const auto& config) { low = config.pos_min, high = config.pos_max; });
    const bool linear = system.isLinear(axis);
    const double scale = UnitHelper::getJointRatio(linear);
    setCell(positions_, row, 0, name);
    setCell(positions_, row, 1, VUtils::number(system.shownPosition(axis)));
    setCell(positions_, row, 2, linear ? tr("mm") : tr("degree"));
    setCell(positions_, row, 3, QString("%1 ~ %2").arg(VUtils::number(low * scale), VUtils::number(high * scale)));
    ++row;
  }
  clearRows(positions_, row);
}

void SystemInfoForm::fillSpeedTorque() {
  const VSystem& system = VSystem::instance();
  const auto pair = [](double value, double maximum) {
    return QString::asprintf("%d / %d", static_cast<int>(value), static_cast<int>(maximum));
  };
  int row = 0;
  for (const auto& [name, axis] : shownAxes()) {
    const rpc_mot_axis_info& info = system.motionInfo.axis_info[axis];
    const double joint = UnitHelper::getJointRatio(system.isLinear(axis));
    setCell(torques_, row, 0, name);
    setCell(torques_, row, 1, pair(info.joint_vel * joint, info.joint_vel_max * joint));
    setCell(torques_, row, 2,
            pair(info.fbk_motor_vel * kRpmPerRadianPerSecond, info.fbk_motor_vel_max * kRpmPerRadianPerSecond));
    setCell(torques_, row, 3, pair(info.fbk_motor_trq * kPercent, info.fbk_motor_trq_max * kPercent));
    setCell(torques_, row, 4, pair(info.load_rate, info.load_rate_max));
    ++row;
  }
  clearRows(torques_, row);
}

void SystemInfoForm::fillAxisColours(const AxisPage& page, int first, int count) {
  const VSystem& system = VSystem::instance();
  for (int row = 0; row < std::min(count, page.list->count()); ++row) {
    const bool fault = system.motionInfo.axis_info[first + row].err_code != 0;
    QListWidgetItem* item = page.list->item(row);
    item->setBackground(fault ? Qt::red : Qt::white);
    item->setForeground(fault ? Qt::white : Qt::black);
  }
}

void SystemInfoForm::fillStatistics() {
  const rpc_se_info& info = VSystem::instance().scriptEngineProxy->status();
  statistics_[0]->setText(populateTime(info.live_ms));
  statistics_[1]->setText(populateTime(info.run_ms));
  statistics_[2]->setText(populateTime(info.run_total_ms));
  statistics_[3]->setText(QString::number(info.cycles));
  statistics_[4]->setText(QString::number(info.pauses));
}

void SystemInfoForm::fillTaskDiag() {
  const rpc_sys_probe& probe = VSystem::instance().probeInfo;
  const rpc_sys_cycle_statis* tasks[] = {&probe.motion, &probe.ecat, &probe.plc, &probe.app, &probe.script};
  for (int column = 1; const rpc_sys_cycle_statis* task : tasks) {
    const std::uint32_t values[] = {task->period, task->period_max, task->period_min,
                                    task->run,    task->run_max,    task->run_min};
    for (int row = 0; row < kTaskRows; ++row) setCell(tasks_, row, column, QString::number(values[row]));
    ++column;
  }
}

void SystemInfoForm::fillEcatDiag() {
  const VSystem& system = VSystem::instance();
  rpc_sys_ecat_diag_info info{};
  if (!rpc_sys_get_ecat_diagnosis(system.rpc, info)) return;
  const int slaves = std::min<int>(ecat_->rowCount() - 1, std::min<std::uint32_t>(info.slave_count, kRpcEcatSlaves));
  int invalidFrames = 0;
  for (int slave = 0; slave < slaves; ++slave) invalidFrames += sumOf(info, kInvalidFrameCounters, slave);
  // The master's row: the link, whether the bus is in OP, the clock's deviation, invalid frames on the whole bus,
  // cycles that came back incomplete, failed reads of the reference clock and losses of the link.
  const QString master[] = {"0",
                            onOff(info.link_up),
                            onOff(info.bus_in_op),
                            QString::number(info.clock_diff),
                            QString::number(invalidFrames),
                            QString::number(info.incomplete_cycles),
                            QString::number(info.clock_read_failures),
                            QString::number(info.link_losses),
                            tr("Master")};
  for (int column = 0; column < std::ssize(master); ++column) setCell(ecat_, 0, column, master[column]);
  for (int slave = 0; slave < slaves; ++slave) {
    const QString cells[] = {QString::number(slave + 1),
                             onOff(info.online[slave]),
                             onOff(info.operational[slave]),
                             QString::number(info.dc_diff[slave]),
                             QString::number(sumOf(info, kInvalidFrameCounters, slave)),
                             QString::number(sumOf(info, kRxErrorCounters, slave)),
                             {},
                             QString::number(sumOf(info, kLostLinkCounters, slave)),
                             toQString(system.ecatInfo.slaves[slave].name)};
    for (int column = 0; column < std::ssize(cells); ++column) setCell(ecat_, slave + 1, column, cells[column]);
  }
}

void SystemInfoForm::fillDebug() {
  const rpc_sys_debug_values& values = VSystem::instance().probeDebug;
  for (int row = 0; row < kDebugValues; ++row) setCell(debug_, row, 1, QString::number(values[row]));
}

QString SystemInfoForm::populateTime(quint64 ms) {
  const quint64 days = ms / 86400000;
  const quint64 hours = ms / 3600000 % 24;
  const quint64 minutes = ms / 60000 % 60;
  const quint64 seconds = ms / 1000 % 60;
  QString text;
  if (days != 0) text += tr("%1day").arg(days);
  if (hours != 0) text += tr("%1h").arg(hours);
  if (minutes != 0) text += tr("%1m").arg(minutes);
  return text + tr("%1s").arg(seconds);
}
