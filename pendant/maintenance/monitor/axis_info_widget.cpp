#include "pendant/maintenance/monitor/axis_info_widget.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include "pendant/kit/vutils.h"
#include "pendant/model/conversions.h"
#include "pendant/model/vsystem.h"

namespace {

constexpr double kRpmPerRadianPerSecond = 9.54929658551372;
constexpr double kPercent = 100;

}  // namespace

AxisInfoWidget::AxisInfoWidget(QWidget* parent)
    : QTabWidget(parent),
      errorCode_(createLabel()),
      errorDetail_(VUtils::createButton({}, Look::kFieldHeight)),
      jointPosCaption_(createLabel()),
      jointVelCaption_(createLabel()) {
  setFont(Look::font(11));
  for (QLabel*& label : values_) label = createLabel();
  errorDetail_->setFixedWidth(Look::kFieldHeight);
  errorDetail_->setIcon(QIcon(":/assets/icons/alert/ic_error_24px.svg"));
  errorDetail_->hide();
  connect(errorDetail_, &QPushButton::clicked, this, &AxisInfoWidget::errDetailClicked);

  QFormLayout* joint = addPage(tr("Joint"), false);
  auto* errorRow = new QHBoxLayout;
  errorRow->setContentsMargins(0, 0, 0, 0);
  errorRow->addWidget(errorCode_);
  errorRow->addWidget(errorDetail_);
  errorRow->addStretch(1);
  joint->addRow(createLabel(tr("Error code")), errorRow);
  addRow(joint, tr("Servo network"), Online);
  joint->addRow(jointPosCaption_, values_[JointPos]);
  joint->addRow(jointVelCaption_, values_[JointVel]);
  addRow(joint, tr("Servo resp delay(ms)"), RespDelay);

  QFormLayout* motor = addPage(tr("Motor"), true);
  addRow(motor, tr("Cmd motor pos(deg)"), CmdPos);
  addRow(motor, tr("Cmd motor vel(r/m)"), CmdVel);
  addRow(motor, tr("Cmd motor torque(%)"), CmdTrq);
  addRow(motor, tr("Max cmd motor vel(r/m)"), CmdVelMax);
  addRow(motor, tr("Max cmd motor torque(%)"), CmdTrqMax);
  addRow(motor, tr("Fbk motor pos(deg)"), FbkPos);
  addRow(motor, tr("Fbk motor vel(r/m)"), FbkVel);
  addRow(motor, tr("Fbk motor torque(%)"), FbkTrq);
  addRow(motor, tr("Max fbk motor vel(r/m)"), FbkVelMax);
  addRow(motor, tr("Max fbk motor torque(%)"), FbkTrqMax);

  QFormLayout* error = addPage(tr("Error"), false);
  addRow(error, tr("Motor pos error(deg)"), PosErr);
  addRow(error, tr("Motor vel error(r/m)"), VelErr);
  addRow(error, tr("Motor torque error(%)"), TrqErr);
  addRow(error, tr("Max motor pos error(deg)"), PosErrMax);
  addRow(error, tr("Max motor vel error(r/m)"), VelErrMax);
  addRow(error, tr("Max motor torque error(%)"), TrqErrMax);

  QFormLayout* other = addPage(tr("Other"), false);
  addRow(other, tr("Encoder value"), EncValue);
  addRow(other, tr("Encoder lap value"), EncLap);
  addRow(other, tr("Encoder multi-turns"), EncTurns);
  addRow(other, tr("Servo op mode"), OpMode);
}

QLabel* AxisInfoWidget::createLabel(const QString& text) {
  return VUtils::createLabel(text, Look::kFieldHeight, Qt::AlignLeft | Qt::AlignVCenter);
}

QFormLayout* AxisInfoWidget::addPage(const QString& title, bool scrolls) {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  form->setContentsMargins(2, 2, 2, 2);
  form->setVerticalSpacing(0);
  if (!scrolls) {
    addTab(page, title);
    return form;
  }
  auto* area = new QScrollArea;
  area->setFrameShape(QFrame::NoFrame);
  area->setBackgroundRole(QPalette::Base);
  area->setWidgetResizable(true);
  area->setWidget(page);
  addTab(area, title);
  return form;
}

void AxisInfoWidget::addRow(QFormLayout* form, const QString& caption, Value value) {
  form->addRow(createLabel(caption), values_[value]);
}

void AxisInfoWidget::setAxisInfo(const rpc_mot_cfg_joint* /*cfg*/, const rpc_mot_axis_info& info) {
  errorCode_->setText(QString::asprintf("0x%X", info.err_code));
  if (info.err_code != 0) {
    servoError_ = VSystem::instance().getServoErrorInfo(info.srv_type, info.err_code);
    errorDetail_->show();
  } else {
    servoError_.clear();
    errorDetail_->hide();
  }
  values_[Online]->setText(info.srv_online != 0 ? tr("Connected") : QString());
  const bool linear = info.is_linear != 0;
  jointPosCaption_->setText(linear ? tr("Joint pos(mm)") : tr("Joint pos(deg)"));
  jointVelCaption_->setText(linear ? tr("Joint vel(mm/s)") : tr("Joint vel(deg/s)"));
  const double joint = UnitHelper::getJointRatio(linear);
  const auto show = [this](Value value, double shown) { values_[value]->setText(VUtils::number(shown)); };
  show(JointPos, info.joint_pos * joint);
  show(JointVel, info.joint_vel * joint);
  show(RespDelay, info.resp_delay * kMillimetresPerMetre);
  show(CmdPos, info.cmd_motor_pos * kDegreesPerRadian);
  show(CmdVel, info.cmd_motor_vel * kRpmPerRadianPerSecond);
  show(CmdTrq, info.cmd_motor_trq * kPercent);
  show(CmdVelMax, info.cmd_motor_vel_max * kRpmPerRadianPerSecond);
  show(CmdTrqMax, info.cmd_motor_trq_max * kPercent);
  show(FbkPos, info.fbk_motor_pos * kDegreesPerRadian);
  show(FbkVel, info.fbk_motor_vel * kRpmPerRadianPerSecond);
  show(FbkTrq, info.fbk_motor_trq * kPercent);
  show(FbkVelMax, info.fbk_motor_vel_max * kRpmPerRadianPerSecond);
  show(FbkTrqMax, info.fbk_motor_trq_max * kPercent);
  show(PosErr, info.pos_err * kDegreesPerRadian);
  show(VelErr, info.vel_err * kRpmPerRadianPerSecond);
  show(TrqErr, info.trq_err * kPercent);
  show(PosErrMax, info.pos_err_max * kDegreesPerRadian);
  show(VelErrMax, info.vel_err_max * kRpmPerRadianPerSecond);
  show(TrqErrMax, info.trq_err_max * kPercent);
  values_[EncValue]->setText(QString::number(info.enc_value));
  values_[EncLap]->setText(QString::number(info.enc_lap));
  values_[EncTurns]->setText(QString::number(info.enc_turns));
  values_[OpMode]->setText(QString::number(info.op_mode));
}

void AxisInfoWidget::errDetailClicked() { VUtils::infoBox(this, tr("Servo Error"), servoError_); }
