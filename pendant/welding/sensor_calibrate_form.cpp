#include "pendant/welding/sensor_calibrate_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/forms/live_table.h"
#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/seam_tracking.h"

namespace {

Client* rpc() { return VSystem::instance().rpc; }

UICombo* frameCombo(const Choices& choices) { return VUtils::createCombo(choices.texts, choices.values); }

}  // namespace

SensorCalibrateForm::SensorCalibrateForm(QWidget* parent)
    : ActionPage(tr("Sensor Calibration"), parent),
      tool_(frameCombo(VSystem::instance().toolChoices())),
      user_(frameCombo(VSystem::instance().userChoices())),
      table_(new LiveTable) {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(10, 10, 10, 0);
  QLabel* instruction = VUtils::createLabel(
      tr("Move TCP to a reference point to record the first point; Move TCP to make the laser line pass through the "
         "reference point at different heights and laser segmentation ratios and record six points"),
      0);
  instruction->setWordWrap(true);
  column->addWidget(instruction);
  auto* frames = new QHBoxLayout;
  frames->addWidget(VUtils::createLabel(tr("Tool")));
  frames->addWidget(tool_);
  frames->addSpacing(20);
  frames->addWidget(VUtils::createLabel(tr("User")));
  frames->addWidget(user_);
  frames->addStretch();
  column->addLayout(frames);
  table_->setColumns({{"#", 130}, {tr("TCP Frame")}, {tr("Sensor Pos"), 150}});
  table_->setRows(kStCalibPairs, [this](int row) {
    const rpc_st_calib_pair_t& point = points_[row];
    const QString name = row == 0 ? tr("TCP") : tr("Sensor Point %1").arg(row);
    if (isFrameEmpty(point)) return QStringList{name};
    const rpc_st_mot_frame_t& pose = point.pose;
    const double values[] = {pose.x, pose.y, pose.z, pose.rx, pose.ry, pose.rz};
    const QString sensor = row == 0 ? QString()
                                    : QString("[%1,%2,%3]")
                                          .arg(VUtils::populateDouble(point.sx, 3), VUtils::populateDouble(point.sy, 3),
                                               VUtils::populateDouble(point.sz, 3));
    return QStringList{name, "[" + VUtils::populate(values) + "]", sensor};
  });
  column->addWidget(table_);
  setBody(body);

  addCommand(tr("Remove All"), [this] {
    if (!VUtils::confirm(this, tr("Remove All"), tr("Confirm to remove all items?"))) return;
    points_ = {};
    table_->refresh();
  });
  addCommand(tr("Teach"), [this] {
    if (const int row = selectedRow(); row >= 0) teachPoint(row);
  });
  addCommand(tr("Goto"), [this] {
    if (const int row = selectedRow(); row >= 0) moveToPoint(row);
  });
  addCommand(tr("Ok"), [this] { calibrateSensor(); });
  rule(body).needs(Right::Edit);
  allCommands().needs(Right::Edit);
}

bool SensorCalibrateForm::isFrameEmpty(const rpc_st_calib_pair_t& point) {
  const rpc_st_mot_frame_t& pose = point.pose;
  return pose.x == 0 && pose.y == 0 && pose.z == 0 && pose.rx == 0 && point.sy == 0 && point.sz == 0;
}

void SensorCalibrateForm::viewWillAppear() {
  rpc_st_sensordata_t sensor{};
  if (rpc_st_get_sensordata(rpc(), 0, sensor)) {
    tool_->setCurrentValue(sensor.tool);
    user_->setCurrentValue(sensor.user);
    points_ = sensor.cps;
  }
  table_->refresh();
  ActionPage::viewWillAppear();
}

int SensorCalibrateForm::selectedRow() {
  const int row = table_->currentRow();
  if (row < 0) VUtils::warningBox(this, tr("Please select a row first"));
  return row;
}

void SensorCalibrateForm::teachPoint(int row) {
  VSystem& system = VSystem::instance();
  rpc_mot_frame_target target{};
  int configuration = 0;
  // Taught in the page's tool and user frame; without them nothing is taught.
  if (!system.getCurrentFrameTarget(target, configuration, tool_->currentValue(), user_->currentValue())) {
    return system.warn(tr("Failed to get the current position"), true);
  }
  rpc_st_info_t info{};
  if (row > 0 && !rpc_st_get_info(rpc(), info)) return system.warn(tr("Failed to get the sensor state"), true);
  if (row > 0 && info.x == 0 && info.y == 0 && info.z == 0) {
    return VUtils::warningBox(this, tr("No weld joint found"));
  }
  const rpc_se_frame shown = VUtils::convertToSeFrame(target.frame);
  points_[row] = {{shown.x, shown.y, shown.z, shown.rx, shown.ry, shown.rz},
                  row > 0 ? info.x : 0,
                  row > 0 ? info.y : 0,
                  row > 0 ? info.z : 0};
  table_->refresh();
}

void SensorCalibrateForm::moveToPoint(int row) {
  VSystem& system = VSystem::instance();
  const rpc_st_calib_pair_t& point = points_[row];
  if (isFrameEmpty(point)) return system.warn(tr("The selected point is empty"));
  // The point was taught in the page's tool and user frame, so it is reached in them.
  const int tool = tool_->currentValue(), user = user_->currentValue();
  rpc_mot_frame_target target{};
  int configuration = 0;
  if (!system.getCurrentFrameTarget(target, configuration, tool, user)) {
    return system.warn(tr("Failed to get the current position"), true);
  }
  const rpc_st_mot_frame_t& pose = point.pose;
  target.frame = VUtils::convertToRpcFrame(rpc_se_frame{pose.x, pose.y, pose.z, pose.rx, pose.ry, pose.rz});
  system.jogProxy->movePoint(target, user, tool, system.jogProxy->loadId(), configuration);
}

void SensorCalibrateForm::calibrateSensor() {
  if (std::ranges::any_of(points_, isFrameEmpty)) {
    return VUtils::warningBox(this, tr("All the points should be teached first"));
  }
  rpc_st_matrix matrix{};
  double error = 0;
  if (rpc_st_calib_sensor_in_hand(rpc(), 0, points_, matrix, error).value == 0) {
    return VUtils::warningBox(this, tr("Failed to calibrate the sensor. Please confirm and retry"));
  }
  if (!VUtils::confirm(this, tr("Sensor Calibration"),
                       tr("Calibration error is %1mm, confirm to save?").arg(QString::number(error, 'g', 6)))) {
    return;
  }
  rpc_st_sensordata_t sensor{};
  if (!rpc_st_get_sensordata(rpc(), 0, sensor)) return VUtils::warningBox(this, tr("Failed to get the sensor data"));
  sensor.tool = tool_->currentValue();
  sensor.user = user_->currentValue();
  sensor.cps = points_;
  sensor.mat = matrix;
  if (rpc_st_set_sensordata(rpc(), 0, sensor).value != 1) {
    VUtils::warningBox(this, tr("Failed to save the sensor data"));
  }
}
