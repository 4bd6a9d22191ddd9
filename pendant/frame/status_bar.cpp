#include "pendant/frame/status_bar.h"

#include <QGridLayout>
#include <QPushButton>

#include "pendant/frame/jogging/speed_select_widget.h"
#include "pendant/frame/motion_errors.h"
#include "pendant/frame/read_out.h"
#include "pendant/kit/dialogs/combo_dialog.h"
#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"

namespace {

constexpr int kColumns = 14;
constexpr ReadOut::Colors kRed{0xc80000, 0xffffff};
constexpr ReadOut::Colors kGreen{0x40d97d, 0xffffff};

QString iconPath(const QString& name) { return QString(":/assets/icons/%1.svg").arg(name); }

const char* runStateIcon(RunState state) {
  switch (state) {
    case RunState::Closed: return "slash";
    case RunState::Stopped: return "pause";
    case RunState::Running:
    case RunState::StepForward:
    case RunState::StepBackward:
    case RunState::Stepping: return "play";
    case RunState::Resuming: return "image/ic_rotate_left_24px";
    case RunState::Replaying: return "run-backup-path";
  }
  return "alert/alert-triangle";
}

const char* operationModeIcon(OperationMode mode, bool dragging) {
  if (mode == OperationMode::Manual) return dragging ? "draggo" : "action/ic_touch_app_24px";
  return mode == OperationMode::Remote ? "remote" : "content/ic_font_download_24px";
}

QString axisCoordIcon(AxisCoordItem item) {
  static const QStringList kNames{"none", "1", "2", "3", "4", "5", "6", "12", "34", "56", "b"};
  return QString("image/ic_filter_%1_24px").arg(kNames.value(static_cast<int>(item), "none"));
}

std::pair<QString, ReadOut::Colors> describeMotionState(const VSystem& system) {
  if (!system.isConnected()) return {StatusBar::tr("Offline"), kRed};
  if (!system.isEcatReady()) return {StatusBar::tr("Initializing EtherCAT"), kRed};
  switch (system.motionState()) {
    case MotionState::Error: return {describeMotionError(system.motionInfo.error_code).name, kRed};
    case MotionState::Disable: return {StatusBar::tr("Disabled"), {}};
    case MotionState::Disabling: return {StatusBar::tr("Disabling"), {}};
    case MotionState::Enabling: return {StatusBar::tr("Enabling"), {}};
    case MotionState::Enable: return {StatusBar::tr("Enabled"), kGreen};
    case MotionState::Ready: return {StatusBar::tr("Ready"), kGreen};
    case MotionState::Move: return {StatusBar::tr("Moving"), kGreen};
    case MotionState::Stop: return {StatusBar::tr("Stopping"), kGreen};
    case MotionState::EmergencyStop: return {StatusBar::tr("Emergency Stop"), kGreen};
    case MotionState::Drag: return {StatusBar::tr("Drag"), kGreen};
  }
  return {StatusBar::tr("Unknown"), kRed};
}

}  // namespace

StatusBar::StatusBar(QWidget* parent) : QWidget(parent), system_(VSystem::instance()), grid_(new QGridLayout(this)) {
  setFixedHeight(60);
  setObjectName("statusBar");
  setAttribute(Qt::WA_StyledBackground);  // It shows between the cells as their grid.
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setSpacing(1);
  for (int column = 0; column < kColumns; ++column) grid_->setColumnStretch(column, 1);
  for (ReadOut* cell : {status_, frame_, program_, runTime_}) cell->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  logoIsImage_ = VUtils::fileExist(system_.logoImageFile());
  if (logoIsImage_) {
    logo_->setPicture(QPixmap(system_.logoImageFile()));
  } else {
    logo_->setText("TV550");
  }
  status_->setText(tr("Brake"));
  clock_->setText("00:00:00");
  updateJogCells();
  updateProgramCells();
  updateIcons();
}

ReadOut* StatusBar::addCell(const char* name, int columns, Handler onClicked) {
  auto* cell = new ReadOut;
  cell->setObjectName(name);
  grid_->addWidget(cell, nextPlace_ / kColumns, nextPlace_ % kColumns, 1, columns);
  nextPlace_ += columns;
  if (onClicked) connect(cell, &ReadOut::clicked, this, onClicked);
  return cell;
}

void StatusBar::updateStatus() {
  const rpc_sys_date_time& time = system_.dateTime;
  clock_->setText(QString::asprintf("%02d:%02d:%02d", time.hour, time.minute, time.second));
  if (!logoIsImage_) logo_->setText(system_.robotName());
  watchForNewError();
  updateMotionState();
  updateJogCells();
  updateProgramCells();
  updateIcons();
}

void StatusBar::watchForNewError() {
  std::optional<int> error;
  if (system_.motionState() == MotionState::Error) error = system_.motionInfo.error_sequence;
  if (std::exchange(announcedError_, error) != error && error) emit errorStateTriggled();
}

void StatusBar::updateMotionState() {
  const auto [text, colors] = describeMotionState(system_);
  status_->setText(text);
  status_->setColors(colors);
}

void StatusBar::updateJogCells() {
  const JogProxy& jog = *system_.jogProxy;
  frame_->setText(JogProxy::frameNames().value(static_cast<int>(jog.frame())));
  tool_->setText(tr("T%1").arg(jog.toolId() + 1));
  workObject_->setText(tr("U%1").arg(jog.userId() + 1));
  load_->setText(tr("L%1").arg(jog.loadId() + 1));
  stepDirection_->setText(jog.isFwd() ? tr("FWD") : tr("BWD"));
  speed_->setText(speedText());
}

QString StatusBar::speedText() const {
  const JogProxy& jog = *system_.jogProxy;
  if (jog.jogMode() != JogMode::Continuous) return JogProxy::incrementName(jog.jogMode());
  return QString("%1%").arg(jog.ratio() * 100);
}

void StatusBar::updateProgramCells() {
  const ScriptEngineProxy& engine = *system_.scriptEngineProxy;
  const QString robot = system_.numberOfRobots() > 1 ? QString("<R#%1>").arg(system_.robotIndex() + 1) : QString();
  program_->setText(robot + (engine.hasActiveProgram() ? engine.activeProgram() : tr("None")));

  const unsigned ms = engine.runTimeMs();
  runTime_->setText(QString::asprintf("%02u:%02u:%02u.%03u", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000));
  runState_->setIconPath(iconPath(runStateIcon(engine.state())));
  programMode_->setIconPath(iconPath(engine.runMode() == RunMode::Cycle ? "repeat" : "repeat_once"));
}

void StatusBar::updateIcons() {
  operationMode_->setIconPath(iconPath(operationModeIcon(system_.reportedMode(), system_.isDragging())));
  axisCoord_->setIconPath(iconPath(axisCoordIcon(system_.jogProxy->axisCoord())));
  zone_->setIconPath(iconPath(system_.isInAnyZone() ? "zone_red" : "zone"));
  authority_->setIconPath(Authority::roleIcons()[static_cast<int>(system_.authority->role())]);
}

void StatusBar::onLogoClicked() {
  if (logoIsImage_ && VUtils::fileExist(system_.aboutImageFile())) emit aboutClicked();
}

void StatusBar::onStatusClicked() {
  if (system_.motionState() == MotionState::Error) emit errorStateTriggled();
}

void StatusBar::onSpeedClicked() {
  UIDialog dialog;
  dialog.setTitleVisible(false);
  dialog.setFixedSize(310, 230);
  QPushButton* cancel = VUtils::createButton(tr("Cancel"));
  connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(5, 5, 5, 5);
  layout->addWidget(new SpeedSelectWidget);
  layout->addWidget(cancel);
  dialog.layout()->addWidget(content);
  dialog.exec();
}

void StatusBar::onProgModeClicked() { system_.switchRunMode(); }

void StatusBar::onAxisCoordClicked() {
  JogProxy& jog = *system_.jogProxy;
  const Choices items = system_.getAxisCoordItems();
  if (const auto row = UIComboDialog::pick(items.texts, items.values.indexOf(static_cast<int>(jog.axisCoord())),
                                           nullptr, tr("Axis Coordination"))) {
    jog.setAxisCoord(AxisCoordItem{items.values[*row]});
  }
}

void StatusBar::onFrameClicked() {
  JogProxy& jog = *system_.jogProxy;
  if (const auto row = UIComboDialog::pick(JogProxy::frameNames(), static_cast<int>(jog.frame()), nullptr,
                                           tr("Coordinate System"))) {
    jog.setFrame(JogFrame{*row});
  }
}

void StatusBar::onWobjClicked() {
  JogProxy& jog = *system_.jogProxy;
  if (const auto row =
          UIComboDialog::pick(system_.userChoices().texts, jog.userId() + 1, nullptr, tr("Select User Coordinate")))
    jog.setUserId(*row - 1, true);
}

void StatusBar::onToolClicked() {
  JogProxy& jog = *system_.jogProxy;
  if (const auto row = UIComboDialog::pick(system_.toolChoices().texts, jog.toolId() + 1, nullptr, tr("Tool")))
    jog.setToolId(*row - 1, true);
}

void StatusBar::onLoadClicked() {
  if (system_.scriptEngineProxy->isRunning())
    return system_.warn(tr("The program is running and cannot switch the load"));
  JogProxy& jog = *system_.jogProxy;
  if (const auto row = UIComboDialog::pick(system_.loadChoices().texts, jog.loadId() + 1, nullptr, tr("Load")))
    jog.setLoadId(*row - 1, true);
}

void StatusBar::onStepClicked() {
  JogProxy& jog = *system_.jogProxy;
  const auto row = UIComboDialog::pick({tr("FWD"), tr("BWD")}, jog.isFwd() ? 0 : 1, nullptr, tr("Direction of step"));
  if (row && (*row == 0) != jog.isFwd()) jog.switchStepDirection();
}
